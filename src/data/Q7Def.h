// Loaded object definitions: core, graphics, action map, script, texts, and the list of all
// definitions the frontend knows, newest first.
#pragma once

#include "ActionMap.h"
#include "IndexedBitmap.h"
#include "ObjectId.h"
#include "Q7DefCore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brixo {

class Q7Group;

// What Q7Def::Load loads besides core and name (bit values).
enum DefLoadFlags : int {
    DefBitmap = 1,
    DefScript = 4,
    DefDescription = 8,
    DefActionMap = 16,
    DefIcon = 32,
    DefRemoveLater = 64,
};

inline constexpr std::string_view kDefGraphicsEntry = "Graphics.bmp";
inline constexpr std::string_view kDefNamesEntry = "Names.txt";
inline constexpr int32_t kIconSize = 32;

struct Q7Def {
    Q7DefCore Core;
    std::optional<IndexedBitmap> Bitmap; // the definition's part of "Graphics.bmp"
    std::optional<IndexedBitmap> Icon;   // 32 × 32, palette entry 0 as transparent key
    std::optional<std::string> Script;
    std::optional<std::string> Description;
    ActionMap Actions;
    std::string Maker; // of the group the definition came from, at most 30 characters
    bool RemoveLater = false;

    // Opens `entryName` of `mother` as a definition group and loads core and localized name,
    // plus what `flags` asks for. `language` is the language code ("DE"). False on failure.
    bool Load(Q7Group& mother, std::string_view entryName, int flags, std::string_view language);

private:
    bool LoadGraphics(Q7Group& group, int flags);
    bool LoadScript(Q7Group& group);
    bool LoadLocalizedName(Q7Group& group, std::string_view language);
    bool LoadDescription(Q7Group& group, std::string_view language);
};

class Q7DefList {
public:
    // Loads every "*.q7d" entry of `group` in search order; the ones that fail are left out.
    // Returns the number added.
    int Load(Q7Group& group, int flags, std::string_view language);
    // The same for the group file at `path`.
    int LoadFile(const std::string& path, int flags, std::string_view language);
    // Puts `def` at the front, after removing a definition with the same id.
    void Add(std::unique_ptr<Q7Def> def);

    // The definition with `id`; none for id 0 or an unknown id.
    const Q7Def* GetDef(ObjectId id) const;
    // The index-th definition (0-based, list order) whose Category shares a bit with
    // `categoryMask`.
    const Q7Def* GetDef(int index, int32_t categoryMask) const;
    // The position of the definition with `id`, −1 if there is none.
    int GetIndex(ObjectId id) const;
    // Removes the definitions marked RemoveLater; returns how many.
    int RemoveMarked();
    void Clear();
    int Count() const { return static_cast<int>(slots_.size() - emptySlots_); }
    // The index-th definition in list order, whatever its category; none outside.
    const Q7Def* At(int index) const;

private:
    // Closes the slots of replaced definitions.
    void Compact() const;
    void IndexSlots() const;
    size_t SlotAt(int index) const { return slots_.size() - 1 - static_cast<size_t>(index); }

    // Oldest first, so that a new definition is appended: list position i is slot
    // size − 1 − i. A replaced definition leaves an empty slot, closed once the empty slots
    // outnumber the full ones or a position is asked for; so adding stays cheap however many
    // definitions there are.
    mutable std::vector<std::unique_ptr<Q7Def>> slots_;
    mutable std::unordered_map<ObjectId, size_t> slotById_;
    mutable size_t emptySlots_ = 0;
};

} // namespace brixo

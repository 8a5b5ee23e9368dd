// Loading object definitions from their groups, and the list of loaded definitions.
#include "Q7Def.h"

#include "GroupFormat.h"
#include "Q7Group.h"

#include <algorithm>
#include <vector>

namespace brixo {
namespace {

// Definition groups are looked for among the mother group's entries by this pattern; each match is
// opened as a child group.
constexpr std::string_view kDefPattern = "*.q7d";
// Script entries are tried in this order, so "Q7Script.c" wins when a group has both.
constexpr std::string_view kScriptEntries[] = {"Q7Script.c", "Script.c"};
// Core.Name holds 31 bytes, so a localized name is cut to 30 characters, which leaves room for the
// terminating NUL.
constexpr size_t kNameLength = 30;

// Loads an optional text entry into `target`: a missing entry leaves it none; only an entry
// that exists and cannot be read is a failure.
bool LoadOptional(Q7Group& group, std::string_view name, std::optional<std::string>& target) {
    std::string text;
    const OptionalEntry result = LoadOptionalText(group, name, text);
    if (result == OptionalEntry::Loaded)
        target = std::move(text);
    return result != OptionalEntry::Failed;
}

} // namespace

bool Q7Def::Load(Q7Group& mother, std::string_view entryName, int flags,
                 std::string_view language) {
    *this = Q7Def{};
    Q7Group group;
    if (!group.OpenAsChild(&mother, entryName))
        return false;
    Maker = mother.GetMaker().substr(0, kMaxMakerLength);
    RemoveLater = (flags & DefRemoveLater) != 0;
    // The core must load first: LoadGraphics reads Core.Picture, Width and Height, and
    // LoadLocalizedName overwrites Core.Name. The && chain stops at the first failure and leaves
    // the definition partly filled. A part that `flags` does not ask for counts as success.
    return Core.Load(group) && LoadGraphics(group, flags) &&
           ((flags & DefActionMap) == 0 || Actions.Load(group)) &&
           ((flags & DefScript) == 0 || LoadScript(group)) && LoadLocalizedName(group, language) &&
           ((flags & DefDescription) == 0 || LoadDescription(group, language));
}

// The definition's part of "Graphics.bmp": the Picture rectangle when it has a size, else the
// top-left Width × Height. A bitmap that cannot be made fails the load; an icon that cannot be
// made just leaves the definition without icon.
bool Q7Def::LoadGraphics(Q7Group& group, int flags) {
    // Example: Picture {64, 0, 32, 32} takes that rectangle, while Picture {0, 0, 0, 0} with Width
    // 20 and Height 30 takes 0, 0, 20, 30.
    const std::array<int32_t, 4>& p = Core.Picture;
    const PictureRect source = p[2] > 0 && p[3] > 0 ? PictureRect{p[0], p[1], p[2], p[3]}
                                                    : PictureRect{0, 0, Core.Width, Core.Height};
    if ((flags & DefBitmap) != 0) {
        // When the group has no "Graphics.bmp", Bitmap stays none and the check below fails the
        // load.
        if (group.AccessEntry(kDefGraphicsEntry))
            Bitmap = LoadBitmapFromGroup(group, {source});
        if (!Bitmap)
            return false;
    }
    // The icon uses the same source rectangle and asks for kIconSize in both directions.
    if ((flags & DefIcon) != 0 && group.AccessEntry(kDefGraphicsEntry))
        Icon = LoadBitmapFromGroup(group, {source, kIconSize, kIconSize, true});
    return true;
}

bool Q7Def::LoadScript(Q7Group& group) {
    // A missing "Q7Script.c" moves on to "Script.c", and an unreadable one fails at once. When
    // neither exists, Script stays none and the load still succeeds.
    for (const std::string_view name : kScriptEntries) {
        if (!LoadOptional(group, name, Script))
            return false;
        if (Script)
            return true;
    }
    return true;
}

// "Names.txt" holds lines such as "DE:Hütte"; the line of the language's first two characters
// replaces the core's Name.
bool Q7Def::LoadLocalizedName(Q7Group& group, std::string_view language) {
    std::optional<std::string> names;
    if (!LoadOptional(group, kDefNamesEntry, names))
        return false;
    if (!names || language.size() < 2)
        return true;
    const std::string key = std::string(language.substr(0, 2)) + ":";
    // The key is matched anywhere in the text, not only at the start of a line, and its first
    // occurrence is used.
    const size_t found = names->find(key);
    if (found == std::string::npos)
        return true;
    const std::string_view rest = std::string_view(*names).substr(found + key.size());
    // Example: the text "DE:Hütte\r\nEN:Hut" with language "DEU" gives key "DE:" and Name "Hütte".
    // Without a line break, find_first_of yields npos, so min() keeps at most 30 characters.
    SetFieldText(Core.Name, rest.substr(0, std::min(rest.find_first_of("\r\n"), kNameLength)));
    return true;
}

bool Q7Def::LoadDescription(Q7Group& group, std::string_view language) {
    // Language "DE" reads "DescDE.txt"; an empty language reads "Desc.txt".
    if (!LoadOptional(group, "Desc" + std::string(language) + ".txt", Description))
        return false;
    // Tabs and line breaks become blanks, so the description is a single line; "\r\n" turns into
    // two blanks.
    if (Description)
        std::replace_if(
            Description->begin(), Description->end(),
            [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return true;
}

int Q7DefList::Load(Q7Group& group, int flags, std::string_view language) {
    // Opening a definition searches the mother group, so the names are collected first.
    std::vector<std::string> names;
    group.ResetSearch();
    while (const Q7GroupEntry* entry = group.FindNextEntry(kDefPattern))
        names.push_back(entry->FileName);
    int added = 0;
    for (const std::string& name : names) {
        auto def = std::make_unique<Q7Def>();
        // A definition that fails to load is dropped, and the remaining names are still tried.
        if (!def->Load(group, name, flags, language))
            continue;
        // Each definition goes to the front, so the last entry in search order ends up first. A
        // later entry with an id already present replaces the older one but is still counted in
        // `added`.
        Add(std::move(def));
        ++added;
    }
    return added;
}

int Q7DefList::LoadFile(const std::string& path, int flags, std::string_view language) {
    Q7Group group;
    // A group that cannot be opened adds nothing and returns 0.
    if (!group.Open(path))
        return 0;
    const int added = Load(group, flags, language);
    group.Close();
    return added;
}

void Q7DefList::Add(std::unique_ptr<Q7Def> def) {
    const ObjectId id = def->Core.id;
    // A new id maps to the slot the push below will fill, which is the current size.
    const auto [found, isNew] = slotById_.try_emplace(id, slots_.size());
    // For a duplicate id, the old slot is emptied and counted, and the map is pointed at the slot
    // about to be pushed.
    if (!isNew) {
        slots_[found->second].reset();
        ++emptySlots_;
        found->second = slots_.size();
    }
    slots_.push_back(std::move(def));
    // Example: 5 slots with 3 empty gives 3 > 2, so the list is compacted; 4 slots with 2 empty is
    // left alone.
    if (emptySlots_ > slots_.size() / 2)
        Compact();
}

void Q7DefList::Compact() const {
    if (emptySlots_ == 0)
        return;
    // Erasing keeps the order of the remaining slots but shifts their indices, so the map must be
    // rebuilt after it.
    std::erase(slots_, nullptr);
    emptySlots_ = 0;
    IndexSlots();
}

void Q7DefList::IndexSlots() const {
    slotById_.clear();
    // This requires that no slot is empty; both callers erase the empty slots first.
    for (size_t slot = 0; slot < slots_.size(); ++slot)
        slotById_[slots_[slot]->Core.id] = slot;
}

const Q7Def* Q7DefList::GetDef(ObjectId id) const {
    if (id == 0)
        return nullptr;
    // The map only points at filled slots, so no compaction is needed here.
    const auto found = slotById_.find(id);
    return found == slotById_.end() ? nullptr : slots_[found->second].get();
}

const Q7Def* Q7DefList::GetDef(int index, int32_t categoryMask) const {
    // The walk goes newest to oldest and skips empty slots, so it needs no compaction. `index`
    // counts down only on a match; a negative index never reaches 0 and yields none.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot)
        if (*slot && ((*slot)->Core.Category & categoryMask) != 0 && index-- == 0)
            return slot->get();
    return nullptr;
}

int Q7DefList::GetIndex(ObjectId id) const {
    if (id == 0)
        return -1;
    // Positions are derived from slot indices, which holds only when there are no holes. Example:
    // 4 slots with the id in slot 1 gives position 2.
    Compact();
    const auto found = slotById_.find(id);
    return found == slotById_.end() ? -1 : static_cast<int>(slots_.size() - 1 - found->second);
}

const Q7Def* Q7DefList::At(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    // Count() already excludes empty slots; compacting makes SlotAt() map the position onto the
    // right slot.
    Compact();
    return slots_[SlotAt(index)].get();
}

int Q7DefList::RemoveMarked() {
    const auto removed = std::erase_if(
        slots_, [](const std::unique_ptr<Q7Def>& d) { return d == nullptr || d->RemoveLater; });
    // `removed` counts both empty and marked slots. Example: 2 empty slots and 3 marked
    // definitions give removed 5 and a return of 3.
    const auto marked = removed - emptySlots_;
    emptySlots_ = 0;
    IndexSlots();
    return static_cast<int>(marked);
}

void Q7DefList::Clear() {
    slots_.clear();
    slotById_.clear();
    emptySlots_ = 0;
}

} // namespace brixo

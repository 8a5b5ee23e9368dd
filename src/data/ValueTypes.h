// The value types that records share: id lists with counts, material amount lists and
// scenario values. They are stored in the records byte for byte.
#pragma once

#include "ObjectId.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

// Thirty object ids with a count each (240 bytes). A slot is empty when its id is 0.
struct IdList {
    static constexpr int kSlots = 30;
    std::array<ObjectId, kSlots> Ids{};
    std::array<int32_t, kSlots> Counts{};

    // The count of `id`, 0 if it is not in the list.
    int32_t CountOf(ObjectId id) const;
    // The id and count at `index` (0..29); 0 outside.
    ObjectId IdAt(int index) const;
    int32_t CountAt(int index) const;
    void SetCountAt(int index, int32_t count);
    // Sets the count of `id`: overwrites the slot that holds it, else (with `add`) takes the
    // first empty slot. False when the id is not stored (not there and not added, or full).
    bool SetCount(ObjectId id, int32_t count, bool add = true);
    // Raises the count of `id` by one; with `add`, a missing id is added with count 1.
    bool Increase(ObjectId id, bool add = true);
    // Lowers the count of `id` by one; with `clear`, the id is removed when it reaches 0.
    bool Decrease(ObjectId id, bool clear = true);
    // Adds the counts of `other` one by one (missing ids are added).
    void Add(const IdList& other);
    void Clear();
    bool operator==(const IdList&) const = default;
};
static_assert(sizeof(IdList) == 240);

// Ten material names with a count each (352 bytes): names of 30 characters + NUL, two reserved
// bytes, then the counts.
struct MaterialAmountList {
    static constexpr int kSlots = 10;
    static constexpr size_t kNameCapacity = 31;
    std::array<std::array<char, kNameCapacity>, kSlots> Names{};
    std::array<char, 2> Reserved{};
    std::array<int32_t, kSlots> Counts{};

    // The name at `index`, read without relying on a NUL; empty outside or for an empty slot.
    std::string NameAt(int index) const;
    int32_t CountAt(int index) const;
    int32_t CountOf(std::string_view name) const;
    // Sets the count of `name` (compared exactly): overwrites its slot, else takes the first
    // empty one; false when the list is full. Names are cut to 30 characters.
    bool SetCount(std::string_view name, int32_t count);
    void Clear();
    bool operator==(const MaterialAmountList&) const = default;
};
static_assert(sizeof(MaterialAmountList) == 352);

// The text forms of the lists: items "ID=count;" and "Name=count; ". Reading empties the list,
// takes the items between ';' (each cut to 50 characters, blanks around name and count
// trimmed; an item without '=' has count 0) and stores them by the slot rules until the list is
// full. An id is packed from the first four characters of its item. Without counts, the items
// are written as "ID;" and "Name; ".
IdList IdListFromText(std::string_view text);
std::string IdListToText(const IdList& list, bool withCounts = true);
MaterialAmountList MaterialAmountListFromText(std::string_view text);
std::string MaterialAmountListToText(const MaterialAmountList& list, bool withCounts = true);

// The delimiter-separated tokens of a value text, each cut to `maxLength`; an empty text has
// none.
std::vector<std::string_view> ValueTokens(std::string_view value, char delimiter, size_t maxLength);

// A value with a random spread and limits: standard value, spread, minimum, maximum.
struct ScenarioValue {
    int32_t Std = 0;
    int32_t Rnd = 0;
    int32_t Min = 0;
    int32_t Max = 100;

    // Std + (r mod (2 × Rnd + 1)) − Rnd for a random r >= 0, clamped to Min..Max.
    int32_t Draw(int r) const;
    bool operator==(const ScenarioValue&) const = default;
};
static_assert(sizeof(ScenarioValue) == 16);

} // namespace brixo

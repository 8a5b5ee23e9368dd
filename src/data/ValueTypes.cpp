// Id lists, material amount lists and scenario values.
#include "ValueTypes.h"

#include "GroupFormat.h"

#include <algorithm>
#include <cstdlib>

namespace brixo {

// The id check keeps a lookup of 0 from answering with the count of an empty slot, whose id is
// also 0; the first slot holding the id gives the count.
int32_t IdList::CountOf(ObjectId id) const {
    for (int i = 0; i < kSlots; ++i)
        if (id != 0 && Ids[i] == id)
            return Counts[i];
    return 0;
}

// Outside 0..29 the answer is 0, the same as for an empty slot.
ObjectId IdList::IdAt(int index) const {
    return index >= 0 && index < kSlots ? Ids[index] : 0;
}

int32_t IdList::CountAt(int index) const {
    return index >= 0 && index < kSlots ? Counts[index] : 0;
}

// Only the count changes, even in an empty slot; an index outside the slots is ignored.
void IdList::SetCountAt(int index, int32_t count) {
    if (index >= 0 && index < kSlots)
        Counts[index] = count;
}

bool IdList::SetCount(ObjectId id, int32_t count, bool add) {
    if (id == 0)
        return false;
    // An id already held is found before any empty slot is taken, so an id is never stored twice.
    const auto held = std::find(Ids.begin(), Ids.end(), id);
    if (held != Ids.end()) {
        Counts[held - Ids.begin()] = count;
        return true;
    }
    const auto empty = std::find(Ids.begin(), Ids.end(), 0);
    if (!add || empty == Ids.end())
        return false;
    *empty = id;
    Counts[empty - Ids.begin()] = count;
    return true;
}

// Without the id check, searching for 0 would find an empty slot and raise its count; a missing id
// goes through SetCount, which refuses 0 and a full list.
bool IdList::Increase(ObjectId id, bool add) {
    const auto held = std::find(Ids.begin(), Ids.end(), id);
    if (id != 0 && held != Ids.end()) {
        ++Counts[held - Ids.begin()];
        return true;
    }
    return add && SetCount(id, 1);
}

// The count never drops below 0, and the call still returns true when it was 0 already. For
// example, with clear, a count of 1 becomes 0 and the slot is emptied.
bool IdList::Decrease(ObjectId id, bool clear) {
    const auto held = std::find(Ids.begin(), Ids.end(), id);
    if (id == 0 || held == Ids.end())
        return false;
    int32_t& count = Counts[held - Ids.begin()];
    if (count > 0)
        --count;
    if (clear && count <= 0) {
        *held = 0;
        count = 0;
    }
    return true;
}

// For example, this list holds A=2 and other holds A=3 and B=1: the result is A=5, and B=1 if a
// slot is free. When the list is full, a new id is dropped without notice.
void IdList::Add(const IdList& other) {
    for (int i = 0; i < kSlots; ++i)
        if (other.Ids[i] != 0)
            SetCount(other.Ids[i], CountOf(other.Ids[i]) + other.Counts[i]);
}

void IdList::Clear() {
    *this = IdList{};
}

// At most 31 bytes are read, up to the first NUL, so a name that fills its field still reads back
// whole.
std::string MaterialAmountList::NameAt(int index) const {
    if (index < 0 || index >= kSlots)
        return {};
    return ReadTextField(Names[index].data(), kNameCapacity);
}

int32_t MaterialAmountList::CountAt(int index) const {
    return index >= 0 && index < kSlots ? Counts[index] : 0;
}

// An empty name matches nothing, so empty slots never answer.
int32_t MaterialAmountList::CountOf(std::string_view name) const {
    for (int i = 0; i < kSlots; ++i)
        if (!name.empty() && NameAt(i) == name)
            return Counts[i];
    return 0;
}

// The name is cut to 30 characters so that a NUL always fits. Because the cut name is compared, a
// longer name finds the slot its first 30 characters were stored under.
bool MaterialAmountList::SetCount(std::string_view name, int32_t count) {
    const std::string cut(name.substr(0, kNameCapacity - 1));
    if (cut.empty())
        return false;
    int empty = -1;
    for (int i = 0; i < kSlots; ++i) {
        const std::string held = NameAt(i);
        if (held == cut) {
            Counts[i] = count;
            return true;
        }
        // The first empty slot is remembered, but the scan goes on, so a name held in a later slot
        // is overwritten rather than stored a second time.
        if (held.empty() && empty < 0)
            empty = i;
    }
    if (empty < 0)
        return false;
    WriteTextField(Names[empty].data(), kNameCapacity, cut);
    Counts[empty] = count;
    return true;
}

void MaterialAmountList::Clear() {
    *this = MaterialAmountList{};
}

namespace {

constexpr size_t kMaxListItem = 50;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// One list item "name=count" or "name": the trimmed name and its count (0 without '=').
std::pair<std::string_view, int32_t> SplitItem(std::string_view item) {
    item = Trim(item);
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos)
        return {item, 0};
    // The count is copied into a std::string so that strtol reads a NUL-terminated text. Text that
    // is not a number gives 0, so " Iron = 12 " gives {"Iron", 12} and "Iron=x" gives {"Iron", 0}.
    const std::string count(Trim(item.substr(equals + 1)));
    return {Trim(item.substr(0, equals)),
            static_cast<int32_t>(std::strtol(count.c_str(), nullptr, 10))};
}

std::string ItemText(const std::string& name, int32_t count, bool withCounts,
                     std::string_view end) {
    std::string text = name;
    if (withCounts)
        text += "=" + std::to_string(count);
    text += end;
    return text;
}

} // namespace

std::vector<std::string_view> ValueTokens(std::string_view value, char delimiter,
                                          size_t maxLength) {
    std::vector<std::string_view> tokens;
    if (value.empty())
        return tokens;
    for (;;) {
        // A trailing delimiter gives a last empty token: "a;" gives "a" and "". Without a
        // delimiter, the min with npos cuts the token to maxLength.
        const size_t end = value.find(delimiter);
        tokens.push_back(value.substr(0, std::min(end, maxLength)));
        if (end == std::string_view::npos)
            return tokens;
        value.remove_prefix(end + 1);
    }
}

IdList IdListFromText(std::string_view text) {
    IdList list;
    for (const std::string_view item : ValueTokens(text, ';', kMaxListItem)) {
        // An id that appears twice keeps the count of its last item.
        const auto [name, count] = SplitItem(item);
        // An item of fewer than four characters gives id 0, which names no object and is not
        // stored.
        list.SetCount(IdFromText(name), count);
    }
    return list;
}

std::string IdListToText(const IdList& list, bool withCounts) {
    std::string text;
    for (int i = 0; i < IdList::kSlots; ++i)
        if (list.Ids[i] != 0)
            text += ItemText(IdToText(list.Ids[i]), list.Counts[i], withCounts, ";");
    return text;
}

MaterialAmountList MaterialAmountListFromText(std::string_view text) {
    MaterialAmountList list;
    for (const std::string_view item : ValueTokens(text, ';', kMaxListItem)) {
        const auto [name, count] = SplitItem(item);
        // Empty names are refused by SetCount, and a repeated name keeps its last count.
        list.SetCount(name.substr(0, MaterialAmountList::kNameCapacity - 1), count);
    }
    return list;
}

std::string MaterialAmountListToText(const MaterialAmountList& list, bool withCounts) {
    std::string text;
    for (int i = 0; i < MaterialAmountList::kSlots; ++i)
        if (!list.NameAt(i).empty())
            text += ItemText(list.NameAt(i), list.Counts[i], withCounts, "; ");
    return text;
}

int32_t ScenarioValue::Draw(int r) const {
    int64_t value = Std;
    if (Rnd > 0)
        value +=
            static_cast<int64_t>(r < 0 ? -static_cast<int64_t>(r) : r) % (2 * int64_t{Rnd} + 1) -
            Rnd;
    value = std::max<int64_t>(value, Min);
    // Max is applied last, so Max wins when Min is above Max.
    value = std::min<int64_t>(value, Max);
    return static_cast<int32_t>(value);
}

} // namespace brixo

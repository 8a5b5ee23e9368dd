// Id lists, material amount lists and scenario values.
#include "ValueTypes.h"

#include "GroupFormat.h"

#include <algorithm>

namespace brixo {

int32_t IdList::CountOf(ObjectId id) const {
    for (int i = 0; i < kSlots; ++i)
        if (id != 0 && Ids[i] == id)
            return Counts[i];
    return 0;
}

ObjectId IdList::IdAt(int index) const {
    return index >= 0 && index < kSlots ? Ids[index] : 0;
}

int32_t IdList::CountAt(int index) const {
    return index >= 0 && index < kSlots ? Counts[index] : 0;
}

void IdList::SetCountAt(int index, int32_t count) {
    if (index >= 0 && index < kSlots)
        Counts[index] = count;
}

bool IdList::SetCount(ObjectId id, int32_t count, bool add) {
    if (id == 0)
        return false;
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

bool IdList::Increase(ObjectId id, bool add) {
    const auto held = std::find(Ids.begin(), Ids.end(), id);
    if (id != 0 && held != Ids.end()) {
        ++Counts[held - Ids.begin()];
        return true;
    }
    return add && SetCount(id, 1);
}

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

void IdList::Add(const IdList& other) {
    for (int i = 0; i < kSlots; ++i)
        if (other.Ids[i] != 0)
            SetCount(other.Ids[i], CountOf(other.Ids[i]) + other.Counts[i]);
}

void IdList::Clear() {
    *this = IdList{};
}

std::string MaterialAmountList::NameAt(int index) const {
    if (index < 0 || index >= kSlots)
        return {};
    return ReadTextField(Names[index].data(), kNameCapacity);
}

int32_t MaterialAmountList::CountAt(int index) const {
    return index >= 0 && index < kSlots ? Counts[index] : 0;
}

int32_t MaterialAmountList::CountOf(std::string_view name) const {
    for (int i = 0; i < kSlots; ++i)
        if (!name.empty() && NameAt(i) == name)
            return Counts[i];
    return 0;
}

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

int32_t ScenarioValue::Draw(int r) const {
    int64_t value = Std;
    if (Rnd > 0)
        value +=
            static_cast<int64_t>(r < 0 ? -static_cast<int64_t>(r) : r) % (2 * int64_t{Rnd} + 1) -
            Rnd;
    value = std::max<int64_t>(value, Min);
    value = std::min<int64_t>(value, Max);
    return static_cast<int32_t>(value);
}

} // namespace brixo

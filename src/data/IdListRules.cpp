// Adding, limiting, ordering and removing the entries of an id list.
#include "IdListRules.h"

#include "Q7Def.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brixo {
namespace {

bool IsUsedSlot(const IdList& list, int slot) {
    return slot >= 0 && slot < IdList::kSlots && list.Ids[slot] != 0;
}

// Adds without wrapping round: a count beyond the int range stays at its largest value.
int32_t SaturatedSum(int32_t count, int32_t added) {
    const int64_t sum = int64_t{count} + added;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

std::vector<int> UsedSlots(const IdList& list) {
    std::vector<int> slots;
    for (int slot = 0; slot < IdList::kSlots; ++slot)
        if (list.Ids[slot] != 0)
            slots.push_back(slot);
    return slots;
}

int32_t MaxCountOf(ObjectId id, const Q7DefList& definitions) {
    const Q7Def* definition = definitions.GetDef(id);
    return definition ? definition->Core.MaxUserSelect : kMaxCountWithoutDefinition;
}

void RemoveEntryAt(IdList& list, int slot) {
    if (slot < 0 || slot >= IdList::kSlots)
        return;
    std::shift_left(list.Ids.begin() + slot, list.Ids.end(), 1);
    std::shift_left(list.Counts.begin() + slot, list.Counts.end(), 1);
    list.Ids.back() = 0;
    list.Counts.back() = 0;
}

int RemoveUnknownEntries(IdList& list, const Q7DefList& definitions) {
    int removed = 0;
    for (int slot = 0; slot < IdList::kSlots;) {
        if (list.Ids[slot] != 0 && !definitions.GetDef(list.Ids[slot])) {
            RemoveEntryAt(list, slot);
            ++removed;
        } else {
            ++slot;
        }
    }
    return removed;
}

bool MergeChosen(IdList& list, const IdList& chosen) {
    for (int from = 0; from < IdList::kSlots; ++from) {
        const ObjectId id = chosen.Ids[from];
        const int32_t count = chosen.Counts[from];
        if (id == 0 || count <= 0)
            continue;
        if (!list.SetCount(id, SaturatedSum(list.CountOf(id), count)))
            return false;
    }
    return true;
}

void LimitToMaxUserSelect(IdList& list, const Q7DefList& definitions) {
    for (int slot : UsedSlots(list))
        if (const Q7Def* definition = definitions.GetDef(list.Ids[slot]))
            list.Counts[slot] = std::min(list.Counts[slot], definition->Core.MaxUserSelect);
}

void SortByCategory(IdList& list, const Q7DefList& definitions) {
    const auto sortKey = [&definitions](ObjectId id) {
        const Q7Def* definition = id != 0 ? definitions.GetDef(id) : nullptr;
        return definition ? definition->Core.Category & kCategorySortMask : -1;
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int slot = 0; slot + 1 < IdList::kSlots; ++slot) {
            const int first = sortKey(list.Ids[slot]);
            const int second = sortKey(list.Ids[slot + 1]);
            if (first >= 0 && second >= 0 && first < second) {
                std::swap(list.Ids[slot], list.Ids[slot + 1]);
                std::swap(list.Counts[slot], list.Counts[slot + 1]);
                swapped = true;
            }
        }
    }
}

bool AddChosen(IdList& list, const IdList& chosen, const Q7DefList& definitions) {
    const bool allMerged = MergeChosen(list, chosen);
    LimitToMaxUserSelect(list, definitions);
    SortByCategory(list, definitions);
    return allMerged;
}

bool IncreaseAt(IdList& list, int slot, const Q7DefList& definitions, bool countsShown) {
    if (!IsUsedSlot(list, slot))
        return false;
    int32_t& count = list.Counts[slot];
    if (!countsShown)
        count = 0;
    else if (count < MaxCountOf(list.Ids[slot], definitions))
        ++count;
    return true;
}

DecreaseOutcome DecreaseAt(IdList& list, int slot, int32_t minimumCount) {
    if (!IsUsedSlot(list, slot))
        return DecreaseOutcome::Unchanged;
    const int64_t lowered = int64_t{list.Counts[slot]} - 1;
    if (lowered < minimumCount) {
        RemoveEntryAt(list, slot);
        return DecreaseOutcome::Removed;
    }
    list.Counts[slot] = static_cast<int32_t>(std::max<int64_t>(lowered, 0));
    return DecreaseOutcome::Lowered;
}

} // namespace brixo

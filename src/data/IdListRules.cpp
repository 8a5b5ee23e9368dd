// Adding, limiting, ordering and removing the entries of an id list.
#include "IdListRules.h"

#include "Q7Def.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brixo {
namespace {

// A slot counts as used only when it lies inside the list and holds a non-zero id; IncreaseAt and
// DecreaseAt change nothing on any other slot.
bool IsUsedSlot(const IdList& list, int slot) {
    return slot >= 0 && slot < IdList::kSlots && list.Ids[slot] != 0;
}

// The slot that holds `id`; -1 when the list lacks it.
int SlotOf(const IdList& list, ObjectId id) {
    // When an id occurs more than once, the first slot that holds it is returned.
    const auto found = std::find(list.Ids.begin(), list.Ids.end(), id);
    return found == list.Ids.end() ? -1 : static_cast<int>(found - list.Ids.begin());
}

// `count` after `steps` presses of "+": each adds one up to `maxCount`, and a list that shows
// no counts sets the count to 0 instead.
int32_t IncreasedCount(int32_t count, int64_t steps, int32_t maxCount, bool countsShown) {
    if (!countsShown)
        return 0;
    // A count already at or above the limit is kept as it is, not lowered; only
    // LimitToMaxUserSelect lowers counts.
    if (count >= maxCount)
        return count;
    // The sum is taken in 64 bits so that many steps cannot overflow, e.g. count 3, 9 steps, limit
    // 10 gives min(12, 10) = 10.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{count} + steps, maxCount));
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
    // The last slot is cleared after the shift, so it always ends empty, e.g. ids {5, 7, 9} with
    // slot 0 removed become {7, 9, 0}.
    list.Ids.back() = 0;
    list.Counts.back() = 0;
}

int RemoveUnknownEntries(IdList& list, const Q7DefList& definitions) {
    int removed = 0;
    // After a removal the slot is not advanced, because the next entry has moved into it.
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

int MergeChosen(IdList& list, const IdList& chosen, const Q7DefList& definitions,
                bool countsShown) {
    const std::vector<int> slots = UsedSlots(chosen);
    for (size_t i = 0; i < slots.size(); ++i) {
        const ObjectId id = chosen.Ids[slots[i]];
        int64_t steps = chosen.Counts[slots[i]];
        if (steps <= 0)
            continue;
        int slot = SlotOf(list, id);
        if (slot < 0) {
            // When the id cannot be placed, the merge stops and counts the chosen entries from i
            // onwards with a positive count, this one included, e.g. counts {2, 0, 3} failing at
            // the first gives 2.
            if (!list.SetCount(id, 1))
                return static_cast<int>(
                    std::count_if(slots.begin() + static_cast<ptrdiff_t>(i), slots.end(),
                                  [&chosen](int from) { return chosen.Counts[from] > 0; }));
            // The slot is looked up again after the add, and the add uses up one of the steps.
            slot = SlotOf(list, id);
            --steps;
        }
        // The remaining steps are applied together, e.g. 3 chosen on a new entry leave 2 steps,
        // raising count 1 to 3 under a limit of 10.
        if (steps > 0)
            list.Counts[slot] =
                IncreasedCount(list.Counts[slot], steps, MaxCountOf(id, definitions), countsShown);
    }
    return 0;
}

void LimitToMaxUserSelect(IdList& list, const Q7DefList& definitions) {
    for (int slot : UsedSlots(list))
        if (const Q7Def* definition = definitions.GetDef(list.Ids[slot]))
            list.Counts[slot] = std::min(list.Counts[slot], definition->Core.MaxUserSelect);
}

void SortByCategory(IdList& list, const Q7DefList& definitions) {
    const auto sortKey = [&definitions](ObjectId id) {
        const Q7Def* definition = id != 0 ? definitions.GetDef(id) : nullptr;
        // Keys from the mask lie in 0 to 31; empty or unknown entries get -1, which blocks every
        // swap with them.
        return definition ? definition->Core.Category & kCategorySortMask : -1;
    };
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int slot = 0; slot + 1 < IdList::kSlots; ++slot) {
            const int first = sortKey(list.Ids[slot]);
            const int second = sortKey(list.Ids[slot + 1]);
            // Only a strictly lower key is swapped, so entries with equal keys keep their order.
            if (first >= 0 && second >= 0 && first < second) {
                std::swap(list.Ids[slot], list.Ids[slot + 1]);
                std::swap(list.Counts[slot], list.Counts[slot + 1]);
                swapped = true;
            }
        }
    }
}

int AddChosen(IdList& list, const IdList& chosen, const Q7DefList& definitions, bool countsShown) {
    const int dropped = MergeChosen(list, chosen, definitions, countsShown);
    // Limiting follows merging so that counts taken from the chosen list are capped too; sorting
    // comes last, so slot numbers seen during the merge no longer hold.
    LimitToMaxUserSelect(list, definitions);
    SortByCategory(list, definitions);
    return dropped;
}

bool IncreaseAt(IdList& list, int slot, const Q7DefList& definitions, bool countsShown) {
    if (!IsUsedSlot(list, slot))
        return false;
    list.Counts[slot] =
        IncreasedCount(list.Counts[slot], 1, MaxCountOf(list.Ids[slot], definitions), countsShown);
    return true;
}

DecreaseOutcome DecreaseAt(IdList& list, int slot, int32_t minimumCount) {
    if (!IsUsedSlot(list, slot))
        return DecreaseOutcome::Unchanged;
    // The count is widened to 64 bits so that subtracting one cannot overflow.
    const int64_t lowered = int64_t{list.Counts[slot]} - 1;
    // E.g. minimumCount 1: count 1 lowers to 0, below 1, and the entry is removed; count 5 becomes
    // 4.
    if (lowered < minimumCount) {
        RemoveEntryAt(list, slot);
        return DecreaseOutcome::Removed;
    }
    // The clamp to 0 only matters when minimumCount is negative.
    list.Counts[slot] = static_cast<int32_t>(std::max<int64_t>(lowered, 0));
    return DecreaseOutcome::Lowered;
}

} // namespace brixo

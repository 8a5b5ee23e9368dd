// The rules by which the round options edit an id list: adding chosen objects, the count limits,
// the category order, removing and counting entries up and down. The list is edited in place.
#pragma once

#include "ValueTypes.h"

#include <cstdint>
#include <vector>

namespace brixo {

class Q7DefList;

// The highest count of an object whose definition is not loaded.
inline constexpr int32_t kMaxCountWithoutDefinition = 10;
// The part of a definition's Category that orders a list: higher values come first.
inline constexpr int32_t kCategorySortMask = 0x1F;

// The slots that hold an id, in slot order: one shown item each.
std::vector<int> UsedSlots(const IdList& list);

// The highest count `id` may have: its definition's MaxUserSelect, or
// kMaxCountWithoutDefinition when it is not loaded.
int32_t MaxCountOf(ObjectId id, const Q7DefList& definitions);

// Empties `slot` and moves every later slot one forward, keeping the order, so that the last
// slot becomes empty. Slots outside the list change nothing.
void RemoveEntryAt(IdList& list, int slot);

// Removes every entry whose definition is not loaded, as above; returns how many went.
int RemoveUnknownEntries(IdList& list, const Q7DefList& definitions);

// Merges `chosen` (its used slots in slot order) into the list: a missing id takes the first
// empty slot with count 1, and every further count of it presses "+" on its entry once (see
// IncreaseAt), so an entry never grows beyond its limit and a list without counts keeps 0.
// Stops at the first id that finds every slot used; the ids merged before it stay. Returns how
// many chosen ids were dropped that way (0 when all fit).
int MergeChosen(IdList& list, const IdList& chosen, const Q7DefList& definitions, bool countsShown);

// Lowers every count whose definition is loaded to that definition's MaxUserSelect.
void LimitToMaxUserSelect(IdList& list, const Q7DefList& definitions);

// Orders neighbouring entries by their definitions' Category & kCategorySortMask, higher first,
// by swapping neighbours until no pair is out of order. An entry without a loaded definition is
// never swapped, so it keeps its slot and the entries on either side of it are ordered apart.
void SortByCategory(IdList& list, const Q7DefList& definitions);

// What the objects chosen in the selection dialog do to a list: merge, limit, sort. Returns how
// many chosen ids found no free slot and were dropped.
int AddChosen(IdList& list, const IdList& chosen, const Q7DefList& definitions, bool countsShown);

// Raises the count at `slot` by one unless that exceeds MaxCountOf its id; a list that shows no
// counts sets the count to 0 instead. False when the slot is empty or outside the list.
bool IncreaseAt(IdList& list, int slot, const Q7DefList& definitions, bool countsShown);

enum class DecreaseOutcome { Unchanged, Lowered, Removed };

// Lowers the count at `slot` by one, not below 0. When the lowered count would fall below
// `minimumCount` the entry is removed and the later entries move forward.
DecreaseOutcome DecreaseAt(IdList& list, int slot, int32_t minimumCount);

} // namespace brixo

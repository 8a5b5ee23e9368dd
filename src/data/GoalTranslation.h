// The goal of a round as the engine checks it: the goal chosen on the game rules page turned
// into the goal number, the lists of objects and materials to create or reduce, and the
// settlement value to reach.
#pragma once

#include "Q7Scenario.h"

#include <cstdint>

namespace brixo {

// The goals the page offers, in the order of its radio buttons; the value is CooperativeGoal.
enum class CooperativeGoalKind : int32_t {
    None = 0,
    GoldMining = 1,
    MonsterHunt = 2,
    SettlementPoints = 3,
    Extended = 4,
};

struct GoalChoice {
    int32_t mode = 0;             // the game mode; only mode 0 (cooperative) has a goal
    int32_t goal = 0;             // a CooperativeGoalKind value; any other: no goal chosen
    int32_t settlementPoints = 0; // the value to reach with SettlementPoints
};

// The smallest settlement value that a goal of settlement points asks for.
inline constexpr int32_t kMinSettlementPoints = 100;
// The gold a gold mining goal takes out of the landscape.
inline constexpr int32_t kGoldMiningAmount = 150;

// Writes `choice` into the goal fields of `scenario`:
// - a mode other than 0 empties the goal fields and keeps CooperativeGoal;
// - no goal, gold mining, monster hunt and settlement points empty the goal fields and then set
//   only what that goal needs (GOLD to 0 and 150 "Gold", MONS to 0, the settlement value of at
//   least 100);
// - the extended goal keeps the two object lists and the settlement value as they were edited
//   and empties the material list;
// - in mode 0 a goal value outside the table leaves every goal field as it is.
// Emptying clears all slots of CreateObjects, ClearObjects and ClearMaterials and sets
// ValueGain to 0.
void TranslateGoal(Q7Scenario& scenario, const GoalChoice& choice);

} // namespace brixo

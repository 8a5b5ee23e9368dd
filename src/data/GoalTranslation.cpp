// The goal chosen on the game rules page, written into the goal fields of the scenario.
#include "GoalTranslation.h"

#include <algorithm>

namespace brixo {
namespace {

void ResetGoalFields(Q7Scenario& scenario) {
    scenario.ValueGain = 0;
    scenario.CreateObjects.Clear();
    scenario.ClearObjects.Clear();
    scenario.ClearMaterials.Clear();
}

// The goal is reached when no object `id` is left (count 0).
void AddObjectToClear(Q7Scenario& scenario, const char* id) {
    scenario.ClearObjects.SetCount(IdFromText(id), 0);
}

} // namespace

void TranslateGoal(Q7Scenario& scenario, const GoalChoice& choice) {
    if (choice.mode != 0) {
        ResetGoalFields(scenario);
        return;
    }
    switch (static_cast<CooperativeGoalKind>(choice.goal)) {
    case CooperativeGoalKind::None:
        ResetGoalFields(scenario);
        break;
    case CooperativeGoalKind::GoldMining:
        ResetGoalFields(scenario);
        AddObjectToClear(scenario, "GOLD");
        scenario.ClearMaterials.SetCount("Gold", kGoldMiningAmount);
        break;
    case CooperativeGoalKind::MonsterHunt:
        ResetGoalFields(scenario);
        AddObjectToClear(scenario, "MONS");
        break;
    case CooperativeGoalKind::SettlementPoints:
        ResetGoalFields(scenario);
        scenario.ValueGain = std::max(choice.settlementPoints, kMinSettlementPoints);
        break;
    case CooperativeGoalKind::Extended:
        scenario.ClearMaterials.Clear();
        break;
    default:
        return;
    }
    scenario.CooperativeGoal = choice.goal;
}

} // namespace brixo

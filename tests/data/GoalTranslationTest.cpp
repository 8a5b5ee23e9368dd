// Tests of the goal translation: each goal and mode as a row of the goal fields before and after.
#include "GoalTranslation.h"

#include <gtest/gtest.h>
#include <string>

namespace brixo {
namespace {

// The goal fields as plain values, with the lists turned into text, so all five can be compared.
struct GoalFields {
    int32_t cooperativeGoal;
    int32_t valueGain;
    std::string createObjects;
    std::string clearObjects;
    std::string clearMaterials;
};

struct GoalCase {
    // Used as the test's name by the instantiation's name generator.
    const char* name;
    GoalChoice choice;
    GoalFields expected;
};

// Goal fields as an extended goal left them: every field used, goal 4.
Q7Scenario EditedScenario() {
    Q7Scenario scenario;
    scenario.Default();
    // Every field is set to a non-default value, so each case shows which fields the translation
    // overwrites.
    scenario.CooperativeGoal = 4;
    scenario.ValueGain = 700;
    scenario.CreateObjects = IdListFromText("HUT1=2;TOWR=1;");
    scenario.ClearObjects = IdListFromText("WIPF=3;");
    scenario.ClearMaterials = MaterialAmountListFromText("Erz=20; ");
    return scenario;
}

GoalFields FieldsOf(const Q7Scenario& scenario) {
    return {scenario.CooperativeGoal, scenario.ValueGain, IdListToText(scenario.CreateObjects),
            IdListToText(scenario.ClearObjects), MaterialAmountListToText(scenario.ClearMaterials)};
}

class GoalTranslationTest : public testing::TestWithParam<GoalCase> {};

TEST_P(GoalTranslationTest, WritesTheGoalFields) {
    Q7Scenario scenario = EditedScenario();
    // The scenario is changed in place; the result is read back through the list-to-text
    // functions.
    TranslateGoal(scenario, GetParam().choice);
    const GoalFields actual = FieldsOf(scenario);
    const GoalFields& expected = GetParam().expected;
    EXPECT_EQ(actual.cooperativeGoal, expected.cooperativeGoal);
    EXPECT_EQ(actual.valueGain, expected.valueGain);
    EXPECT_EQ(actual.createObjects, expected.createObjects);
    EXPECT_EQ(actual.clearObjects, expected.clearObjects);
    EXPECT_EQ(actual.clearMaterials, expected.clearMaterials);
}

// Cases whose first choice number is non-zero (1 and 2) keep goal 4 and empty the value gain and
// all three lists. Otherwise the second number selects the goal. Goal 1 adds GOLD to the objects
// to clear and Gold=150 to the materials. Goal 3 takes the third number as the value gain, raised
// to at least 100, so 40 becomes 100. Goal 4 keeps the edited object lists and the 700 gain but
// empties the materials, and goal 9 leaves everything as edited.
INSTANTIATE_TEST_SUITE_P(
    Goals, GoalTranslationTest,
    testing::Values(GoalCase{"MeleeEmptiesAndKeepsTheGoal", {1, 1, 5000}, {4, 0, "", "", ""}},
                    GoalCase{"MeleeTeamworkEmptiesAndKeepsTheGoal", {2, 0, 0}, {4, 0, "", "", ""}},
                    GoalCase{"NoGoal", {0, 0, 5000}, {0, 0, "", "", ""}},
                    GoalCase{"GoldMining", {0, 1, 5000}, {1, 0, "", "GOLD=0;", "Gold=150; "}},
                    GoalCase{"MonsterHunt", {0, 2, 5000}, {2, 0, "", "MONS=0;", ""}},
                    GoalCase{"SettlementPoints", {0, 3, 2500}, {3, 2500, "", "", ""}},
                    GoalCase{"SettlementPointsRaisedTo100", {0, 3, 40}, {3, 100, "", "", ""}},
                    GoalCase{"ExtendedKeepsTheEditedLists",
                             {0, 4, 5000},
                             {4, 700, "HUT1=2;TOWR=1;", "WIPF=3;", ""}},
                    GoalCase{"UnknownGoalChangesNothing",
                             {0, 9, 5000},
                             {4, 700, "HUT1=2;TOWR=1;", "WIPF=3;", "Erz=20; "}}),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

// The goal entry goes into the first slot even when the lists were full before.
TEST(GoalTranslation, GoldMiningFindsRoomInFullLists) {
    Q7Scenario scenario = EditedScenario();
    // Every slot of both lists is filled first: object ids 1000 and up with count 1, and materials
    // with count 5.
    for (int slot = 0; slot < IdList::kSlots; ++slot) {
        scenario.ClearObjects.Ids[slot] = 1000 + slot;
        scenario.ClearObjects.Counts[slot] = 1;
    }
    for (int slot = 0; slot < MaterialAmountList::kSlots; ++slot)
        scenario.ClearMaterials.SetCount("Stoff" + std::to_string(slot), 5);
    TranslateGoal(scenario, {0, 1, 0});
    // The goal entry lands in slot 0 and slot 1 is empty, so the lists are emptied before the
    // entry is written rather than appended to.
    EXPECT_EQ(scenario.ClearObjects.IdAt(0), IdFromText("GOLD"));
    EXPECT_EQ(scenario.ClearObjects.CountAt(0), 0);
    EXPECT_EQ(scenario.ClearObjects.IdAt(1), 0);
    EXPECT_EQ(scenario.ClearMaterials.NameAt(0), "Gold");
    EXPECT_EQ(scenario.ClearMaterials.CountAt(0), 150);
    EXPECT_EQ(scenario.ClearMaterials.NameAt(1), "");
}

} // namespace
} // namespace brixo

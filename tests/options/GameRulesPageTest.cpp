// The game rules page driven through its real controls: the goal each choice leaves in the
// round, what the user modes show and lock, the clamped number fields, the keyboard.
#include "GameRulesPage.h"

#include "GoalTranslation.h"
#include "GuiTesting.h"
#include "OptionTesting.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Control ids: two of the mode radio buttons, the goal buttons, the settlement points field, the
// shared points switch, max players, the icon box and round options.
constexpr int kCooperative = 1137;
constexpr int kMelee = 1138;
constexpr int kMeleeTeamwork = 1141;
constexpr int kNoGoal = 1131;
constexpr int kGoldMining = 1129;
constexpr int kMonsterHunt = 1130;
constexpr int kSettlement = 1133;
constexpr int kExtended = 1368;
constexpr int kSettlementField = 1134;
constexpr int kSharedPoints = 1386;
constexpr int kMaxPlayer = 1360;
constexpr int kIcon = 1384;
constexpr int kRoundOptions = 1355;
// The five goal buttons, which are locked and unlocked together.
const QList<int> kGoalButtons{kNoGoal, kGoldMining, kMonsterHunt, kSettlement, kExtended};

class GameRulesPageTest : public OptionPageTest<GameRulesPage> {
protected:
    GameRulesPageTest() {
        // A cooperative round with an extended goal whose lists and materials are all in use.
        scenario.Mode = 0;
        // Going by the goal rows below, CooperativeGoal 4 is the extended goal and Mode 0 is
        // cooperative, while modes 1 and 2 are melee and melee teamwork.
        scenario.CooperativeGoal = 4;
        scenario.ValueGain = 700;
        // All three lists are filled so that each goal row shows which of them it keeps or clears.
        scenario.CreateObjects = IdListFromText("HUT1=2;");
        scenario.ClearObjects = IdListFromText("WIPF=3;");
        scenario.ClearMaterials = MaterialAmountListFromText("Erz=20; ");
    }

    // Lists are compared through their text forms. The material form ends each entry with "; ".
    std::string CreateObjects() const { return IdListToText(scenario.CreateObjects); }
    std::string ClearObjects() const { return IdListToText(scenario.ClearObjects); }
    std::string ClearMaterials() const { return MaterialAmountListToText(scenario.ClearMaterials); }
};

struct GoalRow {
    // clicks are pressed in order. The fields after settlementText hold the round expected after
    // Store.
    const char* name;
    int userMode;
    QList<int> clicks;
    const char* settlementText; // typed into field 1134 when not null
    int32_t mode;
    int32_t goal;
    int32_t valueGain;
    std::string createObjects;
    std::string clearObjects;
    std::string clearMaterials;
};

class GameRulesGoals : public GameRulesPageTest, public testing::WithParamInterface<GoalRow> {};

TEST_P(GameRulesGoals, StoreTranslatesTheChosenGoal) {
    const GoalRow& row = GetParam();
    GameRulesPage& page = Open(row.userMode);
    for (int id : row.clicks)
        Click(id);
    // Settlement points are typed only after the clicks, once their goal has enabled the field.
    if (row.settlementText != nullptr)
        TypeInto(kSettlementField, QString::fromLatin1(row.settlementText));
    page.Store();
    EXPECT_EQ(scenario.Mode, row.mode);
    EXPECT_EQ(scenario.CooperativeGoal, row.goal);
    EXPECT_EQ(scenario.ValueGain, row.valueGain);
    EXPECT_EQ(CreateObjects(), row.createObjects);
    EXPECT_EQ(ClearObjects(), row.clearObjects);
    EXPECT_EQ(ClearMaterials(), row.clearMaterials);
    // The list boxes show what the goal left in the lists.
    EXPECT_EQ(Find<QAbstractItemView>(1365)->model()->rowCount(),
              static_cast<int>(EntriesOf(scenario.CreateObjects).size()));
    EXPECT_EQ(Find<QAbstractItemView>(1366)->model()->rowCount(),
              static_cast<int>(EntriesOf(scenario.ClearObjects).size()));
}

// Gold mining fills the clear lists with gold and monster hunt fills only ClearObjects. Settlement
// points of 40 are stored as 100. The extended goal, with no click, keeps the lists and 700, and
// no goal empties everything. Both melee modes keep goal 4 but clear the gain and lists; the
// teamwork row does so even in beginner mode.
INSTANTIATE_TEST_SUITE_P(
    Goals, GameRulesGoals,
    testing::Values(
        GoalRow{"GoldMining", 2, {kGoldMining}, nullptr, 0, 1, 0, "", "GOLD=0;", "Gold=150; "},
        GoalRow{"MonsterHunt", 2, {kMonsterHunt}, nullptr, 0, 2, 0, "", "MONS=0;", ""},
        GoalRow{"SettlementPointsBelow100", 2, {kSettlement}, "40", 0, 3, 100, "", "", ""},
        GoalRow{"SettlementPoints", 2, {kSettlement}, "2500", 0, 3, 2500, "", "", ""},
        GoalRow{"ExtendedKeepsTheLists", 2, {}, nullptr, 0, 4, 700, "HUT1=2;", "WIPF=3;", ""},
        GoalRow{"NoGoal", 2, {kNoGoal}, nullptr, 0, 0, 0, "", "", ""},
        GoalRow{"MeleeKeepsTheGoal", 2, {kMelee}, nullptr, 1, 4, 0, "", "", ""},
        GoalRow{"MeleeTeamworkKeepsTheGoal", 0, {kMeleeTeamwork}, nullptr, 2, 4, 0, "", "", ""}),
    [](const testing::TestParamInfo<GoalRow>& info) { return std::string(info.param.name); });

TEST_F(GameRulesPageTest, BeginnerSeesNoAccessAndStoresItUnchanged) {
    // Values a beginner cannot see must still be stored exactly as loaded.
    scenario.RoundOptions = 0;
    scenario.Icon = 7;
    scenario.MaxPlayer = 3;
    GameRulesPage& page = Open(0);
    for (int id : {kRoundOptions, kIcon, kMaxPlayer, 1151})
        EXPECT_FALSE(Find(id)->isVisible()) << id;
    page.Store();
    EXPECT_EQ(scenario.RoundOptions, 0);
    EXPECT_EQ(scenario.Icon, 7);
    EXPECT_EQ(scenario.MaxPlayer, 3);

    // The controls appear without a reload, and the icon box shows the loaded 7 as its index.
    page.ApplyUserMode(1);
    for (int id : {kRoundOptions, kIcon, kMaxPlayer, 1151})
        EXPECT_TRUE(Find(id)->isVisible()) << id;
    EXPECT_EQ(Find<QComboBox>(kIcon)->currentIndex(), 7);
}

TEST_F(GameRulesPageTest, AdvancedModeLocksAnExtendedGoal) {
    // With the extended goal loaded, advanced mode disables every goal button and hides the goal
    // lists 1365, 1366, 1400 and 1401.
    Open(1);
    for (int id : kGoalButtons)
        EXPECT_FALSE(Find(id)->isEnabled()) << id;
    for (int id : {1365, 1366, 1400, 1401})
        EXPECT_FALSE(Find(id)->isVisible()) << id;
}

TEST_F(GameRulesPageTest, ProfessionalModeShowsTheListsOfAnExtendedGoal) {
    Open(2);
    for (int id : kGoalButtons)
        EXPECT_TRUE(Find(id)->isEnabled()) << id;
    for (int id : {1365, 1366, 1400, 1401})
        EXPECT_TRUE(Find(id)->isVisible()) << id;
    // The settlement field is on only for its own goal, so it is off while the extended goal is
    // chosen.
    EXPECT_FALSE(Find(kSettlementField)->isEnabled());
    // Another goal hides the lists, the settlement points enable their field, and Tab now stops
    // at the button chosen (the extended goal may be locked later).
    Click(kSettlement);
    EXPECT_FALSE(Find(1365)->isVisible());
    EXPECT_TRUE(Find(kSettlementField)->isEnabled());
    // Only the checked goal button remains a tab stop.
    EXPECT_TRUE(Find(kSettlement)->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(Find(kExtended)->focusPolicy() & Qt::TabFocus);
}

TEST_F(GameRulesPageTest, MeleeDisablesTheGoalAndTheSharedPoints) {
    // The settlement goal is loaded so that its field starts enabled.
    scenario.CooperativeGoal = 3;
    Open(2);
    EXPECT_TRUE(Find(kSharedPoints)->isEnabled());
    EXPECT_TRUE(Find(kSettlementField)->isEnabled());
    Click(kMelee);
    EXPECT_FALSE(Find(kSharedPoints)->isEnabled());
    for (int id : kGoalButtons)
        EXPECT_FALSE(Find(id)->isEnabled()) << id;
    EXPECT_FALSE(Find(kSettlementField)->isEnabled());
    // Back to cooperative, shared points and the settlement field are enabled again, because goal
    // 3 is still chosen.
    Click(kCooperative);
    EXPECT_TRUE(Find(kSharedPoints)->isEnabled());
    EXPECT_TRUE(Find(kSettlementField)->isEnabled());
}

TEST_F(GameRulesPageTest, LoadedMeleeRoundHasTheGoalLocked) {
    // Mode 2 is melee teamwork. Shared points are loaded as 1, yet the switch is disabled.
    scenario.Mode = 2;
    scenario.SharedCooperativePoints = 1;
    Open(2);
    EXPECT_TRUE(Find<QAbstractButton>(kMeleeTeamwork)->isChecked());
    EXPECT_FALSE(Find(kSharedPoints)->isEnabled());
    for (int id : kGoalButtons)
        EXPECT_FALSE(Find(id)->isEnabled()) << id;
    EXPECT_FALSE(Find(1365)->isVisible());
}

struct FieldRow {
    int field;
    const char* typed;
    const char* shown;
};

class GameRulesFields : public GameRulesPageTest, public testing::WithParamInterface<FieldRow> {};

TEST_P(GameRulesFields, LeavingTheFieldClampsIt) {
    // Goal 3 is loaded so that the settlement field is enabled for typing.
    scenario.CooperativeGoal = 3;
    Open(2);
    TypeInto(GetParam().field, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(Find<QAbstractSpinBox>(GetParam().field)->text(),
              QString::fromLatin1(GetParam().shown));
}

// Max players clamps to 1..4 and settlement points to 100..30000. An empty settlement field
// becomes 100.
INSTANTIATE_TEST_SUITE_P(Fields, GameRulesFields,
                         testing::Values(FieldRow{kMaxPlayer, "5", "4"},
                                         FieldRow{kMaxPlayer, "0", "1"},
                                         FieldRow{kSettlementField, "99999", "30000"},
                                         FieldRow{kSettlementField, "", "100"}));

TEST_F(GameRulesPageTest, SwitchesAndChoicesReachTheRound) {
    // These values are set at load, so each click below flips them.
    scenario.Elimination = 0;
    scenario.EnableRemoveFlag = 0;
    scenario.StructSnowIn = 1;
    scenario.SharedCooperativePoints = 1;
    GameRulesPage& page = Open(1);
    // Button 1126 stores Elimination as 2.
    Click(1126);          // "Verlust Flagge"
    Click(1148);          // "Flagge ist abnehmbar"
    Click(1145);          // "Gebäude können einschneien" off
    Click(kSharedPoints); // off
    auto* icon = Find<QComboBox>(kIcon);
    // The icon box holds 43 entries, and the chosen index is stored as Icon.
    ASSERT_EQ(icon->count(), 43);
    icon->setCurrentIndex(30);
    page.Store();
    EXPECT_EQ(scenario.Elimination, 2);
    EXPECT_EQ(scenario.EnableRemoveFlag, 1);
    EXPECT_EQ(scenario.StructSnowIn, 0);
    EXPECT_EQ(scenario.SharedCooperativePoints, 0);
    EXPECT_EQ(scenario.Icon, 30);
}

// The page lives from one edited round to the next: a mode or goal without a button shows none
// checked and is stored as it was.
TEST_F(GameRulesPageTest, LoadShowsTheNextRoundWithUnknownChoices) {
    GameRulesPage& page = Open(2);
    // This click is never stored: the Load below starts anew from the changed round.
    Click(kGoldMining);
    scenario.Mode = 0;
    // Goal 9 and elimination 7 match no button.
    scenario.CooperativeGoal = 9;
    scenario.Elimination = 7;
    page.Load(2);
    for (int id : kGoalButtons)
        EXPECT_FALSE(Find<QAbstractButton>(id)->isChecked()) << id;
    for (int id : {1124, 1125, 1126})
        EXPECT_FALSE(Find<QAbstractButton>(id)->isChecked()) << id;
    page.Store();
    // Because the goal is unknown, Store writes goal, elimination and lists back as loaded and
    // translates nothing.
    EXPECT_EQ(scenario.CooperativeGoal, 9);
    EXPECT_EQ(scenario.Elimination, 7);
    EXPECT_EQ(CreateObjects(), "HUT1=2;");
    EXPECT_EQ(ClearMaterials(), "Erz=20; ");
}

// The page follows the state of its buttons, however it changed: a click, the keyboard, or
// assistive technology that toggles the button (which clicks nothing).
TEST_F(GameRulesPageTest, ExtendedGoalChosenAnyWayShowsItsListsAndIsStoredAlike) {
    scenario.CooperativeGoal = 0;
    // The round every way of choosing starts from.
    const Q7Scenario loaded = scenario;
    using Choose = std::function<void(QAbstractButton*)>;
    // The three ways: a mouse click, the Space key on the focused button, and an accessibility
    // toggle that clicks nothing.
    const std::pair<const char*, Choose> ways[] = {
        {"mouse", [this](QAbstractButton*) { Click(kExtended); }},
        {"keyboard",
         [](QAbstractButton* button) {
             button->setFocus();
             QTest::keyClick(button, Qt::Key_Space);
         }},
        {"assistive technology", ToggleByAssistiveTechnology}};
    std::optional<Q7Scenario> first;
    for (const auto& [way, choose] : ways) {
        SCOPED_TRACE(way);
        // Each way starts from the same round on a newly opened page.
        scenario = loaded;
        GameRulesPage& page = Open(2);
        // The window has to be active before the keyboard way can give the button focus.
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        for (int id : {1365, 1366, 1400, 1401})
            ASSERT_FALSE(Find(id)->isVisible()) << id;
        auto* extended = Find<QAbstractButton>(kExtended);
        choose(extended);
        EXPECT_TRUE(extended->isChecked());
        for (int id : {1365, 1366, 1400, 1401})
            EXPECT_TRUE(Find(id)->isVisible()) << id;
        EXPECT_FALSE(Find(kSettlementField)->isEnabled());
        page.Store();
        EXPECT_EQ(scenario.CooperativeGoal, 4);
        if (!first)
            first = scenario;
        // Every way must store the same round, byte for byte, as the first way did.
        EXPECT_EQ(std::memcmp(&scenario, &*first, sizeof scenario), 0);
    }
}

TEST_F(GameRulesPageTest, PicturesStandAtTheirPlaceholders) {
    Open(2);
    // Each pair is a placeholder id and the image number that must be painted there.
    for (const auto& [placeholder, image] :
         {std::pair{1139, 4}, {1127, 5}, {1132, 2}, {1147, 6}, {1144, 7}, {1151, 8}})
        EXPECT_TRUE(ShowsPictureAt(placeholder, image)) << placeholder;
}

TEST_F(GameRulesPageTest, KeyboardReachesEveryControl) {
    // The goal lists are there for an extended goal only, the settlement field is on for its own
    // goal only.
    const QStringList rules{u"1137"_s, u"1148"_s, u"1150"_s, u"1386"_s, u"1142"_s, u"1143"_s,
                            u"1145"_s, u"1355"_s, u"1360"_s, u"1384"_s, u"1125"_s};
    scenario.CooperativeGoal = 4;
    // The extended goal adds its own button and the two goal lists.
    EXPECT_EQ(TabChain(&Open(2)), rules + QStringList({u"1368"_s, u"1365"_s, u"1366"_s}));
    scenario.CooperativeGoal = 3;
    GameRulesPage& page = Open(2);
    // The settlement goal adds its button and its enabled field.
    EXPECT_EQ(TabChain(&page), rules + QStringList({u"1133"_s, u"1134"_s}));
    // The arrow keys move through a group of radio buttons and choose.
    Find(kCooperative)->setFocus();
    // Down moves the checked radio button from cooperative to melee and disables shared points,
    // just as a click would.
    QTest::keyClick(Find(kCooperative), Qt::Key_Down);
    EXPECT_TRUE(Find<QAbstractButton>(kMelee)->isChecked());
    EXPECT_FALSE(Find(kSharedPoints)->isEnabled());
    EXPECT_EQ(Find(kMaxPlayer)->accessibleName(), u"Max. Spieler"_s);
    EXPECT_EQ(Find(kIcon)->accessibleName(), u"Icon"_s);
    EXPECT_EQ(Find(kSettlementField)->accessibleName(), u"Siedlungspunkte"_s);
}

} // namespace
} // namespace brixo::test

// The equipment page driven through its real controls: one player position or all four, the
// clamped number fields, the question before "Alle", the mirrored lists and the user modes.
#include "EquipmentPage.h"

#include "ConfigKeys.h"
#include "GuiTesting.h"
#include "IdListBox.h"
#include "OptionTesting.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Control ids on the page. kPlayer1 and kPlayer3 are player radio buttons; 1091, between them, is
// player 2. kAll is the button for all four.
constexpr int kCrew = 1083;
constexpr int kWealth = 1106;
constexpr int kStartX = 1096;
constexpr int kStartY = 1098;
constexpr int kPlayer1 = 1090;
constexpr int kPlayer3 = 1092;
constexpr int kAll = 1094;
constexpr int kBuildings = 1075;
constexpr int kBuyable = 1081;
// Number of the question asked before "Alle". It is the question's text and also the key under
// which the question can be switched off.
constexpr int kAllPlayersQuestion = 57409;

// OptionPageTest supplies Open, Find, Click, TypeInto and ShowsPictureAt, along with the scenario,
// questions, chooser and config the tests drive.
class EquipmentPageTest : public OptionPageTest<EquipmentPage> {
protected:
    EquipmentPageTest() {
        // Every player gets the same crew, wealth and buildings but a different start position, so
        // by default the players differ only in position.
        for (int p = 0; p < Q7Scenario::kPlayers; ++p) {
            ScenarioPlayer& player = Player(p);
            player.Brixos = {2, 0, 1, 12};
            player.Wealth = {50, 0, 20, 300};
            player.Position = {10 * p, 20 * p};
            player.Buildings = IdListFromText("HUT1=1;");
        }
    }

    // Indexes the players array with a size_t cast of p.
    ScenarioPlayer& Player(int p) { return scenario.Players[static_cast<size_t>(p)]; }
    bool Checked(int id) { return Find<QAbstractButton>(id)->isChecked(); }
    // Makes the players differ: player p gets p + 1 catapults and its own knowledge.
    void GiveEachPlayerOwnLists() {
        for (int p = 0; p < Q7Scenario::kPlayers; ++p) {
            // Player p gets CATA=p+1, so after a copy the count shows which player was the source.
            Player(p).Vehicles = IdListFromText("CATA=" + std::to_string(p + 1) + ";");
            // Only the third player (index 2) has material, ROCK=4. The others get empty lists.
            Player(p).HomeBaseMaterial = IdListFromText(p == 2 ? "ROCK=4;" : "");
        }
    }
};

TEST_F(EquipmentPageTest, SectionsDifferingOnlyInPositionOpenWithAll) {
    EquipmentPage& page = Open(2);
    EXPECT_TRUE(Checked(kAll));
    // kAllPlayers is the Current() value of the all-players view, apart from the indexes 0..3.
    EXPECT_EQ(page.Current(), EquipmentPage::kAllPlayers);
    // Start positions are edited one player at a time.
    EXPECT_FALSE(Find(kStartX)->isEnabled());
    EXPECT_TRUE(Find(kCrew)->isEnabled());
}

TEST_F(EquipmentPageTest, DifferentSectionsOpenWithPlayer1) {
    // One differing wealth is enough for the page to open on player 1 rather than on all four.
    Player(3).Wealth.Std = 51;
    EquipmentPage& page = Open(2);
    EXPECT_TRUE(Checked(kPlayer1));
    EXPECT_EQ(page.Current(), 0);
    // The field shows player 1's 50, not player 4's 51.
    EXPECT_EQ(Find<QAbstractSpinBox>(kWealth)->text(), u"50"_s);
}

struct NumberRow {
    // typed may be empty. shown is the text expected after leaving the field, and it is also the
    // value expected in the round.
    const char* name;
    int field;
    const char* typed;
    int shown;
};

class EquipmentFields : public EquipmentPageTest, public testing::WithParamInterface<NumberRow> {};

// Player 1's limits count for every player: player 2 is shown, player 1's range clamps.
TEST_P(EquipmentFields, LeavingAFieldClampsAndStores) {
    const NumberRow& row = GetParam();
    // Player 1 caps crew at 12 and holds wealth at 20 or more, while player 2 would allow 40 and
    // 0. The rows expect 12 and 20, so the shown player's own range does not apply.
    Player(0).Brixos = {2, 0, 1, 12};
    Player(1).Brixos = {2, 0, 1, 40};
    Player(1).Wealth = {50, 0, 0, 300};
    EquipmentPage& page = Open(2);
    // Selects player 2 (index 1) with radio button 1091.
    Click(1091);
    TypeInto(row.field, QString::fromLatin1(row.typed));
    EXPECT_EQ(Find<QAbstractSpinBox>(row.field)->text(), QString::number(row.shown));
    page.Store();
    const ScenarioPlayer& player = Player(1);
    // Picks the round field that belongs to the control typed into; any other field is treated as
    // StartY.
    const int stored = row.field == kCrew     ? player.Brixos.Std
                       : row.field == kWealth ? player.Wealth.Std
                       : row.field == kStartX ? player.Position[0]
                                              : player.Position[1];
    EXPECT_EQ(stored, row.shown);
    // The other players keep theirs.
    EXPECT_EQ(Player(0).Brixos.Std, 2);
    // Player 3 (index 2) keeps its start X of 20.
    EXPECT_EQ(Player(2).Position[0], 20);
}

// Start positions clamp to -1..1000. An empty wealth field becomes player 1's minimum of 20.
INSTANTIATE_TEST_SUITE_P(Fields, EquipmentFields,
                         testing::Values(NumberRow{"CrewAboveMax", kCrew, "99999", 12},
                                         NumberRow{"CrewWithinRange", kCrew, "7", 7},
                                         NumberRow{"EmptyWealthIsMin", kWealth, "", 20},
                                         NumberRow{"StartXBelowMinusOne", kStartX, "-5", -1},
                                         NumberRow{"StartXAbove1000", kStartX, "2000", 1000},
                                         NumberRow{"StartY", kStartY, "333", 333}),
                         [](const testing::TestParamInfo<NumberRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(EquipmentPageTest, EverySpinStepIsCommitted) {
    GiveEachPlayerOwnLists();
    // The lists differ, so the page opens on player 1. Beginner mode still shows the crew field.
    EquipmentPage& page = Open(0);
    Find(kCrew)->setFocus();
    // Two steps up from 2 give 4. Store runs without leaving the field, so each step must already
    // have reached the page.
    QTest::keyClick(Find(kCrew), Qt::Key_Up);
    QTest::keyClick(Find(kCrew), Qt::Key_Up);
    page.Store();
    EXPECT_EQ(Player(0).Brixos.Std, 4);
    EXPECT_EQ(Player(1).Brixos.Std, 2);
}

TEST_F(EquipmentPageTest, AllCopiesTheShownPlayerToAllFour) {
    GiveEachPlayerOwnLists();
    EquipmentPage& page = Open(2);
    // Player 3 becomes the source: CATA=3 and ROCK=4.
    Click(kPlayer3);
    TypeInto(kCrew, u"9"_s);
    TypeInto(kWealth, u"120"_s);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(kAll);
    ASSERT_EQ(questions.Count(u"confirmation"_s), 1);
    // The question's text is the bare question number.
    EXPECT_EQ(questions.AskedQuestions().last().text, QString::number(kAllPlayersQuestion));
    EXPECT_TRUE(Checked(kAll));
    page.Store();
    for (int p = 0; p < Q7Scenario::kPlayers; ++p) {
        // All four players receive player 3's lists and the typed crew and wealth.
        EXPECT_EQ(IdListToText(Player(p).Vehicles), "CATA=3;") << p;
        EXPECT_EQ(IdListToText(Player(p).HomeBaseMaterial), "ROCK=4;") << p;
        EXPECT_EQ(Player(p).Brixos.Std, 9) << p;
        EXPECT_EQ(Player(p).Wealth.Std, 120) << p;
        // The start positions stay each player's own.
        EXPECT_EQ(Player(p).Position[0], 10 * p) << p;
    }
}

TEST_F(EquipmentPageTest, CancelledAllChangesNothing) {
    GiveEachPlayerOwnLists();
    EquipmentPage& page = Open(2);
    Click(kPlayer3);
    // Snapshot of all players, taken after the switch to player 3, which changes no data.
    const auto before = scenario.Players;
    questions.Queue(ConfirmationReply{Answer::Cancel, false});
    Click(kAll);
    EXPECT_EQ(questions.Count(u"confirmation"_s), 1);
    // After Cancel the radio selection returns to player 3 and the view stays on index 2.
    EXPECT_TRUE(Checked(kPlayer3));
    EXPECT_FALSE(Checked(kAll));
    EXPECT_EQ(page.Current(), 2);
    page.Store();
    for (int p = 0; p < Q7Scenario::kPlayers; ++p)
        EXPECT_TRUE(PlayerEquipmentEqual(Player(p), before[static_cast<size_t>(p)]) &&
                    Player(p).Position == before[static_cast<size_t>(p)].Position)
            << p;
}

TEST_F(EquipmentPageTest, SwitchedOffQuestionCountsAsOk) {
    GiveEachPlayerOwnLists();
    // Writing 0 under the question's key switches the question off. Clicking All then asks nothing
    // and acts as if OK had been answered.
    config::Write(config, config::showdlgs::ShowMessage(kAllPlayersQuestion), 0);
    EquipmentPage& page = Open(2);
    Click(kAll);
    EXPECT_EQ(questions.Count(u"confirmation"_s), 0);
    EXPECT_EQ(page.Current(), EquipmentPage::kAllPlayers);
    // The page opened on player 1 because the lists differ, so player 4 already has player 1's
    // CATA=1, with no Store call.
    EXPECT_EQ(IdListToText(Player(3).Vehicles), "CATA=1;");
}

TEST_F(EquipmentPageTest, WithAllAnAddedObjectGoesToAllFour) {
    Open(2);
    ASSERT_TRUE(Checked(kAll));
    // Answers the coming Insert on the buyable list. With All checked, the entry reaches all four
    // players at once.
    chooser.Queue(IdListFromText("ROCK=1;"));
    IdListBox* buyable = Find<IdListBox>(kBuyable);
    buyable->setFocus();
    QTest::keyClick(buyable, Qt::Key_Insert);
    for (int p = 0; p < Q7Scenario::kPlayers; ++p)
        EXPECT_EQ(IdListToText(Player(p).HomeBaseMaterial), "ROCK=1;") << p;
    // One player shown: an edit stays with that player.
    Click(kPlayer3);
    chooser.Queue(IdListFromText("HUT1=1;"));
    IdListBox* buildings = Find<IdListBox>(kBuildings);
    buildings->setFocus();
    QTest::keyClick(buildings, Qt::Key_Insert);
    // Adding HUT1 to player 3's HUT1=1 raises the count to 2 rather than adding a second entry.
    // Player 1 keeps its 1.
    EXPECT_EQ(IdListToText(Player(2).Buildings), "HUT1=2;");
    EXPECT_EQ(IdListToText(Player(0).Buildings), "HUT1=1;");
}

TEST_F(EquipmentPageTest, WithAllANumberGoesToAllFour) {
    EquipmentPage& page = Open(2);
    ASSERT_TRUE(Checked(kAll));
    TypeInto(kWealth, u"275"_s);
    // Typed and stored without leaving the field.
    Find(kCrew)->setFocus();
    // Ctrl+A selects the crew text so that typing 6 replaces it. Store then runs while the field
    // still has focus.
    QTest::keyClick(Find(kCrew), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Find(kCrew), u"6"_s);
    page.Store();
    for (int p = 0; p < Q7Scenario::kPlayers; ++p) {
        EXPECT_EQ(Player(p).Brixos.Std, 6) << p;
        EXPECT_EQ(Player(p).Wealth.Std, 275) << p;
        // Copying the numbers leaves each player's own start Y alone.
        EXPECT_EQ(Player(p).Position[1], 20 * p) << p;
    }
}

// The page lives from one edited round to the next: each load starts anew.
TEST_F(EquipmentPageTest, LoadShowsTheNextRoundFromPlayer1) {
    GiveEachPlayerOwnLists();
    EquipmentPage& page = Open(2);
    Click(kPlayer3);
    TypeInto(kCrew, u"8"_s);
    // Default() replaces the round, and the 8 typed for player 3 is not kept. A different crew for
    // player 2 then makes the load open on player 1.
    scenario.Default();
    Player(1).Brixos.Std = 5;
    page.Load(2);
    EXPECT_TRUE(Checked(kPlayer1));
    EXPECT_EQ(page.Current(), 0);
    // 1 is player 1's crew after Default().
    EXPECT_EQ(Find<QAbstractSpinBox>(kCrew)->text(), u"1"_s);
    // The vehicles list box points straight at player 1's list in the round. This is how list
    // edits reach the round without Store.
    EXPECT_EQ(Find<IdListBox>(1104)->List(), &Player(0).Vehicles);
    page.Store();
    // Player 3 gets Default's crew back, not the 8 typed before the load.
    EXPECT_EQ(Player(2).Brixos.Std, 1);
    EXPECT_EQ(Player(1).Brixos.Std, 5);
}

TEST_F(EquipmentPageTest, BeginnerSeesCrewWealthBuildingsAndVehicles) {
    EquipmentPage& page = Open(0);
    // 1084 and 1107 are the picture places beside crew and wealth.
    for (int id : {kCrew, kWealth, kBuildings, 1104, 1074, 1103, 1084, 1107})
        EXPECT_TRUE(Find(id)->isVisible()) << id;
    for (int id : {1088, 1078, kBuyable, 1101, 1087, 1077, 1080, 1100, kStartX, kStartY})
        EXPECT_FALSE(Find(id)->isVisible()) << id;
    page.ApplyUserMode(1);
    EXPECT_TRUE(Find(1088)->isVisible());
    EXPECT_FALSE(Find(kStartX)->isVisible());
    page.ApplyUserMode(2);
    EXPECT_TRUE(Find(kStartX)->isVisible());
}

TEST_F(EquipmentPageTest, PicturesStandBesideCrewAndWealth) {
    Open(2);
    // Place 1084 shows image 1 and place 1107 shows image 2.
    EXPECT_TRUE(ShowsPictureAt(1084, 1));
    EXPECT_TRUE(ShowsPictureAt(1107, 2));
}

TEST_F(EquipmentPageTest, KeyboardReachesEveryControl) {
    GiveEachPlayerOwnLists();
    EquipmentPage& page = Open(2);
    // The radio group is one tab stop, the checked player 1090. In a single-player view the start
    // fields are enabled and so are in the chain.
    EXPECT_EQ(TabChain(&page),
              (QStringList{u"1090"_s, u"1083"_s, u"1106"_s, u"1096"_s, u"1098"_s, u"1075"_s,
                           u"1104"_s, u"1088"_s, u"1078"_s, u"1081"_s, u"1101"_s}));
    // The arrow keys choose another player.
    Find(kPlayer1)->setFocus();
    // The right arrow moves the radio selection to player 2 and switches the view to index 1.
    QTest::keyClick(Find(kPlayer1), Qt::Key_Right);
    EXPECT_EQ(page.Current(), 1);
    EXPECT_EQ(Find(kCrew)->accessibleName(), u"Crew"_s);
    EXPECT_EQ(Find(kWealth)->accessibleName(), u"Vermögen"_s);
}

} // namespace
} // namespace brixo::test

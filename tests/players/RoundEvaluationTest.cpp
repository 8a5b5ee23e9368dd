// The round evaluation driven through its real dialogs: the results shown, promotions by one rank
// at most, new rank names asked once, comments, and a whole round of the engine stand-in.
#include "RoundEvaluation.h"

#include "PlayerServices.h"
#include "PlayerTesting.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "ToolRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

void TypeAndAccept(QDialog* dialog, const char* field, const QString& text) {
    dialog->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(text);
    dialog->accept();
}

class RoundEvaluationTest : public ::testing::Test {
protected:
    PlayerServices Services() {
        return {{world.store, questions, look, 0, false, [](int) { return QString(); }},
                roster,
                world.Context(),
                false};
    }
    // Loads the players' files and lets all of them take part.
    void LoadParticipants() {
        roster.LoadAllPlayers(world.PlayerFolder());
        for (int i = 0; i < roster.Count(); ++i)
            roster.Entry(i).participating = 1;
    }
    // The roster indices of the participants, as the engine is given them.
    std::vector<int> Participants() const {
        std::vector<int> players;
        for (int i = 0; i < roster.Count(); ++i)
            if (roster.Entry(i).participating)
                players.push_back(i);
        return players;
    }
    void Evaluate() { Evaluate(Participants()); }
    void Evaluate(const std::vector<int>& players) {
        PlayerServices services = Services();
        EvaluateRound(services, world.playerRanks, players, nullptr,
                      {nullptr, [this] { ++refills; }});
    }
    int IndexOf(const std::string& name) const {
        for (int i = 0; i < roster.Count(); ++i)
            if (roster.Entry(i).Name() == name)
                return i;
        return -1;
    }
    PlayerEntry Reloaded(const std::string& file) {
        PlayerEntry entry;
        entry.path = QString::fromStdString(world.PlayerPath(file));
        EXPECT_TRUE(entry.LoadPlayerFile());
        return entry;
    }

    PlayerWorld world;
    PlayerRoster roster;
    ScriptedUserQuestions questions;
    Skin look;
    int refills = 0;
};

TEST_F(RoundEvaluationTest, PromotesAtExactPointsByOneRankAtMost) {
    const int forRank3 = world.playerRanks.RequiredForRank(3);
    const int forRank5 = world.playerRanks.RequiredForRank(5);
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Exact.q7p"), {"Exact", forRank3, {}, 2},
                                world.playerRanks));
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Short.q7p"), {"Short", forRank3 - 1, {}, 2},
                                world.playerRanks));
    ASSERT_TRUE(
        WriteTestPlayer(world.PlayerPath("Far.q7p"), {"Far", forRank5, {}, 2}, world.playerRanks));
    LoadParticipants();
    QStringList promotionTexts;
    DialogAnswers answers({{u"dlg146"_s, [&](QDialog* dialog) {
                                promotionTexts.append(
                                    dialog->findChild<QLabel*>(u"1314"_s)->text());
                                TypeAndAccept(dialog, "1312", u"Gut gemacht"_s);
                            }}});
    Evaluate();

    EXPECT_EQ(answers.seen, (QStringList{u"dlg152"_s, u"dlg146"_s, u"dlg146"_s}));
    EXPECT_EQ(Reloaded("Exact.q7p").info.Rank, 3);
    EXPECT_EQ(Reloaded("Short.q7p").info.Rank, 2);
    EXPECT_EQ(Reloaded("Far.q7p").info.Rank, 3);
    EXPECT_EQ(FieldText(Reloaded("Exact.q7p").info.Comment), "Gut gemacht");
    EXPECT_EQ(FieldText(Reloaded("Exact.q7p").info.RankName), "Geselle");
    EXPECT_TRUE(
        promotionTexts.contains(u"Exact wird zum Geselle befördert. Herzlichen Glückwunsch!"_s));
    EXPECT_EQ(refills, 1);

    // The next round promotes again: only the player still short of his points' rank.
    promotionTexts.clear();
    Evaluate();
    EXPECT_EQ(answers.seen,
              (QStringList{u"dlg152"_s, u"dlg146"_s, u"dlg146"_s, u"dlg152"_s, u"dlg146"_s}));
    EXPECT_EQ(promotionTexts, QStringList{u"Far wird zum Buerger befördert. Herzlichen "
                                          u"Glückwunsch!"_s});
    EXPECT_EQ(Reloaded("Exact.q7p").info.Rank, 3);
    EXPECT_EQ(Reloaded("Short.q7p").info.Rank, 2);
    EXPECT_EQ(Reloaded("Far.q7p").info.Rank, 4);
}

TEST_F(RoundEvaluationTest, OnlyThePlayersTheEngineWasGivenAreReloadedAndPromoted) {
    const int forRank3 = world.playerRanks.RequiredForRank(3);
    for (const char* name : {"Given", "Aside"})
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(std::string(name) + ".q7p"),
                                    {name, forRank3, {}, 2}, world.playerRanks));
    LoadParticipants();
    // The file of the player left out changes meanwhile; it was no part of the round.
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("Aside.q7p"), {"Aside", forRank3, {}, 2, "Neu"},
                                world.playerRanks));
    QString firstSlot;
    std::vector<bool> slotsUsed;
    DialogAnswers answers(
        {{u"dlg152"_s,
          [&](QDialog* dialog) {
              firstSlot = dialog->findChild<QLabel*>(u"1112"_s)->text();
              for (const char* id : {"1110", "1113", "1116", "1119"})
                  slotsUsed.push_back(
                      dialog->findChild<QAbstractButton*>(QString::fromLatin1(id))->isEnabled());
              dialog->accept();
          }},
         {u"dlg146"_s, [](QDialog* d) { TypeAndAccept(d, "1312", u"Ja"_s); }}});
    Evaluate({IndexOf("Given")});

    EXPECT_TRUE(firstSlot.contains(u"\nGiven\n"_s)) << firstSlot.toStdString();
    EXPECT_EQ(slotsUsed, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(answers.seen.count(u"dlg146"_s), 1);
    EXPECT_EQ(Reloaded("Given.q7p").info.Rank, 3);
    const PlayerEntry aside = Reloaded("Aside.q7p");
    EXPECT_EQ(aside.info.Rank, 2);
    EXPECT_EQ(FieldText(aside.info.Comment), "Neu");
    EXPECT_EQ(FieldText(roster.Entry(IndexOf("Aside")).info.Comment), "");
}

TEST_F(RoundEvaluationTest, NewRankIsNamedOnceAndEmptyAnswersGiveDefaults) {
    // The fourteen names cover ranks 0 to 13: rank 14 has no name yet.
    const int forRank14 = world.playerRanks.RequiredForRank(14);
    ASSERT_FALSE(world.playerRanks.GetRankName(14));
    for (const char* name : {"Erste", "Zweite"})
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(std::string(name) + ".q7p"),
                                    {name, forRank14, {}, 13}, world.playerRanks));
    LoadParticipants();
    DialogAnswers answers({{u"dlg137"_s, [](QDialog* d) { TypeAndAccept(d, "1202", {}); }},
                           {u"dlg146"_s, [](QDialog* d) { TypeAndAccept(d, "1312", {}); }}});
    Evaluate();

    EXPECT_EQ(answers.seen.count(u"dlg137"_s), 1);
    EXPECT_EQ(world.playerRanks.GetRankName(14), "Neuer Rang");
    for (const char* file : {"Erste.q7p", "Zweite.q7p"}) {
        const PlayerEntry player = Reloaded(file);
        EXPECT_EQ(player.info.Rank, 14);
        EXPECT_EQ(FieldText(player.info.RankName), "Neuer Rang");
        EXPECT_EQ(FieldText(player.info.Comment), "");
    }
}

TEST_F(RoundEvaluationTest, ShowsResultsOfTheParticipantsCutToFifteenCharacters) {
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("a.q7p"), {"Abcdefghijklmnopqrstuvwxy"},
                                world.playerRanks));
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("b.q7p"), {"Bert"}, world.playerRanks));
    LoadParticipants();
    PlayerEntry& first = roster.Entry(0);
    SetFieldText(first.info.LastRoundTitle, "Duell im Tal");
    first.info.LastRoundDuration = 3725;
    first.info.LastRoundValue = 12;
    first.info.LastRoundBonus = 3;
    first.info.LastRoundLevel = 75;
    first.info.LastRoundPoints = 15;
    SetFieldText(first.info.RankName, "Rangname ueber fuenfzehn");
    ASSERT_TRUE(first.SavePlayerFile({}, "Test"));

    std::map<QString, QString> texts;
    std::vector<bool> enabled;
    QStringList buttonDescriptions;
    std::vector<bool> portraitShown;
    DialogAnswers answers(
        {{u"dlg152"_s, [&](QDialog* dialog) {
              for (const char* id : {"1123", "1122", "1112", "1115", "1118"})
                  texts[QString::fromLatin1(id)] =
                      dialog->findChild<QLabel*>(QString::fromLatin1(id))->text();
              for (const char* id : {"1110", "1113", "1116", "1119"}) {
                  const auto* button = dialog->findChild<QAbstractButton*>(QString::fromLatin1(id));
                  enabled.push_back(button->isEnabled());
                  buttonDescriptions.append(button->accessibleDescription());
              }
              for (const char* id : {"1111", "1114", "1117", "1120"})
                  portraitShown.push_back(
                      !dialog->findChild<QLabel*>(QString::fromLatin1(id))->isHidden());
              dialog->accept();
          }}});
    Evaluate();

    EXPECT_EQ(texts[u"1123"_s], u"Runde: Duell im Tal"_s);
    EXPECT_EQ(texts[u"1122"_s], u"Dauer: 01:02:05"_s);
    EXPECT_EQ(
        texts[u"1112"_s],
        u"Rangname ueber \nAbcdefghijklmno\n\nWert: 12\nBonus: 3\nLevel: 75%\n\nPunkte: 15"_s);
    EXPECT_TRUE(texts[u"1115"_s].contains(u"\nBert\n"_s));
    EXPECT_EQ(texts[u"1118"_s], QString());
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(buttonDescriptions, (QStringList{u"Abcdefghijklmno"_s, u"Bert"_s, {}, {}}));
    EXPECT_EQ(portraitShown, (std::vector<bool>{true, true, false, false}));
}

TEST_F(RoundEvaluationTest, SlotButtonOpensThePropertiesOfItsPlayer) {
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("a.q7p"), {"Anna"}, world.playerRanks));
    ASSERT_TRUE(WriteTestPlayer(world.PlayerPath("b.q7p"), {"Bert"}, world.playerRanks));
    LoadParticipants();
    std::vector<int> opened;
    DialogAnswers answers({{u"dlg152"_s, [&](QDialog* dialog) {
                                dialog->findChild<QAbstractButton*>(u"1113"_s)->click();
                                dialog->accept();
                            }}});
    PlayerServices services = Services();
    EvaluateRound(services, world.playerRanks, Participants(), nullptr,
                  {[&](int index, QWidget* parent) {
                       EXPECT_NE(parent, nullptr);
                       opened.push_back(index);
                   },
                   nullptr});
    EXPECT_EQ(opened, std::vector<int>{1});
}

TEST_F(RoundEvaluationTest, RoundOfTheEngineIsShownAndPromotesItsPlayer) {
    const std::string game = GAME_DIR;
    for (const char* file : {"Zavize.q7p", "Kunibert.q7p"})
        writeFile(world.PlayerPath(file), readFile(game + file));
    // Zavize has exactly the points of the next rank before the round; a round adds points.
    {
        roster.LoadAllPlayers(world.PlayerFolder());
        for (int i = 0; i < roster.Count(); ++i) {
            PlayerEntry& entry = roster.Entry(i);
            if (entry.Name() == "Zavize") {
                entry.info.Points = world.playerRanks.RequiredForRank(entry.info.Rank + 1);
                ASSERT_TRUE(entry.SavePlayerFile({}, "Test"));
            }
        }
    }
    const int rankBefore = Reloaded("Zavize.q7p").info.Rank;
    writeFile(world.dir.path("Brixo 4.ini"), "[%General]\nLogPath=" + world.dir.root() + "\n");
    setenv("BRIXO_SETTINGS_FILE", world.dir.path("Brixo 4.ini").c_str(), 1);
    const ToolRun run = RunTool(
        ENGINE_PATH, game,
        {"Duell im Tal.q7s", world.PlayerPath("Zavize.q7p"), world.PlayerPath("Kunibert.q7p")});
    unsetenv("BRIXO_SETTINGS_FILE");
    ASSERT_EQ(run.exitCode, 2) << run.out << run.err;

    LoadParticipants();
    QString shownTitle;
    DialogAnswers answers(
        {{u"dlg152"_s,
          [&](QDialog* dialog) {
              shownTitle = dialog->findChild<QLabel*>(u"1123"_s)->text();
              dialog->accept();
          }},
         {u"dlg146"_s, [](QDialog* d) { TypeAndAccept(d, "1312", u"Aufgestiegen"_s); }}});
    Evaluate();

    EXPECT_EQ(shownTitle.left(7), u"Runde: "_s);
    EXPECT_GT(shownTitle.size(), 7);
    const PlayerEntry zavize = Reloaded("Zavize.q7p");
    EXPECT_EQ(zavize.info.Rank, rankBefore + 1);
    EXPECT_EQ(FieldText(zavize.info.Comment), "Aufgestiegen");
    EXPECT_GT(zavize.info.RoundsPlayed, 0);
    EXPECT_TRUE(answers.seen.contains(u"dlg146"_s));
}

} // namespace
} // namespace brixo::test

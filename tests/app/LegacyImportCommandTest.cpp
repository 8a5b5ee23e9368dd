// The main window's command that imports Brixo 3 players: the open dialog, the overwrite
// question, the failure message and the signal after which the players are loaded again.
#include "AppTesting.h"
#include "GroupBytes.h"
#include "LegacyBytes.h"
#include "MainWindow.h"
#include "PlayerListPage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QSignalSpy>
#include <filesystem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The app is started without copying the demo game, and the window is created but not shown. A spy
// counts the resets of the player list's model, one for each reload of the players.
class LegacyImportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        // Each reload of the players refills the player list.
        spy = std::make_unique<QSignalSpy>(
            window->PlayerPage().findChild<QAbstractItemView*>()->model(),
            &QAbstractItemModel::modelReset);
        // Only the command's own questions count.
        asked = harness.questions.AskedQuestions().size();
    }

    QString WriteDataFile(const LegacyDataBytes& data) {
        QDir().mkpath(harness.Path("brixo3"));
        const QString path = harness.Path("brixo3/Brixo.dat");
        // `data.file()` supplies the bytes of the whole data file, always named Brixo.dat to match
        // the open filter.
        writeFile(path.toStdString(), data.file());
        return path;
    }
    std::string PlayerFile(const char* name) const {
        // The name is used as written. The tests pass the capitalized form they expect the import
        // to produce, e.g. "zweite" becomes "Zweite".
        return (harness.app->Paths().player + QString::fromUtf8(name) + u".q7p"_s).toStdString();
    }
    // Triggering the action runs the command the way the menu does.
    void RunCommand() { window->findChild<QAction*>(u"32774"_s)->trigger(); }
    QList<ScriptedUserQuestions::Asked> Asked() const {
        return harness.questions.AskedQuestions().mid(asked);
    }

    // Only the name is set; every other field keeps its default.
    static LegacyPlayerBytes Player(std::string name) {
        LegacyPlayerBytes player;
        player.name = std::move(name);
        return player;
    }

    AppHarness harness;
    MainWindow* window = nullptr;
    std::unique_ptr<QSignalSpy> spy;
    qsizetype asked = 0;
};

TEST_F(LegacyImportCommandTest, CancelledFileDialogDoesNothing) {
    // No answer is queued for the open question, so the file dialog counts as cancelled and the
    // command ends there.
    RunCommand();
    ASSERT_EQ(Asked().size(), 1);
    EXPECT_EQ(Asked()[0].kind, u"open"_s);
    EXPECT_EQ(Asked()[0].text, u"Brixo 3 Spieldaten (Brixo.dat)|Brixo.dat||"_s);
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(LegacyImportCommandTest, ImportedPlayersAreLoadedIntoTheList) {
    LegacyDataBytes data;
    data.players = {Player("m\x81ller-hans"), Player("zweite")};
    harness.questions.Queue(WriteDataFile(data));
    RunCommand();
    // The single question is the open dialog; a successful import reloads the players exactly
    // once.
    EXPECT_EQ(Asked().size(), 1); // the file only: no question, no message
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(harness.app->Roster().Count(), 2);
    // An empty error from decodeGroupFile means the file was written and decodes.
    EXPECT_EQ(decodeGroupFile(PlayerFile("Müller-Hans")).error, "");
    EXPECT_EQ(decodeGroupFile(PlayerFile("Zweite")).error, "");
}

TEST_F(LegacyImportCommandTest, OverwriteQuestionNamesThePlayer) {
    writeFile(PlayerFile("Hans"), "old");
    writeFile(PlayerFile("Otto"), "old");
    LegacyDataBytes data;
    data.players = {Player("hans"), Player("otto")};
    harness.questions.Queue(WriteDataFile(data));
    // Answers are used in order: No to overwriting Hans, then Yes to Otto.
    harness.questions.Queue(Answer::No);
    harness.questions.Queue(Answer::Yes);
    RunCommand();
    // The roster is loaded again at once, and the kept old file is named as invalid.
    ASSERT_EQ(Asked().size(), 4);
    EXPECT_EQ(Asked()[1].kind, u"message"_s);
    EXPECT_EQ(Asked()[1].text, u"Soll Spieler Hans überschrieben werden?"_s);
    EXPECT_EQ(Asked()[2].text, u"Soll Spieler Otto überschrieben werden?"_s);
    EXPECT_EQ(Asked()[3].text,
              u"Folgende ungültige Spieler wurden nicht geladen:\n\"Hans.q7p\". "_s);
    // The answer No left Hans's file untouched, which is why the reload reports it as invalid.
    EXPECT_EQ(readFile(PlayerFile("Hans")), toBytes("old"));
    EXPECT_EQ(decodeGroupFile(PlayerFile("Otto")).error, "");
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(LegacyImportCommandTest, NothingImportedWhenEveryAnswerIsNo) {
    writeFile(PlayerFile("Hans"), "old");
    LegacyDataBytes data;
    data.players = {Player("hans")};
    harness.questions.Queue(WriteDataFile(data));
    harness.questions.Queue(Answer::No);
    RunCommand();
    // The questions are the open dialog and the one overwrite question. Since nothing was written,
    // no reload happens.
    EXPECT_EQ(Asked().size(), 2);
    EXPECT_EQ(spy->count(), 0);
}

TEST_F(LegacyImportCommandTest, FailuresAreShownWithTheirPlayers) {
    // A file that is no Brixo 3 data file.
    LegacyDataBytes wrong;
    // Only the version byte differs from a default LegacyDataBytes.
    wrong.version = '6';
    harness.questions.Queue(WriteDataFile(wrong));
    RunCommand();
    ASSERT_EQ(Asked().size(), 2);
    EXPECT_EQ(Asked()[1].kind, u"message"_s);
    EXPECT_EQ(Asked()[1].text, u"Beim Import der Brixo 3 Spielerdaten sind Fehler aufgetreten."_s);
    EXPECT_EQ(spy->count(), 0);

    // A player whose file cannot be written is named; the others are imported.
    std::filesystem::create_directories(PlayerFile("Otto"));
    LegacyDataBytes data;
    data.players = {Player("otto"), Player("anna")};
    harness.questions.Queue(WriteDataFile(data));
    // The existing path triggers the overwrite question for Otto, and Yes lets the import try to
    // write.
    harness.questions.Queue(Answer::Yes);
    RunCommand();
    // The count runs on from the first run's 2: open, overwrite, failure message and
    // invalid-player message make 6, so the new messages are at indices 4 and 5.
    ASSERT_EQ(Asked().size(), 6);
    EXPECT_EQ(Asked()[4].text,
              u"Beim Import der Brixo 3 Spielerdaten sind Fehler aufgetreten.\n\"Otto\"."_s);
    EXPECT_EQ(Asked()[5].text,
              u"Folgende ungültige Spieler wurden nicht geladen:\n\"Otto.q7p\". "_s);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(decodeGroupFile(PlayerFile("Anna")).error, "");
}

} // namespace
} // namespace brixo::test

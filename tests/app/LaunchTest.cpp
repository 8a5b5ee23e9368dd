// A round from the running program through the real widgets and the real engine stand-in: a demo
// round with two participants is started, the evaluation shows the results and the player files
// hold them; a broken round shows its log; a recorded round joins the round tree.
#include "AppTesting.h"
#include "MainWindow.h"
#include "PathUtil.h"
#include "PlayerListPage.h"
#include "QtTestSupport.h"
#include "RoundSelectionPage.h"
#include "StringTable.h"
#include "WelcomeDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Each test starts from a fresh copy of the demo game, with the welcome dialog skipped, the app
// started and the main window shown. The helpers reach controls only through their object names
// and mouse clicks, so a test goes the same way a user would.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp stops gtest from running the test body, so no test runs
        // without the copied demo game.
        ASSERT_TRUE(harness.CopyDemoGame());
        // The engine reads the log folder from the frontend's settings file.
        qputenv("BRIXO_SETTINGS_FILE", harness.SettingsFile().toUtf8());
        // Each test starts with the variable unset. The tests that set it ("0" for a failing run,
        // "1" for the modal run) depend on that, and TearDown clears it again so the value cannot
        // carry into the next test in the same process.
        qunsetenv("BRIXO_ENGINE_EXIT");
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        window->show();
    }
    void TearDown() override { qunsetenv("BRIXO_ENGINE_EXIT"); }

    // Controls are named by their numeric id as decimal text. findChild returns null when `parent`
    // holds no such button.
    QPushButton* Button(QWidget* parent, int id) const {
        return parent->findChild<QPushButton*>(QString::number(id));
    }
    // Makes exactly `names` the participants with the list page's row clicks and its button.
    void ChooseParticipants(const QStringList& names) {
        auto* list = window->PlayerPage().findChild<QTableView*>(u"PlayerList"_s);
        PlayerRoster& roster = harness.app->Roster();
        // A row whose participating state already matches membership in `names` is left alone. Any
        // other row is clicked and then toggled with the page's button. Example: with names
        // {Zavize}, a non-participating Zavize row and a participating Kunibert row are both
        // clicked.
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex cell = list->model()->index(row, 0);
            const QString name = cell.data().toString();
            // The roster entry is found by name rather than by row number, so the check holds
            // whatever order the list shows its rows in.
            const int index = RosterIndex(name);
            // Any non-zero participating value counts as taking part.
            if (names.contains(name) == (roster.Entry(index).participating != 0))
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(cell).center());
            QTest::mouseClick(Button(&window->PlayerPage(), 1286), Qt::LeftButton);
        }
        // A name in `names` that the list does not show can never be added, so the count check
        // fails here.
        ASSERT_EQ(roster.ParticipantCount(), names.size());
    }
    // This is a linear search by exact name. It returns -1 when no entry has that name.
    int RosterIndex(const QString& name) const {
        PlayerRoster& roster = harness.app->Roster();
        for (int i = 0; i < roster.Count(); ++i)
            if (QString::fromStdString(roster.Entry(i).Name()) == name)
                return i;
        return -1;
    }
    // The search goes down the whole round tree from its first item, with no limit on hits (-1).
    // It matches the exact display text, so the number of matches tells how many rounds carry a
    // title.
    QModelIndexList TreeItems(const QString& text) const {
        auto* tree = window->RoundPage().findChild<QTreeView*>(u"1330"_s);
        return tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, -1,
                                    Qt::MatchExactly | Qt::MatchRecursive);
    }
    // Goes to the round page and selects `title`.
    void SelectRound(const QString& title) {
        // The state is checked because the same button leads to the round options when it is
        // clicked from the round page, as the options tests show.
        QTest::mouseClick(Button(window, 1197), Qt::LeftButton);
        ASSERT_EQ(window->State(), MainWindow::PageState::Rounds);
        const QModelIndexList found = TreeItems(title);
        ASSERT_FALSE(found.isEmpty());
        // Setting the current index selects the round the way a click would. Button 1200, which
        // the tests use to start a round, must then be enabled.
        window->RoundPage().findChild<QTreeView*>(u"1330"_s)->setCurrentIndex(found.front());
        ASSERT_TRUE(Button(window, 1200)->isEnabled());
    }
    // The player file is read fresh from the game folder rather than taken from the roster, so the
    // result is what the engine wrote. The function returns -1 when the file cannot be loaded,
    // which makes every "+ 1" comparison fail.
    int RoundsPlayed(const QString& name) const {
        PlayerEntry entry;
        entry.path = harness.environment.gamePath + name + u".q7p"_s;
        return entry.LoadPlayerFile() ? entry.info.RoundsPlayed : -1;
    }

    AppHarness harness;
    MainWindow* window = nullptr;
};

TEST_F(LaunchTest, DemoRoundIsPlayedAndEvaluated) {
    ChooseParticipants({u"Zavize"_s, u"Kunibert"_s});
    SelectRound(u"Duell im Tal"_s);
    // The counts are taken before the start, so a single round must add exactly 1 to each of them.
    const int zavize = RoundsPlayed(u"Zavize"_s);
    const int kunibert = RoundsPlayed(u"Kunibert"_s);
    QString evaluatedTitle;
    // The handler reads the title label and accepts the dialog. Without the accept the start click
    // would not return.
    DialogAnswers answers({{u"dlg152"_s, [&](QDialog* dialog) {
                                evaluatedTitle = dialog->findChild<QLabel*>(u"1123"_s)->text();
                                dialog->accept();
                            }}});
    QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    // The names of all dialogs seen are printed when the check fails.
    ASSERT_TRUE(answers.seen.contains(u"dlg152"_s)) << answers.seen.join(u' ').toStdString();
    // No log dialog may appear, since that dialog marks a failed run in the other tests.
    EXPECT_FALSE(answers.seen.contains(u"dlg135"_s));
    EXPECT_TRUE(evaluatedTitle.contains(u"Duell im Tal"_s)) << evaluatedTitle.toStdString();
    EXPECT_EQ(RoundsPlayed(u"Zavize"_s), zavize + 1);
    EXPECT_EQ(RoundsPlayed(u"Kunibert"_s), kunibert + 1);
    // The roster holds what the engine wrote.
    EXPECT_EQ(harness.app->Roster().Entry(RosterIndex(u"Zavize"_s)).info.RoundsPlayed, zavize + 1);
    // Not a single message went through the scripted questions.
    EXPECT_EQ(harness.questions.Count(u"message"_s), 0);
}

TEST_F(LaunchTest, BrokenRoundShowsItsLog) {
    ChooseParticipants({u"Zavize"_s, u"Kunibert"_s});
    SelectRound(u"Duell im Tal"_s);
    // The variable is set after the round is selected and before the start click, so only the
    // engine run sees it.
    qputenv("BRIXO_ENGINE_EXIT", "0");
    QString log;
    DialogAnswers answers({{u"dlg135"_s, [&](QDialog* dialog) {
                                log = dialog->findChild<QPlainTextEdit*>(u"1163"_s)->toPlainText();
                                // The log dialog has to be closed here, or the start click would
                                // stay inside its modal loop.
                                Button(dialog, 1)->click();
                            }}});
    QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
    // An exact comparison: the log dialog is the only dialog, so no evaluation followed the failed
    // run.
    EXPECT_EQ(answers.seen, QStringList{u"dlg135"_s});
    // The log names a participant's player file, which ties it to this round.
    EXPECT_TRUE(log.contains(u"Zavize.q7p"_s)) << log.toStdString();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(LaunchTest, RecordedRoundAppearsInTheTree) {
    ChooseParticipants({u"Zavize"_s, u"Kunibert"_s});
    SelectRound(u"Duell im Tal"_s);
    ASSERT_EQ(TreeItems(u"Duell im Tal"_s).size(), 1);
    window->findChild<QCheckBox*>(u"1198"_s)->setChecked(true);
    const QString record = harness.environment.gamePath + u"Mein Duell"_s;
    // The queued path has no extension; the recording is then expected at that path plus ".q7s".
    harness.questions.Queue(record);
    DialogAnswers answers({});
    QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(record + u".q7s"_s));
    EXPECT_EQ(TreeItems(u"Duell im Tal"_s).size(), 2);
}

TEST_F(LaunchTest, MainWindowStaysModalAcrossTheEngineRun) {
    ChooseParticipants({u"Zavize"_s, u"Kunibert"_s});
    SelectRound(u"Duell im Tal"_s);
    qputenv("BRIXO_ENGINE_EXIT", "1");
    bool closedByTest = false;
    // The handler runs once the window's own exec loop is modal, so the start click happens the
    // way it does in the program.
    WhenModalOpens([&](QWidget*) {
        QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
        // Only this closes the window: putting it out of sight for the engine must not have
        // ended the program's main loop.
        QTimer::singleShot(0, window, [&] {
            closedByTest = window->isVisible();
            window->reject();
        });
    });
    // The program runs the main window modally, as here.
    window->hide();
    // If the engine run ended this loop early, the queued check never runs and `closedByTest`
    // stays false.
    window->exec();
    EXPECT_TRUE(closedByTest);
}

TEST_F(LaunchTest, TooFewPlayersStartNothing) {
    ChooseParticipants({u"Zavize"_s});
    SelectRound(u"Duell im Tal"_s);
    const int zavize = RoundsPlayed(u"Zavize"_s);
    QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
    // The expected text comes from the string table rather than a literal. The unchanged round
    // count shows that no engine ran.
    EXPECT_EQ(harness.questions.AskedQuestions().back().text, Str(57431));
    EXPECT_EQ(RoundsPlayed(u"Zavize"_s), zavize);
}

// Save on the options of a shipped round, the proposed name taken as it stands (Enter): the
// shipped round stays whole, and the copy is listed beside it under its own title.
TEST_F(LaunchTest, SavingAShippedRoundUnderTheProposedNameKeepsIt) {
    const QString shipped = harness.app->Paths().round + u"Goldrausch.q7s"_s;
    const QByteArray before = ReadAll(shipped);
    // An empty read fails here, so the final comparison cannot pass on two empty reads.
    ASSERT_FALSE(before.isEmpty());
    SelectRound(u"Goldrausch"_s);
    QTest::mouseClick(Button(window, 1197), Qt::LeftButton);
    ASSERT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    // Every "save" question is answered with the name it proposes, as pressing Enter would. Other
    // questions fall through to whatever answers are queued.
    harness.questions.WhenAsked([&](const ScriptedUserQuestions::Asked& asked) {
        if (asked.kind == u"save"_s)
            harness.questions.Queue(asked.proposal);
    });
    QTest::mouseClick(Button(window, 1199), Qt::LeftButton);
    // The hook is removed at once so it cannot answer questions in later steps.
    harness.questions.WhenAsked({});
    EXPECT_EQ(harness.questions.Count(u"replace"_s), 0);
    EXPECT_EQ(ReadAll(shipped), before);
    // The copy gets its own title: the proposal for "Goldrausch" is "Goldrausch 2".
    EXPECT_EQ(ShownCaption(*window), u"Brixo 4 - Rundenoptionen - Goldrausch 2"_s);
    QTest::mouseClick(Button(window, 1196), Qt::LeftButton);
    EXPECT_EQ(TreeItems(u"Goldrausch"_s).size(), 1);
    EXPECT_EQ(TreeItems(u"Goldrausch 2"_s).size(), 1);
}

TEST_F(LaunchTest, EditedRoundIsSavedAndStartedFromItsOptions) {
    ChooseParticipants({u"Zavize"_s});
    SelectRound(u"Goldrausch"_s);
    QTest::mouseClick(Button(window, 1197), Qt::LeftButton);
    ASSERT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    harness.questions.Queue(harness.app->Paths().round + u"Mein Gold"_s);
    QTest::mouseClick(Button(window, 1199), Qt::LeftButton);
    EXPECT_EQ(ShownCaption(*window), u"Brixo 4 - Rundenoptionen - Mein Gold"_s);
    EXPECT_TRUE(QFile::exists(harness.app->Paths().round + u"Mein Gold.q7s"_s));

    // Started from the options, the engine plays the working copy.
    const int zavize = RoundsPlayed(u"Zavize"_s);
    DialogAnswers answers({});
    QTest::mouseClick(Button(window, 1200), Qt::LeftButton);
    EXPECT_TRUE(answers.seen.contains(u"dlg152"_s)) << answers.seen.join(u' ').toStdString();
    EXPECT_EQ(RoundsPlayed(u"Zavize"_s), zavize + 1);
    // After the run, the working copy is found under its .tmp name and no .q7s copy is left in the
    // temp folder.
    EXPECT_TRUE(QFile::exists(harness.app->Paths().temp + u"~EditRound.tmp"_s));
    EXPECT_FALSE(QFile::exists(harness.app->Paths().temp + u"~EditRound.q7s"_s));

    // Back on the round page the saved round is listed.
    QTest::mouseClick(Button(window, 1196), Qt::LeftButton);
    EXPECT_EQ(TreeItems(u"Mein Gold"_s).size(), 1);
}

TEST_F(LaunchTest, WelcomeDialogPlaysBothDemos) {
    // The dialog is built straight on the app, apart from the main window.
    WelcomeDialog welcome(*harness.app);
    welcome.show();
    QTest::mouseClick(Button(&welcome, 1159), Qt::LeftButton);
    EXPECT_TRUE(welcome.isVisible());
    // The log is the one the engine writes into the folder taken from the settings file set in
    // SetUp.
    QFile log(harness.app->Paths().log + u"Brixo4.log"_s);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Form: demo"));
    EXPECT_TRUE(text.contains("Round file: " +
                              (harness.app->Paths().round + u"demos.q7f/melee.q7s"_s).toUtf8()));
    log.close();

    // A demo that fails shows the engine's log.
    qputenv("BRIXO_ENGINE_EXIT", "0");
    QString shown;
    DialogAnswers answers({{u"dlg135"_s, [&](QDialog* dialog) {
                                shown =
                                    dialog->findChild<QPlainTextEdit*>(u"1163"_s)->toPlainText();
                                dialog->accept();
                            }}});
    QTest::mouseClick(Button(&welcome, 1160), Qt::LeftButton);
    EXPECT_EQ(answers.seen, QStringList{u"dlg135"_s});
    // The log shown names the second demo's round file.
    EXPECT_TRUE(shown.contains(u"settle.q7s"_s)) << shown.toStdString();
    EXPECT_EQ(harness.questions.Count(u"message"_s), 0);
}

} // namespace
} // namespace brixo::test

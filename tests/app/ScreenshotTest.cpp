// Pictures of the program's windows on the demo game. They go to $SCREENSHOT_DIR when set
// (scripts/screenshots keeps docs/screenshots current that way), else into the test's own folder.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfigKeys.h"
#include "ConfirmMessageDialog.h"
#include "CrewPropertiesDialog.h"
#include "EvaluationDialog.h"
#include "FontChoiceDialog.h"
#include "MainWindow.h"
#include "OptionsSheet.h"
#include "PathUtil.h"
#include "PlayerListPage.h"
#include "PlayerPropertiesSheet.h"
#include "PlayerServices.h"
#include "PromotionDialogs.h"
#include "RecordIo.h"
#include "RoundLog.h"
#include "RoundSelectionPage.h"
#include "SkinnedTab.h"
#include "StringTable.h"
#include "TabPage.h"
#include "WelcomeDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// The demo game's definitions and help file in the harness's game folder, and where the pictures
// go.
class Screenshots : public ::testing::Test {
protected:
    // Runs before any derived fixture starts the program, so the start-up finds the demo
    // definitions, help file and players in the harness's game folder. A failed copy is fatal:
    // gtest then skips the test body.
    void SetUp() override {
        const QString output = qEnvironmentVariable("SCREENSHOT_DIR");
        // folder is later joined to a file name with no separator in between, so both branches
        // must give a name ending in a slash.
        folder = output.isEmpty() ? harness.Path("shots/") : WithSlash(output);
        // mkpath also creates missing parents, and an existing folder counts as success.
        QDir().mkpath(folder);
        for (const char* file : {"Objects.q7g", "Brixo4DE.html", "Graphics.q7g", "Material.q7g",
                                 "Zavize.q7p", "Kunibert.q7p", "Mathilda.q7p"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_DIR) + QString::fromLatin1(file),
                                    harness.environment.gamePath + QString::fromLatin1(file)));
        // The demo rounds and round folders, packed and unpacked.
        for (const QString& name :
             QDir(QStringLiteral(GAME_DIR)).entryList({u"*.q7s"_s, u"*.q7f"_s}, QDir::AllEntries))
            ASSERT_TRUE(CopyItem((QStringLiteral(GAME_DIR) + name).toStdString(),
                                 (harness.environment.gamePath + name).toStdString()));
    }
    // Compares every pixel with the top-left one and returns at the first difference. A flat image
    // gives false, and so does a 0x0 image, because the loops never run and pixel(0, 0) is never
    // read.
    static bool ShowsMoreThanOneColour(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != image.pixel(0, 0))
                    return true;
        return false;
    }
    // Saves `image` as `name`.png and checks that it shows more than one colour.
    void SaveImage(const QImage& image, const char* name) {
        // ASSERT_FALSE in a void helper returns only from SaveImage, so the calling test goes on
        // to its next picture.
        ASSERT_FALSE(image.isNull()) << name;
        // Catches a grab of a window that never painted anything but its background.
        EXPECT_TRUE(ShowsMoreThanOneColour(image)) << name;
        EXPECT_TRUE(image.save(folder + QString::fromLatin1(name) + u".png"_s)) << name;
    }
    // Saves the picture of `widget`.
    void Save(QWidget& widget, const char* name) {
        // show() followed by processEvents() lets layout and the first paint happen before grab()
        // renders the widget into the pixmap.
        widget.show();
        QApplication::processEvents();
        SaveImage(widget.grab().toImage(), name);
    }

    // Selects the tree item showing `text` on the round page.
    static void SelectInTree(MainWindow& window, const QString& text) {
        // findChild gives null when the page has no tree with that object name, and the next
        // statement dereferences it. The round page must therefore own that tree.
        auto* tree = window.RoundPage().findChild<QTreeView*>(u"1330"_s);
        // Searches from the first top-level row through all levels for an exact display text, with
        // at most one hit. With duplicate titles, the first one in search order is selected.
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        tree->setCurrentIndex(found.front());
    }

    // Members are built before SetUp runs, so the harness's paths and configuration already exist
    // when SetUp copies into them.
    AppHarness harness;
    QString folder;
};

// The windows after a start-up without welcome dialog and splash screen, in user mode 2.
class ScreenshotTest : public Screenshots {
protected:
    // The base SetUp copies the game files first. The settings are written before Make().StartUp()
    // so they are in place when the program starts.
    void SetUp() override {
        Screenshots::SetUp();
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", 2);
        ASSERT_TRUE(harness.Make().StartUp());
    }
};

// The splash screen as the window system shows it while the start-up loads: the start-up is held
// at the downgrade hint, where no events are processed.
TEST_F(Screenshots, SplashScreenWhileLoading) {
    // Unlike ScreenshotTest, this test does not call SkipWelcome. This setting is written instead,
    // so only the splash window is expected.
    harness.config->WriteInt("ShowDlgs", "IntroDlg", 0);
    // A stored version of 15 is above the 14 that a start-up writes back (see StartUpTest). This
    // makes the start-up ask its downgrade confirmation, which is when the callback runs.
    harness.config->WriteInt("General", "SerialFEVersion", 15);
    bool taken = false;
    // The callback runs for each scripted question. `taken` keeps only the first grab, even if
    // several questions come while the splash is visible.
    harness.questions.WhenAsked([&](const ScriptedUserQuestions::Asked&) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != u"dlg134"_s || !window->isVisible() || taken)
                continue;
            taken = true;
            // grabWindow returns what the window system holds for the window. This shows whether
            // the splash was painted while the start-up is blocked.
            SaveImage(window->screen()->grabWindow(window->winId()).toImage(), "splash-loading");
        }
    });
    ASSERT_TRUE(harness.Make().StartUp());
    // Fails when no question arrived while the splash was visible.
    EXPECT_TRUE(taken);
}

TEST_F(ScreenshotTest, WelcomeDialog) {
    WelcomeDialog welcome(*harness.app);
    EXPECT_EQ(welcome.size(), QSize(550, 413));
    Save(welcome, "welcome");
}

// The page order matters: round options need a round selected in the tree first.
TEST_F(ScreenshotTest, MainWindowInEachPageState) {
    MainWindow& window = harness.app->CreateMainWindow();
    Save(window, "main-players");
    window.ShowRoundSelection();
    SelectInTree(window, u"Goldrausch"_s);
    Save(window, "main-rounds");
    window.ShowRoundOptions();
    Save(window, "main-round-options");
}

// Each page of the round options of a demo round, with every control of the professional mode.
TEST_F(ScreenshotTest, RoundOptionsWithEachPage) {
    MainWindow& window = harness.app->CreateMainWindow();
    // The fixed size gives all seven tab pictures the same dimensions. show() comes before the
    // page switches so the layout is already done.
    window.resize(760, 560);
    window.show();
    window.ShowRoundSelection();
    SelectInTree(window, u"Goldrausch"_s);
    window.ShowRoundOptions();
    // The tab bar is found by its object name; a null result would be dereferenced at the count
    // check.
    auto* tabs = window.findChild<QTabBar*>(u"1201"_s);
    const char* names[] = {"round-options-rules",     "round-options-landscape",
                           "round-options-equipment", "round-options-environment",
                           "round-options-weather",   "round-options-disasters",
                           "round-options-files"};
    // Guards the names array: more tabs would read past its seven entries.
    ASSERT_EQ(tabs->count(), 7);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        Save(window, names[tab]);
    }
}

TEST_F(ScreenshotTest, PlayerListWithASelectedPlayer) {
    MainWindow& window = harness.app->CreateMainWindow();
    PlayerListPage* page = &window.PlayerPage();
    ASSERT_NE(page, nullptr);
    // Every entry named Kunibert is selected in turn, so with duplicates the last one stays
    // selected.
    for (int i = 0; i < harness.app->Roster().Count(); ++i)
        if (harness.app->Roster().Entry(i).Name() == "Kunibert")
            page->SelectPlayer(i);
    ASSERT_NE(page->SelectedIndex(), -1);
    Save(window, "player-list");
}

TEST_F(ScreenshotTest, RoundPageWithFolderAndSearch) {
    // The count covers only the start-up done in the fixture's SetUp, which loaded the copied demo
    // rounds and round folders.
    EXPECT_EQ(harness.questions.Count(u"message"_s), 0) << "every demo round loads";
    MainWindow& window = harness.app->CreateMainWindow();
    window.show();
    window.ShowRoundSelection();
    auto* tree = window.RoundPage().findChild<QTreeView*>(u"1330"_s);
    // Expands the first top-level row so the picture shows a folder open. The recursive match
    // would find the round even if the row were collapsed.
    tree->expand(tree->model()->index(0, 0));
    SelectInTree(window, u"Vulkaninsel"_s);
    Save(window, "main-rounds-folder");
    // The second picture is taken after the page has reacted to the text set in the search field.
    window.RoundPage().findChild<QLineEdit*>(u"search"_s)->setText(u"island"_s);
    Save(window, "main-rounds-search");
}

TEST_F(ScreenshotTest, SettingsSheetWithEachPage) {
    // Writes the default key bindings to the configuration, so the keyboard page has entries to
    // show.
    config::WriteDefaultKeyboard(*harness.config);
    OptionsSheet sheet(harness.app->SettingsPages(), nullptr);
    // The numbers pick pages through sheet.Page; the list order only sets the order in which the
    // pictures are taken.
    const QList<QPair<int, const char*>> pages{{139, "options-graphics"}, {143, "options-sound"},
                                               {140, "options-keyboard"}, {142, "options-gamepad"},
                                               {138, "options-program"},  {141, "options-mode"}};
    for (const auto& [dialogId, name] : pages) {
        sheet.Tabs()->setCurrentWidget(sheet.Page(dialogId));
        Save(sheet, name);
    }
    // The program page's "Wählen..." for the menu font.
    FontChoiceDialog fonts(harness.app->Look().MenuFont(), 8, 10, nullptr);
    Save(fonts, "options-font");
}

TEST_F(ScreenshotTest, ConfirmationAndAboutBox) {
    ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
    Save(confirmation, "confirmation");
    AboutBox about(*harness.app, nullptr);
    Save(about, "about");
}

TEST_F(ScreenshotTest, EvaluationAndPromotion) {
    PlayerRoster& roster = harness.app->Roster();
    // Loaded from the demo folder in addition to whatever the start-up already put in the roster.
    for (const char* file : {"Zavize.q7p", "Kunibert.q7p"})
        ASSERT_TRUE(roster.LoadPlayer(QStringLiteral(GAME_DIR) + QString::fromLatin1(file), -1));
    // Gives each row different results: row 0 gets value 40, bonus 10, level 80, points 50, and
    // row 1 gets 65, 5, 50, 70. Any further row keeps the same steps (row 2: 90, 0, 20, 90).
    for (int i = 0; i < roster.Count(); ++i) {
        Q7PlayerInfo& info = roster.Entry(i).info;
        SetFieldText(info.LastRoundTitle, "Duell im Tal");
        info.LastRoundDuration = 754;
        info.LastRoundValue = 40 + 25 * i;
        info.LastRoundBonus = 10 - 5 * i;
        info.LastRoundLevel = 80 - 30 * i;
        info.LastRoundPoints = 50 + 20 * i;
    }
    EvaluationDialog evaluation(roster, {0, 1, -1, -1}, harness.skin, nullptr, nullptr);
    Save(evaluation, "evaluation");
    PromotionDialog promotion(FormatText(Str(57458), {u"Zavize"_s, u"Geselle"_s}), harness.skin,
                              nullptr);
    Save(promotion, "promotion");
}

TEST_F(ScreenshotTest, RoundErrorDialog) {
    RoundErrorDialog error(u"Brixo.q7x \"Duell im Tal.q7s\" \"Zavize.q7p\" \"Niemand.q7p\"\n"
                           "Spielerdatei Niemand.q7p: Open: File not found\n"
                           "Die Runde wird nicht gespielt.\n"_s,
                           true, nullptr);
    Save(error, "round-error");
}

TEST_F(ScreenshotTest, PlayerPropertiesAndCrewMember) {
    PlayerRoster& roster = harness.app->Roster();
    ASSERT_TRUE(roster.LoadPlayer(QStringLiteral(GAME_DIR) + u"Zavize.q7p"_s, -1));
    // The test treats the last roster entry as the player just loaded. The same index, Count() -
    // 1, is passed to the sheet below.
    PlayerEntry& zavize = roster.Entry(roster.Count() - 1);
    ASSERT_FALSE(zavize.crew.empty());
    PlayerServices services = harness.app->PlayerPages();
    PlayerPropertiesSheet sheet(services, roster.Count() - 1, nullptr);
    Save(sheet, "player-properties");
    // The second tab holds the crew list looked up next.
    sheet.Tabs().setCurrentIndex(1);
    auto* crewList = sheet.findChild<QTreeView*>(u"1045"_s);
    // Row 0 exists because the crew was asserted non-empty above, so the picture shows a selected
    // member.
    crewList->setCurrentIndex(crewList->model()->index(0, 0));
    Save(sheet, "player-properties-crew");
    // The dialog gets the first crew member's info, together with the definitions and crew ranks
    // from the same services the sheet uses.
    CrewPropertiesDialog crewMember(zavize.crew.front().info, services.files.definitions,
                                    services.files.crewRanks, harness.skin, nullptr);
    Save(crewMember, "crew-properties");
}

} // namespace
} // namespace brixo::test

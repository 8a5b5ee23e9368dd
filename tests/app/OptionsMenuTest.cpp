// The menu entry "&Optionen..." of the main window: the settings sheet opens, its values land in
// the settings file, and a new user mode changes the round option tabs at once.
#include "AppTesting.h"
#include "LandscapePage.h"
#include "MainWindow.h"
#include "OptionsSheet.h"
#include "OptionsView.h"
#include "StringTable.h"
#include "TabPage.h"

#include <QAction>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Starts an application with the single round A.q7s and opens its main window.
class OptionsMenuTest : public ::testing::Test {
protected:
    // The user mode is written before StartUp, so the window is built for that mode.
    MainWindow& Open(int userMode) {
        // A round whose options may be edited, so that the option tabs can be shown.
        EXPECT_TRUE(harness.AddRound("A.q7s", "Runde A"));
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", userMode);
        EXPECT_TRUE(harness.Make().StartUp());
        MainWindow& window = harness.app->CreateMainWindow();
        window.show();
        return window;
    }
    // Runs the menu entry; `inSheet` works the sheet while it is open.
    void RunOptions(MainWindow& window, std::function<void(OptionsSheet&)> inSheet) {
        bool seen = false;
        WhenModalOpens([&](QWidget* dialog) {
            auto* sheet = qobject_cast<OptionsSheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            seen = true;
            inSheet(*sheet);
        });
        window.findChild<QAction*>(u"32775"_s)->trigger();
        EXPECT_TRUE(seen);
    }
    // Finds the button inside the sheet by its numeric id and clicks near its left edge,
    // vertically centred.
    static void Click(OptionsSheet& sheet, int id) {
        auto* button = sheet.findChild<QAbstractButton*>(QString::number(id));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Same label collection as in the main window tests, on the bar named "1201".
    QStringList TabTexts(MainWindow& window) const {
        auto* tabs = window.findChild<QTabBar*>(u"1201"_s);
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts.append(tabs->tabText(i));
        return texts;
    }

    AppHarness harness;
};

// In mode 1 the reload button and "Karte laden..." are hidden, and there are six option tabs.
// After OK on the new mode, both widgets are no longer hidden and there are seven tabs, with no
// page reopened. Mode 2 is both applied and stored, and the warning is asked exactly once.
TEST_F(OptionsMenuTest, NewUserModeChangesTheOptionTabsAndTheRoundPageAtOnce) {
    MainWindow& window = Open(1);
    window.SetSelectedRound(0, true, u"Runde"_s);
    window.ShowRoundSelection();
    auto* reload = window.findChild<QWidget*>(u"1328"_s); // "Neuladen", for professionals
    ASSERT_NE(reload, nullptr);
    EXPECT_TRUE(reload->isHidden());
    window.ShowRoundOptions();
    EXPECT_EQ(TabTexts(window).size(), 6);
    // "Karte laden..." on the landscape page is for professionals.
    QWidget* loadMap =
        window.Options().Page(LandscapePage::kDialogId)->findChild<QWidget*>(u"1171"_s);
    ASSERT_NE(loadMap, nullptr);
    EXPECT_TRUE(loadMap->isHidden());
    // The answer is queued before the sheet opens, because the question comes while the sheet is
    // open.
    harness.questions.Queue(Answer::Ok); // the warning about the professional mode
    RunOptions(window, [](OptionsSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), u"Optionen"_s);
        QStringList pages;
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            pages.append(sheet.Tabs()->tabText(i));
        EXPECT_EQ(pages, (QStringList{u"Grafik"_s, u"Sound"_s, u"Tastatur"_s, u"Gamepad"_s,
                                      u"Programm"_s, u"Modus"_s}));
        // Every page tab of the sheet carries an icon.
        for (int i = 0; i < sheet.Tabs()->count(); ++i)
            EXPECT_FALSE(sheet.Tabs()->tabIcon(i).isNull()) << i;
        sheet.Tabs()->setCurrentWidget(sheet.Page(141));
        Click(sheet, 1241);
        Click(sheet, 1);
    });
    EXPECT_EQ(harness.app->UserMode(), 2);
    EXPECT_EQ(harness.Stored(u"General/UserMode"_s).toInt(), 2);
    const QStringList tabs = TabTexts(window);
    ASSERT_EQ(tabs.size(), 7);
    EXPECT_EQ(tabs[3], u"Umwelt"_s);
    EXPECT_EQ(tabs[6], u"Komponenten"_s);
    EXPECT_FALSE(reload->isHidden());
    EXPECT_FALSE(loadMap->isHidden());
    window.ShowRoundSelection();
    EXPECT_TRUE(reload->isVisible());
    const auto& asked = harness.questions.AskedQuestions();
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const auto& question) { return question.text == Str(57498); }),
              1);
}

// Changes made on two pages and then the sheet closed with 2: the mode stays 0, the music stays
// on, and FEMusic is never written, so its stored value is invalid.
TEST_F(OptionsMenuTest, CancelledSheetChangesNothing) {
    MainWindow& window = Open(0);
    RunOptions(window, [](OptionsSheet& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.Page(143));
        Click(sheet, 1267);
        sheet.Tabs()->setCurrentWidget(sheet.Page(141));
        Click(sheet, 1241);
        Click(sheet, 2);
    });
    EXPECT_EQ(harness.app->UserMode(), 0);
    EXPECT_TRUE(harness.app->MenuSounds().music);
    EXPECT_FALSE(harness.Stored(u"Sound/FEMusic"_s).isValid());
}

// Both sound switches turned off and confirmed with OK are applied at once and stored as 0.
TEST_F(OptionsMenuTest, MenuSoundActsAtOnceAndIsWritten) {
    MainWindow& window = Open(0);
    RunOptions(window, [](OptionsSheet& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.Page(143));
        Click(sheet, 1267);
        Click(sheet, 1268);
        Click(sheet, 1);
    });
    EXPECT_FALSE(harness.app->MenuSounds().music);
    EXPECT_FALSE(harness.app->MenuSounds().samples);
    EXPECT_EQ(harness.Stored(u"Sound/FEMusic"_s).toInt(), 0);
    EXPECT_EQ(harness.Stored(u"Sound/FESamples"_s).toInt(), 0);
}

TEST_F(OptionsMenuTest, ReopenedSheetKeepsTheChoicesMadeEarlierInTheRun) {
    // A language whose bundle is missing, and neither the welcome dialog nor the splash screen
    // shown at this start: the program runs with the built-in texts and both flags off.
    harness.config->WriteText("General", "Language", "XY");
    MainWindow& window = Open(0);
    const auto openProgramPage = [](OptionsSheet& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.Page(138));
        return sheet.findChild<QListView*>(u"1263"_s)->model();
    };
    // The first opening checks rows 0 and 1 and confirms. The second opening finds them still
    // checked. After that, both flags are stored as 1, and the language stays "XY".
    RunOptions(window, [&](OptionsSheet& sheet) {
        QAbstractItemModel* shown = openProgramPage(sheet);
        EXPECT_EQ(sheet.findChild<QComboBox*>(u"1237"_s)->currentData().toString(), u"XY"_s);
        for (int row : {0, 1})
            shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        Click(sheet, 1);
    });
    RunOptions(window, [&](OptionsSheet& sheet) {
        QAbstractItemModel* shown = openProgramPage(sheet);
        for (int row : {0, 1})
            EXPECT_EQ(shown->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                      Qt::Checked)
                << row;
        Click(sheet, 1);
    });
    EXPECT_EQ(harness.Stored(u"ShowDlgs/IntroDlg"_s).toInt(), 1);
    EXPECT_EQ(harness.Stored(u"ShowDlgs/SplashDlg"_s).toInt(), 1);
    EXPECT_EQ(harness.Stored(u"General/Language"_s).toString(), u"XY"_s);
}

} // namespace
} // namespace brixo::test

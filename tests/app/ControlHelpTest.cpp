// Help on hover, on the demo game and its help file: every control of the round options pages
// and of the settings sheet shows its context-help text as its tooltip, which assistive
// technology reads as the control's description, and a control that is off says why, in each
// state that turns controls off (a melee, an extended goal below the professional mode, all
// players at once, sound and speech off, the direction pad).
#include "AppTesting.h"
#include "ContextHelp.h"
#include "EquipmentPage.h"
#include "GameRulesPage.h"
#include "MainWindow.h"
#include "OptionsSheet.h"
#include "OptionsView.h"
#include "QtTestSupport.h"
#include "RoundSelectionPage.h"
#include "TabPage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QDir>
#include <QHelpEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class ControlHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.CopyDemoGame());
        for (const QString& help : QDir(QStringLiteral(GAME_DIR)).entryList({u"*.html"_s}))
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(GAME_DIR) + help, harness.environment.gamePath + help));
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        window->show();
    }

    QString Help(int id) { return harness.app->Services().contextHelp(id); }

    // Every numbered control of `page` has its help text as tooltip and description; each one
    // that is shown but off says more: why. `why` says where the test stands.
    void CheckControls(QWidget* page, const std::string& where) {
        SCOPED_TRACE(where);
        int helped = 0;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            bool numbered = false;
            const int id = control->objectName().toInt(&numbered);
            if (!numbered)
                continue;
            const QString help = Help(id);
            const QString tip = control->toolTip();
            if (!help.isEmpty()) {
                ++helped;
                EXPECT_TRUE(tip.startsWith(help)) << id << ": " << tip.toStdString();
                EXPECT_EQ(control->whatsThis(), help) << id;
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
                ASSERT_NE(accessible, nullptr) << id;
                EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(help)) << id;
            }
            if (control->isEnabled() || !control->isVisibleTo(page))
                continue;
            ++offControls;
            EXPECT_GT(tip.size(), help.size() + 1) << id << " is off without saying why";
            // The tooltip shows on hover, also on a control that is off.
            QHelpEvent hover(QEvent::ToolTip, control->rect().center(),
                             control->mapToGlobal(control->rect().center()));
            QApplication::sendEvent(control, &hover);
            EXPECT_EQ(QToolTip::text(), tip) << id;
            QToolTip::hideText();
        }
        EXPECT_GT(helped, 0);
    }

    // The round options of "Goldrausch", a cooperative round, in `userMode`.
    OptionsView& OpenRoundOptions(int userMode) {
        harness.app->SetUserMode(userMode);
        window->ShowRoundSelection();
        auto* tree = window->RoundPage().findChild<QAbstractItemView*>(u"1330"_s);
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, u"Goldrausch"_s, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_FALSE(found.isEmpty());
        if (!found.isEmpty())
            tree->setCurrentIndex(found.front());
        window->ShowRoundOptions();
        EXPECT_EQ(window->State(), MainWindow::PageState::RoundOptions);
        return window->Options();
    }

    static void Click(QWidget* page, int id) {
        auto* button = page->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }

    AppHarness harness;
    MainWindow* window = nullptr;
    int offControls = 0;
};

TEST_F(ControlHelpTest, EveryControlShowsItsHelpOnHoverAndOneThatIsOffSaysWhy) {
    for (int userMode : {0, 1, 2}) {
        const std::string mode = "user mode " + std::to_string(userMode);
        OptionsView& options = OpenRoundOptions(userMode);
        // Every page, also those whose tabs this mode does not show.
        for (const auto& [title, dialogId] : OptionsView::Tabs(2)) {
            TabPage* page = options.Page(dialogId);
            options.ShowPage(dialogId);
            CheckControls(page, mode + ", page " + title.toStdString());
        }

        TabPage* rules = options.Page(GameRulesPage::kDialogId);
        options.ShowPage(GameRulesPage::kDialogId);
        Click(rules, 1138); // "Melee": no goal, no shared points
        CheckControls(rules, mode + ", melee");
        Click(rules, 1137);
        if (userMode == 2) {
            // An extended goal, locked below the professional mode.
            Click(rules, 1368);
            rules->ApplyUserMode(1);
            CheckControls(rules, mode + ", extended goal in user mode 1");
            rules->ApplyUserMode(2);
        }

        TabPage* equipment = options.Page(EquipmentPage::kDialogId);
        options.ShowPage(EquipmentPage::kDialogId);
        Click(equipment, 1090); // "Spieler 1", then "Alle": the start positions belong to one
        harness.questions.Queue(ConfirmationReply{Answer::Ok});
        Click(equipment, 1094);
        ASSERT_EQ(static_cast<EquipmentPage*>(equipment)->Current(), EquipmentPage::kAllPlayers);
        CheckControls(equipment, mode + ", all players");
    }

    OptionsSheet sheet(harness.app->SettingsPages(), nullptr);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    for (int page = 0; page < sheet.Tabs()->count(); ++page) {
        sheet.Tabs()->setCurrentIndex(page);
        CheckControls(sheet.Tabs()->currentWidget(), "settings, page " + std::to_string(page));
    }
    TabPage* sound = sheet.Page(143);
    sheet.Tabs()->setCurrentWidget(sound);
    Click(sound, 1271); // "Soundeffekte" off
    Click(sound, 1272); // "Sprachausgabe" off
    CheckControls(sound, "sound and speech off");
    TabPage* gamepad = sheet.Page(142);
    sheet.Tabs()->setCurrentWidget(gamepad);
    gamepad->findChild<QWidget*>(u"1248"_s)->setFocus(); // a field of the direction pad
    CheckControls(gamepad, "direction pad");

    // The states above turned controls off: the goal, the shared points, the start positions,
    // the retired resolution, the partners of sound and speech, "Test".
    EXPECT_GE(offControls, 20);
}

} // namespace
} // namespace brixo::test

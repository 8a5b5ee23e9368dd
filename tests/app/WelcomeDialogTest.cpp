// The welcome dialog: its size and button places, the buttons' actions, and the splash mode.
#include "WelcomeDialog.h"

#include "AppTesting.h"
#include "HelpViewer.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class WelcomeDialogTest : public ::testing::Test {
protected:
    // The help file is written before start-up, with anchors "Inhalt" and "Willkommen", so the
    // help viewer has a page with the topic the welcome button opens. SkipWelcome is set before
    // Make().StartUp() so the setting is in place when start-up runs.
    void SetUp() override {
        QFile help(harness.Path("game/Brixo4DE.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1><a name=\"Inhalt\"></a>Inhalt</h1><p>Text</p>"
                   "<h2><a name=\"Willkommen\"></a>Willkommen</h2><p>Hallo</p></body></html>");
        help.close();
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
    }
    AppHarness harness;
};

TEST_F(WelcomeDialogTest, ButtonsSitWhereThePictureLeavesRoomForThem) {
    WelcomeDialog welcome(*harness.app);
    // The dialog has a fixed 550 × 413 size and no frame, and the button rectangles below are
    // absolute positions inside that size.
    EXPECT_EQ(welcome.size(), QSize(550, 413));
    EXPECT_TRUE(welcome.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(welcome.windowTitle(), u"Brixo 4"_s);
    const struct {
        const char* id;
        QRect place;
        const char* text;
    } buttons[] = {{"1159", {10, 330, 140, 27}, "Melee-Demo"},
                   {"1160", {40, 370, 140, 27}, "Siedlungs-Demo"},
                   {"1162", {395, 330, 140, 27}, "Willkommen"},
                   {"1161", {365, 370, 140, 27}, "Spiel starten"}};
    // Each button is found by its object name, the numeric id string. The rows sit at y 330 and
    // 370, all buttons are 140 × 27, the left pair is at x 10 and 40 and the right pair at 395 and
    // 365. Each button must also use the skin's menu font.
    for (const auto& expected : buttons) {
        auto* button = welcome.findChild<QPushButton*>(QString::fromLatin1(expected.id));
        ASSERT_TRUE(button) << expected.id;
        EXPECT_EQ(button->geometry(), expected.place) << expected.id;
        EXPECT_EQ(button->text(), QString::fromUtf8(expected.text));
        EXPECT_EQ(button->font(), harness.skin.MenuFont());
    }
}

TEST_F(WelcomeDialogTest, WelcomeOpensItsHelpTopicAndStartGameCloses) {
    WelcomeDialog welcome(*harness.app);
    // The lambda runs once the modal dialog is up, so the clicks reach it inside exec(). 1162 is
    // clicked first to show the help, then 1161 accepts and ends exec().
    WhenModalOpens([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"1162"_s), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"1161"_s), Qt::LeftButton);
    });
    EXPECT_EQ(welcome.exec(), QDialog::Accepted);
    // The help viewer is still visible after the dialog has closed.
    EXPECT_TRUE(harness.app->Help().isVisible());
}

TEST_F(WelcomeDialogTest, EnterStartsTheGame) {
    WelcomeDialog welcome(*harness.app);
    // Return alone must accept the dialog, so the default button is the one that starts the game.
    WhenModalOpens([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    EXPECT_EQ(welcome.exec(), QDialog::Accepted);
}

TEST_F(WelcomeDialogTest, SplashShowsThePictureAlone) {
    WelcomeDialog splash(*harness.app);
    splash.ShowAsSplash();
    EXPECT_TRUE(splash.isVisible());
    // The splash is not modal, so ShowAsSplash returns at once and the test can check and then
    // close it itself.
    EXPECT_FALSE(splash.isModal());
    for (QPushButton* button : splash.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isVisible());
    splash.CloseSplash();
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
} // namespace brixo::test

// Pictures of the welcome dialog, the main window in each page state, the player list with a
// selected player, a confirmation and the about box, on the demo game. They go to $SCREENSHOT_DIR
// when set (scripts/screenshots keeps docs/screenshots current that way), else into the test's own
// folder.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfirmMessageDialog.h"
#include "MainWindow.h"
#include "PlayerListPage.h"
#include "WelcomeDialog.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString output = qEnvironmentVariable("SCREENSHOT_DIR");
        folder = output.isEmpty() ? harness.Path("shots/") : WithSlash(output);
        QDir().mkpath(folder);
        for (const char* file : {"Objects.q7g", "Brixo4DE.html", "Graphics.q7g", "Zavize.q7p",
                                 "Kunibert.q7p", "Mathilda.q7p"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_DIR) + QString::fromLatin1(file),
                                    harness.environment.gamePath + QString::fromLatin1(file)));
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", 2);
        ASSERT_TRUE(harness.Make().StartUp());
    }
    // Saves the picture of `widget` as `name`.png and checks that it shows more than one colour.
    void Save(QWidget& widget, const char* name) {
        widget.show();
        QApplication::processEvents();
        const QImage image = widget.grab().toImage();
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_NE(image.pixel(image.width() / 4, image.height() / 4),
                  image.pixel(image.width() / 2, image.height() - 10))
            << name;
        EXPECT_TRUE(image.save(folder + QString::fromLatin1(name) + u".png"_s)) << name;
    }

    AppHarness harness;
    QString folder;
};

TEST_F(ScreenshotTest, WelcomeDialog) {
    WelcomeDialog welcome(*harness.app);
    EXPECT_EQ(welcome.size(), QSize(550, 413));
    Save(welcome, "welcome");
}

TEST_F(ScreenshotTest, MainWindowInEachPageState) {
    MainWindow& window = harness.app->CreateMainWindow();
    Save(window, "main-players");
    window.ShowRoundSelection();
    window.SetSelectedRound(0, true, u"Duell im Tal"_s);
    Save(window, "main-rounds");
    window.ShowRoundOptions();
    Save(window, "main-round-options");
}

TEST_F(ScreenshotTest, PlayerListWithASelectedPlayer) {
    MainWindow& window = harness.app->CreateMainWindow();
    auto* page = qobject_cast<PlayerListPage*>(window.Page(144));
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < harness.app->Roster().Count(); ++i)
        if (harness.app->Roster().Entry(i).Name() == "Kunibert")
            page->SelectPlayer(i);
    ASSERT_NE(page->SelectedIndex(), -1);
    Save(window, "player-list");
}

TEST_F(ScreenshotTest, ConfirmationAndAboutBox) {
    ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
    Save(confirmation, "confirmation");
    AboutBox about(*harness.app, nullptr);
    Save(about, "about");
}

} // namespace
} // namespace brixo::test

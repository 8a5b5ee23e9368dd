// Pictures of the welcome dialog, the main window in each page state, the settings sheet's pages,
// a confirmation and the about box, on the demo game. They go to $SCREENSHOT_DIR when set
// (scripts/screenshots keeps docs/screenshots current that way), else into the test's own folder.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfigKeys.h"
#include "ConfirmMessageDialog.h"
#include "MainWindow.h"
#include "OptionsSheet.h"
#include "SettingsPage.h"
#include "WelcomeDialog.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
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
        for (const char* file : {"Objects.q7g", "Brixo4DE.html"})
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

TEST_F(ScreenshotTest, SettingsSheetWithEachPage) {
    MainWindow& window = harness.app->CreateMainWindow();
    config::WriteDefaultKeyboard(*harness.config);
    OptionsSheet sheet(window.OptionsContext(), nullptr);
    const QList<QPair<int, const char*>> pages{{139, "options-graphics"}, {143, "options-sound"},
                                               {140, "options-keyboard"}, {142, "options-gamepad"},
                                               {138, "options-program"},  {141, "options-mode"}};
    for (const auto& [dialogId, name] : pages) {
        sheet.Tabs()->setCurrentWidget(sheet.Page(dialogId));
        Save(sheet, name);
    }
}

TEST_F(ScreenshotTest, ConfirmationAndAboutBox) {
    ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
    Save(confirmation, "confirmation");
    AboutBox about(*harness.app, nullptr);
    Save(about, "about");
}

} // namespace
} // namespace brixo::test

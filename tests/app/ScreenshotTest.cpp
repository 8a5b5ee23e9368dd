// Pictures of the welcome dialog, the main window in each page state, a confirmation and the
// about box, on the demo game. They go to $SCREENSHOT_DIR when set (scripts/screenshots keeps
// docs/screenshots current that way), else into the test's own folder.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfirmMessageDialog.h"
#include "MainWindow.h"
#include "PathUtil.h"
#include "RoundSelectionPage.h"
#include "WelcomeDialog.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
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
        // The demo rounds and round folders, packed and unpacked.
        for (const QString& name :
             QDir(QStringLiteral(GAME_DIR)).entryList({u"*.q7s"_s, u"*.q7f"_s}, QDir::AllEntries))
            ASSERT_TRUE(CopyItem((QStringLiteral(GAME_DIR) + name).toStdString(),
                                 (harness.environment.gamePath + name).toStdString()));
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

    // Selects the tree item showing `text` on the round page.
    static void SelectInTree(MainWindow& window, const QString& text) {
        auto* tree = window.RoundPage().findChild<QTreeView*>(u"1330"_s);
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        tree->setCurrentIndex(found.front());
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
    SelectInTree(window, u"Goldrausch"_s);
    Save(window, "main-rounds");
    window.ShowRoundOptions();
    Save(window, "main-round-options");
}

TEST_F(ScreenshotTest, RoundPageWithFolderAndSearch) {
    EXPECT_EQ(harness.questions.Count(u"message"_s), 0) << "every demo round loads";
    MainWindow& window = harness.app->CreateMainWindow();
    window.show();
    window.ShowRoundSelection();
    auto* tree = window.RoundPage().findChild<QTreeView*>(u"1330"_s);
    tree->expand(tree->model()->index(0, 0));
    SelectInTree(window, u"Vulkaninsel"_s);
    Save(window, "main-rounds-folder");
    window.RoundPage().findChild<QLineEdit*>(u"search"_s)->setText(u"island"_s);
    Save(window, "main-rounds-search");
}

TEST_F(ScreenshotTest, ConfirmationAndAboutBox) {
    ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
    Save(confirmation, "confirmation");
    AboutBox about(*harness.app, nullptr);
    Save(about, "about");
}

} // namespace
} // namespace brixo::test

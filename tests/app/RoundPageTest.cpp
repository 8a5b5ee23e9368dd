// The round page in the running program on the demo game: picking a round shows its picture
// and description and sets Start and Next; a round of an unpacked folder can be deleted.
#include "AppTesting.h"
#include "MainWindow.h"
#include "PathUtil.h"
#include "RoundSelectionPage.h"
#include "TitlePictureView.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class RoundPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // entryList with AllEntries takes the .q7f folders as well as the .q7s files, so CopyItem
        // also copies folders such as Inselwelt.q7f, whose Lagune.q7s the deletion test expects
        // under the game path.
        for (const QString& name :
             QDir(QStringLiteral(GAME_DIR)).entryList({u"*.q7s"_s, u"*.q7f"_s}, QDir::AllEntries))
            ASSERT_TRUE(CopyItem((QStringLiteral(GAME_DIR) + name).toStdString(),
                                 (harness.environment.gamePath + name).toStdString()));
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        window->show();
        // Button 1197 leads from the player page to the round page, so every test begins in the
        // Rounds state that the first test asserts.
        QTest::mouseClick(Button(1197), Qt::LeftButton);
        // The tree is looked up only after the page switch; the first test checks that it was
        // found before using it.
        tree = window->findChild<QTreeView*>(u"1330"_s);
    }
    QPushButton* Button(int id) const {
        return window->findChild<QPushButton*>(QString::number(id));
    }
    // Returns the first item anywhere in the tree, nested ones included, whose display text equals
    // `text` exactly, or an invalid index when none does, which shows that a round has left the
    // list.
    QModelIndex Item(const QString& text) const {
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.front();
    }

    AppHarness harness;
    MainWindow* window = nullptr;
    QTreeView* tree = nullptr;
};

TEST_F(RoundPageTest, PickingARoundShowsItAndSetsTheButtons) {
    ASSERT_EQ(window->State(), MainWindow::PageState::Rounds);
    ASSERT_TRUE(tree);
    // The mission round may be started but its options are locked.
    tree->setCurrentIndex(Item(u"Geheime Mission"_s));
    EXPECT_TRUE(Button(1200)->isEnabled());
    EXPECT_FALSE(Button(1197)->isEnabled());

    tree->setCurrentIndex(Item(u"Goldrausch"_s));
    // Selecting in the tree is enough for the window's selected round to follow the page's.
    EXPECT_EQ(window->SelectedRound(), window->RoundPage().SelectedRound());
    EXPECT_TRUE(Button(1197)->isEnabled());
    EXPECT_TRUE(window->findChild<TitlePictureView*>(u"1329"_s)->HasPicture());
    EXPECT_TRUE(window->findChild<QTextBrowser*>(u"1324"_s)->toPlainText().startsWith(
        u"Goldrausch\n\nTief unter den Hügeln glänzt es: Gold!"_s));

    QTest::mouseClick(Button(1197), Qt::LeftButton);
    EXPECT_EQ(window->State(), MainWindow::PageState::RoundOptions);
    EXPECT_EQ(ShownCaption(*window), u"Brixo 4 - Rundenoptionen - Goldrausch"_s);
}

TEST_F(RoundPageTest, RoundOfTheUnpackedDemoFolderIsDeleted) {
    const QString lagoon = harness.Path("game/Inselwelt.q7f/Lagune.q7s");
    ASSERT_TRUE(QFile::exists(lagoon));
    tree->setCurrentIndex(Item(u"Lagune"_s));
    // The answer is queued before the click, so the confirmation that button 1322 asks for is
    // answered with Ok.
    harness.questions.Queue(ConfirmationReply{Answer::Ok, false});
    QTest::mouseClick(Button(1322), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(lagoon));
    EXPECT_FALSE(Item(u"Lagune"_s).isValid());
    // Deleting one round leaves the other rounds listed.
    EXPECT_TRUE(Item(u"Vulkaninsel"_s).isValid());
    // The first item, a round, is selected again.
    EXPECT_EQ(window->SelectedRound(), window->RoundPage().SelectedRound());
    EXPECT_TRUE(Button(1200)->isEnabled());
}

} // namespace
} // namespace brixo::test

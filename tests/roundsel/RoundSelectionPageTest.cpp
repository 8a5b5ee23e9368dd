// The round selection page: the tree with its texts, images and fonts, the selection rules for
// Start, Next and Delete, picture and description, deleting, reloading, the search field, the
// pop-up menu, keyboard use and what assistive technology sees.
#include "RoundSelectionPage.h"

#include "ConfigStore.h"
#include "GuiTesting.h"
#include "ImageList.h"
#include "PathUtil.h"
#include "QtTestApplication.h"
#include "RoundCatalogue.h"
#include "RoundFixtures.h"
#include "RoundTreeModel.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "StringTable.h"
#include "TitlePictureView.h"

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Plain text drops the font table and the \b markup, so the description box later reads "Tief
// unter den Hügeln Gold!".
const std::string kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Tief unter den H\\'fcgeln "
                         "\\b Gold\\b0 !\\par}";

// Each test gets a fresh folder of rounds and a catalogue read from it in German ("DE"). Questions
// to the user are answered from the script in questions, and the tests read what was asked from
// there too.
class RoundSelectionPageTest : public ::testing::Test {
protected:
    // Icon indices 4 and 5 are compared with the image strip later. The US title of Ankunft is
    // what the search for "arrival" finds. Duell has roundOptions 0 and maker Kunibert, so its
    // options are editable only when Kunibert is the user.
    void SetUp() override {
        skin.LoadFonts(u"DejaVu Sans"_s, 8);
        // A packed folder with two rounds, an unpacked folder with one, two loose rounds.
        writeGroupFile(dir.path("Feldzug.q7f"),
                       FolderGroup({{.fileName = "1 Ankunft.q7s",
                                     .title = "Ankunft",
                                     .titleText = "DE:Ankunft\r\nUS:Arrival\r\n",
                                     .icon = 4},
                                    {.fileName = "2 Pass.q7s", .title = "Der Pass", .icon = 7}},
                                   "DE:Der Feldzug\r\n", {{"DescDE.rtf", kRtf}}, true));
        WriteUnpackedFolder(dir.path("Inselwelt.q7f"),
                            {{.fileName = "Lagune.q7s", .title = "Lagune", .maker = "Islander"}},
                            "DE:Inselwelt\r\n");
        WriteRound(dir.root(), {.fileName = "Goldrausch.q7s",
                                .title = "Goldrausch",
                                .descriptions = {{"DescDE.rtf", kRtf}},
                                .picture = true,
                                .icon = 5});
        WriteRound(dir.root(), {.fileName = "Duell.q7s",
                                .title = "Duell im Tal",
                                .roundOptions = 0,
                                .maker = "Kunibert"});
    }
    // Deleted rounds go to a trash of the test's own: home and data folder lie in the test
    // folder, on the same file system as the rounds.
    void TearDown() override {
        // Puts back each variable UseOwnTrash changed. A variable that had no value was saved as a
        // null array and is unset again.
        for (const auto& [name, value] : savedEnvironment)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    // Points HOME and XDG_DATA_HOME into the test folder. Deleted rounds then land in
    // home/share/Trash/files there. It must be called before the deletion, and the tests call it
    // before Open.
    void UseOwnTrash() {
        for (const char* name : {"HOME", "XDG_DATA_HOME"})
            savedEnvironment.emplace_back(name, qgetenv(name));
        std::filesystem::create_directories(dir.path("home/share"));
        qputenv("HOME", QByteArray::fromStdString(dir.path("home")));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.path("home/share")));
    }
    std::string Trashed(const char* name) const {
        return dir.path("home/share/Trash/files/") + name;
    }

    // Open may be called twice in one test. Assigning the new page destroys the old one, and the
    // spy is replaced too. The spy exists before show, so a selection announced while the page is
    // shown is recorded. The first test after filling relies on such an announcement.
    RoundSelectionPage& Open(int userMode = 0, const QString& userName = u"Mathilda"_s) {
        catalogue.Configure(dir.root(), "DE");
        catalogue.LoadRoundCatalogue();
        page = std::make_unique<RoundSelectionPage>(
            RoundPageServices{{config, questions, skin, userMode}, catalogue, userName});
        spy = std::make_unique<QSignalSpy>(page.get(), &RoundSelectionPage::RoundSelected);
        page->resize(640, 400);
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        return *page;
    }
    QTreeView* Tree() const { return page->findChild<QTreeView*>(u"1330"_s); }
    // Asks the tree for its pop-up menu, as a right click or the menu key does.
    std::function<void()> OpenPopUpMenu() const {
        // Emits the tree's menu request directly at (5, 5), so no real right click is needed.
        return [this] { emit Tree()->customContextMenuRequested(QPoint(5, 5)); };
    }
    QPushButton* Button(int id) const { return page->findChild<QPushButton*>(QString::number(id)); }
    QStringList RootTexts() const {
        QStringList texts;
        for (int row = 0; row < Tree()->model()->rowCount(); ++row)
            texts.append(Tree()->model()->index(row, 0).data().toString());
        return texts;
    }
    // Searches the whole tree, rows inside collapsed folders included, for the first exact display
    // text. An invalid index means no such item, and the tests use that to check that something is
    // gone.
    QModelIndex Item(const QString& text) const {
        const QModelIndexList found =
            Tree()->model()->match(Tree()->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                   Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.front();
    }
    // Sets the current index as the user would by clicking, which makes the page announce the new
    // selection.
    void Select(const QString& text) const {
        const QModelIndex item = Item(text);
        ASSERT_TRUE(item.isValid()) << text.toStdString();
        Tree()->setCurrentIndex(item);
    }
    // The last selection the page announced: round, options editable, title.
    std::tuple<int, bool, QString> Announced() const {
        // spy->last() needs at least one recorded RoundSelected, so this may only be called after
        // the page has announced something.
        const QList<QVariant> last = spy->last();
        return {last[0].toInt(), last[1].toBool(), last[2].toString()};
    }
    QString Description() const { return page->findChild<QTextBrowser*>(u"1324"_s)->toPlainText(); }
    bool PictureShown() const { return page->findChild<QFrame*>(u"1327"_s)->isVisible(); }

    // Members are destroyed in reverse order. The spy and the page go first, then the catalogue
    // and the questions it holds a reference to, and the temporary folder goes last, after nothing
    // uses its files any more.
    TempDir dir;
    ScriptedUserQuestions questions;
    MemoryConfigStore config;
    Skin skin;
    RoundCatalogue catalogue{questions};
    std::unique_ptr<RoundSelectionPage> page;
    std::unique_ptr<QSignalSpy> spy;
    std::vector<std::pair<const char*, QByteArray>> savedEnvironment;
};

// Root items are sorted by their text. Folders show the title from their "DE:" line, and loose
// rounds show their own title. Only folders are bold, and the rounds inside the packed folder are
// sorted as well.
TEST_F(RoundSelectionPageTest, TreeShowsFoldersBoldAndRoundsSortedByText) {
    Open();
    EXPECT_EQ(RootTexts(),
              (QStringList{u"Der Feldzug"_s, u"Duell im Tal"_s, u"Goldrausch"_s, u"Inselwelt"_s}));
    const QModelIndex folder = Item(u"Der Feldzug"_s);
    EXPECT_TRUE(folder.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(Item(u"Goldrausch"_s).data(Qt::FontRole).value<QFont>().bold());
    ASSERT_EQ(Tree()->model()->rowCount(folder), 2);
    EXPECT_EQ(Tree()->model()->index(0, 0, folder).data().toString(), u"Ankunft"_s);
    EXPECT_EQ(Tree()->model()->index(1, 0, folder).data().toString(), u"Der Pass"_s);
    EXPECT_EQ(folder.data(Qt::AccessibleTextRole).toString(), u"Der Feldzug"_s);
}

// The images are compared pixel for pixel with pieces of a 16×16 strip. A folder uses piece 0 when
// closed and piece 1 when open. Rounds use their own icon index, 5 for Goldrausch and 4 for
// Ankunft.
TEST_F(RoundSelectionPageTest, ItemsShowFolderImagesAndRoundIcons) {
    Open();
    ImageList icons;
    ASSERT_TRUE(icons.AddMasked(111, 16, 16));
    auto image = [](const QModelIndex& item) {
        return item.data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    };
    auto strip = [&icons](int index) { return icons.Pixmap(index).toImage(); };
    const QModelIndex folder = Item(u"Der Feldzug"_s);
    EXPECT_EQ(image(folder), strip(0));
    Tree()->expand(folder);
    EXPECT_EQ(image(Item(u"Der Feldzug"_s)), strip(1));
    Tree()->collapse(Item(u"Der Feldzug"_s));
    EXPECT_EQ(image(Item(u"Der Feldzug"_s)), strip(0));
    EXPECT_EQ(image(Item(u"Goldrausch"_s)), strip(5));
    EXPECT_EQ(image(Item(u"Ankunft"_s)), strip(4));
}

// Testers watch the sort proxy the tree shows and its source model. They fail at once on any
// broken model rule while the tree expands, the search text changes and clears, and the page
// refills.
TEST_F(RoundSelectionPageTest, ModelsPassTheModelTester) {
    Open();
    QAbstractItemModelTester sortedTester(Tree()->model(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* proxy = qobject_cast<QAbstractProxyModel*>(Tree()->model());
    ASSERT_TRUE(proxy);
    QAbstractItemModelTester treeTester(proxy->sourceModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    Tree()->expandAll();
    page->findChild<QLineEdit*>(u"search"_s)->setText(u"a"_s);
    page->findChild<QLineEdit*>(u"search"_s)->clear();
    page->Refill();
}

// After filling, the first root row, Der Feldzug, is current. That makes it folder 0, with round
// -1 announced and Löschen (1322) disabled. The packed folder was given a description and a
// picture of its own, and both are shown.
TEST_F(RoundSelectionPageTest, FirstItemIsSelectedAfterFilling) {
    Open();
    EXPECT_EQ(page->SelectedFolder(), 0);
    EXPECT_EQ(page->SelectedRound(), -1);
    EXPECT_EQ(std::get<0>(Announced()), -1);
    EXPECT_FALSE(Button(1322)->isEnabled());
    // The folder shows its own description and picture.
    EXPECT_EQ(Description(), u"Tief unter den Hügeln Gold!"_s);
    EXPECT_TRUE(PictureShown());
}

// Duell has roundOptions 0, so Mathilda cannot edit its options, while Goldrausch's options are
// editable. Selecting a folder announces -1 and disables Löschen.
TEST_F(RoundSelectionPageTest, SelectionDecidesStartNextAndDelete) {
    Open();
    Select(u"Duell im Tal"_s);
    EXPECT_EQ(Announced(), std::make_tuple(page->SelectedRound(), false, u"Duell im Tal"_s));
    EXPECT_EQ(page->SelectedFolder(), -1);
    EXPECT_TRUE(Button(1322)->isEnabled());
    Select(u"Goldrausch"_s);
    EXPECT_TRUE(std::get<1>(Announced()));
    Select(u"Inselwelt"_s);
    EXPECT_EQ(std::get<0>(Announced()), -1);
    EXPECT_FALSE(Button(1322)->isEnabled());

    // The same locked round made by the user may be edited.
    Open(0, u"Kunibert"_s);
    Select(u"Duell im Tal"_s);
    EXPECT_TRUE(std::get<1>(Announced()));
}

// With ShowExtRoundInfo set, every round, loose or in a folder, shows "(file name, maker)" after
// its title. Folder items keep their plain titles.
TEST_F(RoundSelectionPageTest, ExtendedInfoShowsFileNameAndMaker) {
    config.WriteInt("RoundPage", "ShowExtRoundInfo", 1);
    Open();
    EXPECT_TRUE(Item(u"Duell im Tal (Duell.q7s, Kunibert)"_s).isValid());
    EXPECT_TRUE(Item(u"Lagune (Lagune.q7s, Islander)"_s).isValid());
    EXPECT_TRUE(Item(u"Der Feldzug"_s).isValid());
}

// The corner pixel and the centre pixel differ, which shows a real picture was painted rather than
// one flat fill. Duell has neither a picture nor a description, so the frame is hidden and the
// text box is empty.
TEST_F(RoundSelectionPageTest, DescriptionFillsTheFrameWithoutPicture) {
    Open();
    Select(u"Goldrausch"_s);
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(Description(), u"Tief unter den Hügeln Gold!"_s);
    auto* picture = page->findChild<TitlePictureView*>(u"1329"_s);
    EXPECT_TRUE(picture->HasPicture());
    const QImage shown = picture->grab().toImage();
    EXPECT_NE(shown.pixelColor(0, 0), shown.pixelColor(shown.width() / 2, shown.height() / 2));

    Select(u"Duell im Tal"_s);
    EXPECT_FALSE(PictureShown());
    EXPECT_FALSE(picture->HasPicture());
    EXPECT_EQ(Description(), u""_s);
    EXPECT_EQ(page->findChild<QTextBrowser*>(u"1324"_s)->document()->defaultFont().family(),
              u"MS Sans Serif"_s);
}

// Ten selection changes follow one another. Objects released with deleteLater are only destroyed
// once DeferredDelete events are delivered, so those events are sent before the box's direct child
// documents are counted, and exactly one may remain.
TEST_F(RoundSelectionPageTest, BrowsingKeepsOneDescriptionDocument) {
    Open();
    auto* box = page->findChild<QTextBrowser*>(u"1324"_s);
    for (int pass = 0; pass < 5; ++pass) {
        Select(u"Goldrausch"_s);
        Select(u"Duell im Tal"_s);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(box->findChildren<QTextDocument*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// Only user mode 2 shows Reload (1328). Löschen is visible in every mode.
TEST_F(RoundSelectionPageTest, ReloadIsOfferedInExpertModeOnly) {
    for (int mode : {0, 1, 2}) {
        Open(mode);
        EXPECT_EQ(Button(1328)->isVisible(), mode == 2) << mode;
        EXPECT_TRUE(Button(1322)->isVisible());
    }
}

// A new user mode reaches the page as it reaches every list page of the main window.
TEST_F(RoundSelectionPageTest, ANewUserModeShowsOrHidesReloadAtOnce) {
    // Calls go through the ListPage base reference, the way the main window reaches every list
    // page. The modes alternate, so Reload has to appear and disappear each time.
    Open(0);
    ListPage& listPage = *page;
    for (int mode : {2, 1, 2, 0}) {
        listPage.ApplyUserMode(mode);
        EXPECT_EQ(Button(1328)->isVisible(), mode == 2) << mode;
        EXPECT_TRUE(Button(1322)->isVisible()) << mode;
    }
}

// Mode 2 makes Reload available. Kaputt.q7s does not hold a round group, so the reload reports it
// once, with its quoted name after Str(57419). The new round is listed, and the first item is
// selected again.
TEST_F(RoundSelectionPageTest, ReloadReadsTheRoundFolderAgain) {
    Open(2);
    WriteRound(dir.root(), {.fileName = "Neu.q7s", .title = "Neue Runde"});
    writeFile(dir.path("Kaputt.q7s"), "no group");
    QTest::mouseClick(Button(1328), Qt::LeftButton);
    EXPECT_TRUE(Item(u"Neue Runde"_s).isValid());
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().back().text, Str(57419) + u"\"Kaputt.q7s\". "_s);
    EXPECT_EQ(page->SelectedFolder(), 0);
}

// Whoever reads the catalogue anew (saving, a finished round) need not tell the page.
TEST_F(RoundSelectionPageTest, CatalogueReadAnewIsShownWhenThePageIsShownNext) {
    // The catalogue is read again while the page is hidden, and the page learns of the new round
    // only when it is shown.
    Open();
    page->hide();
    WriteRound(dir.root(), {.fileName = "Neu.q7s", .title = "Neue Runde"});
    catalogue.LoadRoundCatalogue();
    page->show();
    EXPECT_TRUE(Item(u"Neue Runde"_s).isValid());
}

// All rounds are deleted and the catalogue is emptied behind the page's back, while the tree still
// has its old rows. Those rows must return no data, painting must still work, and selecting one
// yields round -1 until Refill empties the tree and announces (-1, false, empty title).
TEST_F(RoundSelectionPageTest, CatalogueReloadedBehindThePageIsShownSafelyUntilTheRefill) {
    Open();
    for (const char* name : {"Feldzug.q7f", "Inselwelt.q7f", "Goldrausch.q7s", "Duell.q7s"})
        std::filesystem::remove_all(dir.path(name));
    catalogue.LoadRoundCatalogue();
    ASSERT_EQ(catalogue.RoundCount(), 0);
    EXPECT_FALSE(Tree()->model()->index(0, 0).data().isValid());
    EXPECT_FALSE(page->grab().isNull());
    Tree()->setCurrentIndex(Tree()->model()->index(2, 0));
    EXPECT_EQ(page->SelectedRound(), -1);
    page->Refill();
    EXPECT_EQ(Tree()->model()->rowCount(), 0);
    EXPECT_EQ(Announced(), std::make_tuple(-1, false, QString()));
    EXPECT_FALSE(Button(1322)->isEnabled());
}

// Deleting: a loose round, rounds of an unpacked and of a packed folder, a cancelled question.
TEST_F(RoundSelectionPageTest, DeletingALooseRoundMovesItToTheTrash) {
    // The trash is redirected before any file is read or deleted. The trashed copy must match the
    // original bytes. Afterwards three root items remain, and the first of them is selected.
    UseOwnTrash();
    const Bytes round = readFile(dir.path("Goldrausch.q7s"));
    Open();
    Select(u"Goldrausch"_s);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    QTest::mouseClick(Button(1322), Qt::LeftButton);
    EXPECT_EQ(questions.AskedQuestions().back().kind, u"confirmation"_s);
    EXPECT_EQ(questions.AskedQuestions().back().text, u"57407"_s);
    EXPECT_FALSE(FileExists(dir.path("Goldrausch.q7s")));
    EXPECT_EQ(readFile(Trashed("Goldrausch.q7s")), round);
    EXPECT_FALSE(Item(u"Goldrausch"_s).isValid());
    EXPECT_EQ(RootTexts().size(), 3);
    EXPECT_EQ(page->SelectedFolder(), 0);
}

TEST_F(RoundSelectionPageTest, CancelledQuestionKeepsTheRound) {
    // No reply is queued, so the confirmation is not taken as Ok. The file and its item both stay.
    Open();
    Select(u"Goldrausch"_s);
    QTest::mouseClick(Button(1322), Qt::LeftButton);
    EXPECT_EQ(questions.Count(u"confirmation"_s), 1);
    EXPECT_TRUE(FileExists(dir.path("Goldrausch.q7s")));
    EXPECT_TRUE(Item(u"Goldrausch"_s).isValid());
}

TEST_F(RoundSelectionPageTest, RoundOfAnUnpackedFolderIsMovedToTheTrashByKeyboard) {
    // The Delete key in the tree deletes the same way the button does. The unpacked folder stays
    // in the tree with no rounds left in it.
    UseOwnTrash();
    const Bytes round = readFile(dir.path("Inselwelt.q7f/Lagune.q7s"));
    Open();
    Tree()->expand(Item(u"Inselwelt"_s));
    Select(u"Lagune"_s);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_Delete);
    EXPECT_FALSE(FileExists(dir.path("Inselwelt.q7f/Lagune.q7s")));
    EXPECT_EQ(readFile(Trashed("Lagune.q7s")), round);
    EXPECT_TRUE(Item(u"Inselwelt"_s).isValid());
    EXPECT_EQ(Tree()->model()->rowCount(Item(u"Inselwelt"_s)), 0);
}

TEST_F(RoundSelectionPageTest, RoundOfAPackedFolderCannotBeDeleted) {
    // A round inside a packed folder only gets a message, Str(57427), even though Ok is queued.
    // The item, the selection and the catalogue entry's deleted flag all stay as they were.
    Open();
    Select(u"Der Pass"_s);
    const int round = page->SelectedRound();
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    QTest::mouseClick(Button(1322), Qt::LeftButton);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().back().text, Str(57427));
    EXPECT_TRUE(Item(u"Der Pass"_s).isValid());
    EXPECT_EQ(page->SelectedRound(), round);
    EXPECT_FALSE(catalogue.Rounds()[static_cast<size_t>(round)].deleted);
}

TEST_F(RoundSelectionPageTest, LooseRoundThatCannotBeErasedIsReported) {
    // The file is removed before Delete is pressed, so erasing it fails. The failure is reported
    // with Str(57426), and the item stays in the tree.
    Open();
    Select(u"Duell im Tal"_s);
    std::filesystem::remove(dir.path("Duell.q7s"));
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    QTest::mouseClick(Button(1322), Qt::LeftButton);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().back().text, Str(57426));
    EXPECT_TRUE(Item(u"Duell im Tal"_s).isValid());
}

TEST_F(RoundSelectionPageTest, SearchFindsRoundsInAllFoldersByTitleFileNameAndMaker) {
    // The search ignores case and looks at every title language, file names and makers. A folder
    // holding a match is expanded and shows only the matching rounds, and the first match is
    // announced. A folder's own title matches nothing, and ".q7s" matches every round, so all 4
    // root items stay.
    Open();
    auto* search = page->findChild<QLineEdit*>(u"search"_s);
    // A title of another language of "Title.txt".
    search->setText(u"arrival"_s);
    EXPECT_EQ(RootTexts(), QStringList{u"Der Feldzug"_s});
    EXPECT_TRUE(Tree()->isExpanded(Item(u"Der Feldzug"_s)));
    EXPECT_EQ(Tree()->model()->rowCount(Item(u"Der Feldzug"_s)), 1);
    EXPECT_EQ(std::get<2>(Announced()), u"Ankunft"_s);
    // A refill keeps the search.
    page->Refill();
    EXPECT_EQ(RootTexts(), QStringList{u"Der Feldzug"_s});
    EXPECT_TRUE(Tree()->isExpanded(Item(u"Der Feldzug"_s)));
    EXPECT_EQ(std::get<2>(Announced()), u"Ankunft"_s);
    // A maker.
    search->setText(u"islander"_s);
    EXPECT_EQ(RootTexts(), QStringList{u"Inselwelt"_s});
    EXPECT_EQ(std::get<2>(Announced()), u"Lagune"_s);
    // A file name, in a folder and outside.
    search->setText(u".q7s"_s);
    EXPECT_EQ(RootTexts().size(), 4);
    search->setText(u"Duell.q7s"_s);
    EXPECT_EQ(RootTexts(), QStringList{u"Duell im Tal"_s});
    // A folder's own title finds nothing.
    search->setText(u"Feldzug"_s);
    EXPECT_TRUE(RootTexts().isEmpty());
    EXPECT_EQ(std::get<0>(Announced()), -1);
    // Empty: the whole tree again.
    search->clear();
    EXPECT_EQ(RootTexts().size(), 4);
    EXPECT_FALSE(Tree()->isExpanded(Item(u"Der Feldzug"_s)));
}

// The three entries are always there; only whether each one is enabled follows the selection. For
// a folder all three are disabled. Duell's options are locked for Mathilda, so only Goldrausch
// enables all three.
TEST_F(RoundSelectionPageTest, PopUpMenuFollowsTheSelection) {
    Open(0, u"Mathilda"_s);
    struct Case {
        QString select;
        QList<bool> enabled; // Starten, Löschen, Rundenoptionen...
    };
    for (const Case& c : {Case{u"Der Feldzug"_s, {false, false, false}},
                          Case{u"Duell im Tal"_s, {true, true, false}},
                          Case{u"Goldrausch"_s, {true, true, true}}}) {
        Select(c.select);
        QList<bool> enabled;
        QStringList texts;
        for (const MenuEntry& entry : UsePopupMenu(OpenPopUpMenu())) {
            texts.append(entry.text);
            enabled.append(entry.enabled);
        }
        EXPECT_EQ(texts, (QStringList{u"&Starten"_s, u"&Löschen"_s, u"&Rundenoptionen..."_s}));
        EXPECT_EQ(enabled, c.enabled) << c.select.toStdString();
    }
}

// Each command is chosen from a menu opened for Goldrausch, and each must reach its signal exactly
// once.
TEST_F(RoundSelectionPageTest, PopUpCommandsReachTheMainWindow) {
    Open();
    Select(u"Goldrausch"_s);
    QSignalSpy start(page.get(), &RoundSelectionPage::StartRequested);
    QSignalSpy options(page.get(), &RoundSelectionPage::OptionsRequested);
    for (const QString& command : {u"&Starten"_s, u"&Rundenoptionen..."_s})
        UsePopupMenu(OpenPopUpMenu(),
                     [&command](const MenuEntry& entry) { return entry.text == command; });
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(options.count(), 1);
}

// Down moves from Der Feldzug to Duell and Up back again. Right opens the folder, so the next Down
// reaches its first round, Ankunft. Alt+S reaches the search field through its mnemonic.
TEST_F(RoundSelectionPageTest, KeyboardMovesThroughTheTree) {
    Open();
    Tree()->setFocus();
    QTest::keyClick(Tree(), Qt::Key_Down);
    EXPECT_EQ(std::get<2>(Announced()), u"Duell im Tal"_s);
    QTest::keyClick(Tree(), Qt::Key_Up);
    QTest::keyClick(Tree(), Qt::Key_Right);
    QTest::keyClick(Tree(), Qt::Key_Down);
    EXPECT_EQ(std::get<2>(Announced()), u"Ankunft"_s);
    // The search field is reached by its mnemonic.
    QTest::keyClick(page.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(page->findChild<QLineEdit*>(u"search"_s)->hasFocus());
}

// Enter and a double click start a round; on a folder they open or close it instead.
TEST_F(RoundSelectionPageTest, EnterAndDoubleClickStartARoundAndOpenAFolder) {
    // The cases run on one tree, and the folder's state carries from one case to the next. Return,
    // keypad Enter and two double clicks therefore open and close Der Feldzug in turn. Rounds
    // start exactly once and leave the folder as it was, and the counts are cleared before each
    // case.
    Open();
    QSignalSpy start(page.get(), &RoundSelectionPage::StartRequested);
    QTreeView* tree = Tree();
    tree->setFocus();
    const auto doubleClick = [tree](const QModelIndex& item) {
        const QPoint at = tree->visualRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    };
    enum class Input { Return, KeypadEnter, DoubleClick };
    const struct {
        const char* item;
        Input input;
        int starts;
        bool folderOpen;
    } cases[] = {
        {"Der Feldzug", Input::Return, 0, true},      {"Der Feldzug", Input::KeypadEnter, 0, false},
        {"Der Feldzug", Input::DoubleClick, 0, true}, {"Der Feldzug", Input::DoubleClick, 0, false},
        {"Goldrausch", Input::Return, 1, false},      {"Goldrausch", Input::KeypadEnter, 1, false},
        {"Goldrausch", Input::DoubleClick, 1, false}, {"Ankunft", Input::Return, 1, true},
    };
    for (const auto& c : cases) {
        start.clear();
        const QString text = QString::fromUtf8(c.item);
        Select(text);
        if (c.input == Input::DoubleClick)
            doubleClick(Item(text));
        else if (c.input == Input::Return)
            QTest::keyClick(tree, Qt::Key_Return);
        else
            QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(start.count(), c.starts) << c.item << " " << static_cast<int>(c.input);
        EXPECT_EQ(tree->isExpanded(Item(u"Der Feldzug"_s)), c.folderOpen)
            << c.item << " " << static_cast<int>(c.input);
    }
}

TEST_F(RoundSelectionPageTest, ControlsAreNamedForAssistiveTechnology) {
    // Checks the accessible names of the tree, the Löschen button, the description box and the
    // search field. The title picture is a Graphic named after the selected round, and the tree's
    // accessible children carry the row texts.
    Open();
    Select(u"Goldrausch"_s);
    auto name = [](QObject* object) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name(Tree()), u"Runden"_s);
    EXPECT_EQ(name(Button(1322)), u"Löschen"_s);
    EXPECT_EQ(name(page->findChild<QTextBrowser*>(u"1324"_s)), u"Beschreibung"_s);
    EXPECT_EQ(name(page->findChild<QLineEdit*>(u"search"_s)), u"Suchen:"_s);
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(page->findChild<TitlePictureView*>(u"1329"_s));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), u"Goldrausch"_s);
    // The rows of the tree are exposed with their texts.
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(Tree());
    ASSERT_TRUE(tree);
    QStringList rows;
    for (int i = 0; i < tree->childCount(); ++i)
        rows.append(tree->child(i)->text(QAccessible::Name));
    EXPECT_TRUE(rows.contains(u"Goldrausch"_s)) << rows.join(u", "_s).toStdString();
}

} // namespace
} // namespace brixo::test

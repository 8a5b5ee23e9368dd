// The player list page driven like a user: rows, sorting by the headers, new players, deleting,
// participation by button, double click, menu and keys, the portrait, the column widths and what
// assistive technology sees.
#include "PlayerListPage.h"

#include "ConfigKeys.h"
#include "PathUtil.h"
#include "PlayerTableModel.h"
#include "PlayerTesting.h"
#include "PortraitView.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "StringTable.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// What the context menu showed: each entry's command id and whether it could be chosen.
using MenuEntries = QList<QPair<QString, bool>>;

// Each test writes player files with AddPlayer, and Open then loads them all into `roster` and
// builds the page. `readOnly` and `narrow` have to be set before Open, because Services reads them
// there.
class PlayerListPageTest : public ::testing::Test {
protected:
    PlayerListPageTest() {
        // Names sort as the German locale compares them, whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        skin.LoadArtwork();
    }
    // The default locale is process-wide, so it is set back to C for whatever runs after this
    // fixture.
    ~PlayerListPageTest() override { QLocale::setDefault(QLocale::c()); }

    // Writes a file named after the player with the .q7p suffix, turning the Latin-1 name into a
    // UTF-8 path. A failed ASSERT ends only this helper, not the calling test.
    void AddPlayer(const TestPlayer& player) {
        ASSERT_TRUE(WriteTestPlayer(world.PlayerPath(Latin1ToUtf8(player.name) + ".q7p"), player,
                                    world.playerRanks));
    }
    // Built fresh on each call, so changes to `readOnly` and `narrow` take effect at the next
    // Open.
    PlayerServices Services() {
        return {{world.store, questions, skin, 0, narrow}, roster, world.Context(), readOnly};
    }
    // Loads every player file into the roster before building the page. Calling Open again
    // replaces `page`, which destroys the earlier page.
    PlayerListPage& Open() {
        roster.LoadAllPlayers(world.PlayerFolder());
        page = std::make_unique<PlayerListPage>(Services());
        page->resize(900, 400);
        page->show();
        list = page->findChild<QTableView*>(u"PlayerList"_s);
        EXPECT_NE(list, nullptr);
        return *page;
    }
    // Buttons are found by their numeric id used as object name; the result is null when none
    // matches.
    QPushButton* Button(int id) const { return page->findChild<QPushButton*>(QString::number(id)); }
    void Click(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }
    // The texts of `column` from the top row down.
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.append(list->model()->index(row, column).data().toString());
        return texts;
    }
    QStringList Names() const { return Column(0); }
    // Gives the displayed row of a name, or -1 if no row shows it. The cast narrows the qsizetype
    // that indexOf returns.
    int RowOf(const QString& name) const { return static_cast<int>(Names().indexOf(name)); }
    QPoint RowCentre(int row) const {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
    // Clicks the middle of the name cell, in viewport coordinates.
    void ClickRow(const QString& name) const {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(RowOf(name)));
    }
    // A double click as the window system delivers it: a click, then the second press.
    void DoubleClickRow(const QString& name) const {
        const QPoint at = RowCentre(RowOf(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void ClickHeader(int column) const {
        QHeaderView* header = list->horizontalHeader();
        // Aims at the middle of the section, from its viewport position and size, so the click
        // lands on that header whatever the column widths.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    // Opens the context menu at `at` in the list, notes its entries and chooses `choose` (an
    // id) or nothing.
    MenuEntries ContextMenu(QPoint at, const QString& choose = {},
                            QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) const {
        MenuEntries entries;
        // Opens the menu by sending a context menu event to the viewport, with `at` in viewport
        // coordinates and its global counterpart. UsePopupMenu gets `open` and `chosen` and
        // returns the entries shown.
        const auto open = [this, at, reason] {
            QContextMenuEvent event(reason, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &event);
        };
        // An empty `choose` matches no entry, so the menu closes without running a command.
        const auto chosen = [&choose](const MenuEntry& entry) {
            return !choose.isEmpty() && entry.name == choose;
        };
        for (const MenuEntry& entry : UsePopupMenu(open, chosen))
            entries.append({entry.name, entry.enabled});
        return entries;
    }
    // Lists, in roster order, the names whose participating flag is set, whatever the list's sort.
    QStringList Participants() const {
        QStringList names;
        for (int i = 0; i < roster.Count(); ++i)
            if (roster.Entry(i).participating)
                names.append(Q(roster.Entry(i).Name()));
        return names;
    }
    // A row counts as taking part when its accessible description equals the string table entry
    // D144.s1.
    bool ShowsTakingPart(const QString& name) const {
        return list->model()->index(RowOf(name), 0).data(Qt::AccessibleDescriptionRole) ==
               Str("D144.s1");
    }
    bool CommandsEnabled() const {
        return Button(1286)->isEnabled() && Button(1282)->isEnabled() && Button(1292)->isEnabled();
    }
    // This is not simply the negation of CommandsEnabled, which turns false as soon as one button
    // is off. It is true only when all three are off.
    bool CommandsDisabled() const {
        return !Button(1286)->isEnabled() && !Button(1282)->isEnabled() &&
               !Button(1292)->isEnabled();
    }
    int StoredSortColumn() const {
        return config::ReadInt(world.store, config::playerpage::kSortColumn);
    }

    PlayerWorld world;
    PlayerRoster roster;
    ScriptedUserQuestions questions;
    Skin skin;
    bool readOnly = false;
    bool narrow = false;
    std::unique_ptr<PlayerListPage> page;
    // Null until Open, and afterwards it points into the current page.
    QTableView* list = nullptr;
};

TEST_F(PlayerListPageTest, EmptyFolderShowsTheColumnsAndOnlyNewCanBeUsed) {
    Open();
    EXPECT_EQ(page->objectName(), u"dlg144"_s);
    EXPECT_EQ(list->model()->rowCount(), 0);
    QStringList titles;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        titles.append(list->model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"Name"_s, u"Rang"_s, u"Punkte"_s, u"Runden"_s, u"Gew."_s,
                                   u"Verl."_s, u"Spielzeit"_s, u"Kommentar"_s}));
    EXPECT_EQ(Button(1285)->text(), u"Neu"_s);
    EXPECT_EQ(Button(1282)->text(), u"Löschen"_s);
    EXPECT_EQ(Button(1292)->text(), u"Eigenschaften"_s);
    EXPECT_EQ(Button(1286)->text(), u"Teilnahme"_s);
    EXPECT_TRUE(Button(1285)->isEnabled());
    // With no rows nothing can be selected, so SelectedIndex is -1 and only 1285 is usable.
    EXPECT_TRUE(CommandsDisabled());
    EXPECT_EQ(page->SelectedIndex(), -1);
    EXPECT_FALSE(page->findChild<PortraitView*>(u"1290"_s)->HasPortrait());
    EXPECT_TRUE(questions.AskedQuestions().isEmpty());
}

// The page shows the same controls in every user mode; a new mode reaches it as it reaches every
// list page of the main window.
TEST_F(PlayerListPageTest, EveryUserModeShowsTheListAndAllCommands) {
    AddPlayer({"Anna"});
    Open();
    ListPage& listPage = *page;
    // The modes are applied in turn to the same page through its ListPage base, and after each one
    // the list and all four buttons must still be visible.
    for (int mode : {2, 1, 0}) {
        listPage.ApplyUserMode(mode);
        EXPECT_TRUE(list->isVisible()) << mode;
        for (int id : {1286, 1285, 1282, 1292})
            EXPECT_TRUE(Button(id)->isVisible()) << mode << ' ' << id;
    }
}

TEST_F(PlayerListPageTest, RowsShowTheRecordsAndCarryTheirRosterIndex) {
    AddPlayer({"Anna", 120, {"Kurt"}, 2, "Hallo", 7, 4, 3, 3725});
    Open();
    ASSERT_EQ(list->model()->rowCount(), 1);
    QStringList row;
    for (int column = 0; column < 8; ++column)
        row.append(Column(column).first());
    // The play time 3725 is shown as 01:02:05, that is 3600 + 120 + 5 as hours, minutes and
    // seconds.
    EXPECT_EQ(row, (QStringList{u"Anna"_s, QString::fromLatin1(*world.playerRanks.GetRankName(2)),
                                u"120"_s, u"7"_s, u"4"_s, u"3"_s, u"01:02:05"_s, u"Hallo"_s}));
    EXPECT_EQ(list->model()->index(0, 3).data(Qt::AccessibleTextRole), u"7"_s);
    // Column 5 of the only row carries roster index 0 under RosterIndexRole.
    EXPECT_EQ(list->model()->index(0, 5).data(PlayerTableModel::RosterIndexRole), 0);
}

TEST_F(PlayerListPageTest, ThreeNewPlayersGetTheirFilesTakePartAndAskForProperties) {
    world.WriteGraphics();
    Open();
    QSignalSpy properties(page.get(), &PlayerListPage::PropertiesRequested);
    for (int i = 0; i < 3; ++i)
        Click(1285);
    EXPECT_EQ(Names(),
              (QStringList{u"Neuer Spieler"_s, u"Neuer Spieler (2)"_s, u"Neuer Spieler (3)"_s}));
    for (const char* file : {"Neuer Spieler.q7p", "Neuer Spieler (2).q7p", "Neuer Spieler (3).q7p"})
        EXPECT_TRUE(FileExists(world.PlayerPath(file))) << file;
    EXPECT_EQ(Column(7), QStringList(3, u"Ich bin neu hier."_s));
    // PropertiesRequested fires once per new player, carrying the roster indices 0, 1 and 2 in the
    // order they were created.
    ASSERT_EQ(properties.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(properties.at(i).at(0).toInt(), i);
    EXPECT_EQ(Participants(),
              (QStringList{u"Neuer Spieler"_s, u"Neuer Spieler (2)"_s, u"Neuer Spieler (3)"_s}));
    EXPECT_TRUE(ShowsTakingPart(u"Neuer Spieler (3)"_s));
    // The newest player is selected, with its portrait.
    EXPECT_EQ(page->SelectedIndex(), 2);
    EXPECT_TRUE(CommandsEnabled());
    EXPECT_TRUE(page->findChild<PortraitView*>(u"1290"_s)->HasPortrait());
    EXPECT_TRUE(questions.AskedQuestions().isEmpty());
}

// P1 to P4 are made to take part first. The player then created by 1285 is not added, and the
// count stays at four.
TEST_F(PlayerListPageTest, ANewPlayerBeyondFourDoesNotTakePart) {
    for (const char* name : {"P1", "P2", "P3", "P4"})
        AddPlayer({name});
    Open();
    for (const char* name : {"P1", "P2", "P3", "P4"}) {
        ClickRow(Q(name));
        Click(1286);
    }
    Click(1285);
    EXPECT_EQ(roster.ParticipantCount(), 4);
    EXPECT_FALSE(ShowsTakingPart(u"Neuer Spieler"_s));
}

TEST_F(PlayerListPageTest, ReadOnlyMediumRefusesNewPlayers) {
    readOnly = true;
    // With `readOnly` set before Open, 1285 shows one message, adds nothing to the roster and
    // writes no file.
    Open();
    Click(1285);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    EXPECT_EQ(questions.AskedQuestions().first().text, Str(57501));
    EXPECT_EQ(roster.Count(), 0);
    std::vector<std::string> files;
    ListFolder(world.PlayerPath(""), files);
    EXPECT_TRUE(files.empty());
}

TEST_F(PlayerListPageTest, NewPlayerThatCannotBeWrittenIsReportedAndNotKept) {
    Open();
    // A file stands where the player folder should be: nothing can be written there.
    writeFile(world.dir.path("blocked"), "a file, not a folder");
    PlayerServices services = Services();
    services.files.playerFolder = QString::fromStdString(world.dir.path("blocked/"));
    // A second page is built on services whose player folder lies beneath a plain file; the
    // fixture's own page is left unused.
    PlayerListPage blocked(services);
    QTest::mouseClick(blocked.findChild<QPushButton*>(u"1285"_s), Qt::LeftButton);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    const QString path = services.files.playerFolder + u"Neuer Spieler.q7p"_s;
    // The message is the E144.1 text with %s replaced by the full path of the file the page tried
    // to write.
    EXPECT_EQ(questions.AskedQuestions().first().text, Str("E144.1").replace(u"%s"_s, path));
    EXPECT_TRUE(questions.AskedQuestions().first().text.contains(path));
    EXPECT_EQ(roster.Count(), 0);
    // The failed player is not kept, so nothing is selected.
    EXPECT_EQ(blocked.SelectedIndex(), -1);
}

TEST_F(PlayerListPageTest, AtMostFourTakePartByButtonAndDoubleClick) {
    for (const char* name : {"P1", "P2", "P3", "P4", "P5"})
        AddPlayer({name});
    Open();
    // Two players join by row click plus 1286 and two by double click; the fifth is then refused
    // both ways.
    ClickRow(u"P1"_s);
    Click(1286);
    ClickRow(u"P2"_s);
    Click(1286);
    DoubleClickRow(u"P3"_s);
    DoubleClickRow(u"P4"_s);
    EXPECT_EQ(Participants(), (QStringList{u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s}));
    // A fifth cannot join, neither by double click nor by the button.
    DoubleClickRow(u"P5"_s);
    Click(1286);
    EXPECT_EQ(roster.Entry(4).participating, 0);
    EXPECT_FALSE(ShowsTakingPart(u"P5"_s));
    // One of the four leaves, and then the fifth can join.
    DoubleClickRow(u"P2"_s);
    EXPECT_FALSE(ShowsTakingPart(u"P2"_s));
    ClickRow(u"P5"_s);
    Click(1286);
    EXPECT_EQ(Participants(), (QStringList{u"P1"_s, u"P3"_s, u"P4"_s, u"P5"_s}));
    EXPECT_TRUE(ShowsTakingPart(u"P5"_s));
    // P1's row carries a decoration while it takes part.
    EXPECT_FALSE(list->model()->index(RowOf(u"P1"_s), 0).data(Qt::DecorationRole).isNull());
}

// Players whose values differ in every column, so that each column gives one order.
class PlayerListSortTest : public PlayerListPageTest {
protected:
    // Each column orders these four players differently. Numbers sort highest first; for column 2
    // the points 300, 120, 50, 10 give anna, Ärger, Zavize, Bert.
    void SetUp() override {
        AddPlayer({"Zavize", 50, {}, 0, "beta", 4, 1, 3, 100});
        AddPlayer({"anna", 300, {}, 0, "Alpha", 9, 8, 0, 50});
        AddPlayer({"Bert", 10, {}, 0, "\xC4hre", 1, 0, 1, 7200});
        AddPlayer({"\xC4rger", 120, {}, 0, "alpha", 2, 2, 2, 3600});
    }
};

TEST_F(PlayerListSortTest, HeaderClicksSortEachColumnInItsOrderAndAreRemembered) {
    Open();
    const struct {
        int column;
        QStringList names;
    } cases[] = {
        // Texts ascending as German compares them: "Ä" goes with "A", and case decides only
        // between otherwise equal texts, small letters first.
        {0, {u"anna"_s, u"Ärger"_s, u"Bert"_s, u"Zavize"_s}},
        {7, {u"Bert"_s, u"Ärger"_s, u"anna"_s, u"Zavize"_s}},
        {2, {u"anna"_s, u"Ärger"_s, u"Zavize"_s, u"Bert"_s}},
        {3, {u"anna"_s, u"Zavize"_s, u"Ärger"_s, u"Bert"_s}},
        {4, {u"anna"_s, u"Ärger"_s, u"Zavize"_s, u"Bert"_s}},
        {5, {u"Zavize"_s, u"Ärger"_s, u"Bert"_s, u"anna"_s}},
        {6, {u"Bert"_s, u"Ärger"_s, u"Zavize"_s, u"anna"_s}},
        // The rank column leaves the rows as they stand.
        {1, {u"Bert"_s, u"Ärger"_s, u"Zavize"_s, u"anna"_s}},
    };
    // Each click is checked three ways: the displayed order, the page's column and the stored
    // column. The rank case comes after column 6, so its rows keep the play-time order.
    for (const auto& c : cases) {
        ClickHeader(c.column);
        EXPECT_EQ(Names(), c.names) << c.column;
        EXPECT_EQ(page->SortColumn(), c.column);
        EXPECT_EQ(StoredSortColumn(), c.column) << c.column;
    }
}

TEST_F(PlayerListSortTest, RememberedColumnSortsTheNextPageAndRefills) {
    // Column 6 is stored before Open, so the first list is already sorted by play time, 7200,
    // 3600, 100, 50, with a descending indicator.
    config::Write(world.store, config::playerpage::kSortColumn, 6);
    Open();
    EXPECT_EQ(Names(), (QStringList{u"Bert"_s, u"Ärger"_s, u"Zavize"_s, u"anna"_s}));
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorSection(), 6);
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // A player added elsewhere lands in its sorted place at the next refill.
    AddPlayer({"Dora", 0, {}, 0, "", 0, 0, 0, 5000});
    // Dora's 5000 falls between 7200 and 3600, so after Refill she shows second.
    roster.LoadPlayer(Q(world.PlayerPath("Dora.q7p")), -1);
    page->Refill();
    EXPECT_EQ(Names(), (QStringList{u"Bert"_s, u"Dora"_s, u"Ärger"_s, u"Zavize"_s, u"anna"_s}));
}

TEST_F(PlayerListSortTest, RememberedRankColumnShowsTheRosterOrder) {
    config::Write(world.store, config::playerpage::kSortColumn, 1);
    Open();
    QStringList rosterOrder;
    for (int i = 0; i < roster.Count(); ++i)
        rosterOrder.append(QString::fromLatin1(roster.Entry(i).Name()));
    EXPECT_EQ(Names(), rosterOrder);
    // For column 1 the list follows the roster order, and the header shows no sort indicator (-1).
    EXPECT_EQ(list->horizontalHeader()->sortIndicatorSection(), -1);
}

TEST_F(PlayerListSortTest, UnknownRememberedColumnFallsBackToTheName) {
    config::Write(world.store, config::playerpage::kSortColumn, 42);
    Open();
    // 42 is not one of the eight columns, so the page falls back to column 0.
    EXPECT_EQ(page->SortColumn(), 0);
    EXPECT_EQ(Names(), (QStringList{u"anna"_s, u"Ärger"_s, u"Bert"_s, u"Zavize"_s}));
}

TEST_F(PlayerListPageTest, EqualValuesKeepTheRosterOrder) {
    for (const char* name : {"A", "B", "C", "D"})
        AddPlayer({name, std::string_view(name) == "C" ? 5 : 1});
    Open();
    ClickHeader(2);
    QStringList expected{u"C"_s};
    for (int i = 0; i < roster.Count(); ++i)
        if (roster.Entry(i).Name() != "C")
            expected.append(Q(roster.Entry(i).Name()));
    EXPECT_EQ(Names(), expected);
}

TEST_F(PlayerListPageTest, DeleteAsksAndRemovesExactlyTheSelectedPlayer) {
    for (const char* name : {"A", "B", "C"})
        AddPlayer({name});
    Open();
    ClickRow(u"B"_s);
    // Cancel keeps everything.
    questions.Queue(ConfirmationReply{Answer::Cancel, false});
    Click(1282);
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_TRUE(FileExists(world.PlayerPath("B.q7p")));

    // The second confirmation, answered Ok, removes B's row and file and leaves A and C.
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(1282);
    ASSERT_EQ(questions.Count(u"confirmation"_s), 2);
    EXPECT_EQ(questions.AskedQuestions().last().text, u"57406"_s);
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"C"_s}));
    EXPECT_FALSE(FileExists(world.PlayerPath("B.q7p")));
    EXPECT_TRUE(FileExists(world.PlayerPath("A.q7p")));
    EXPECT_TRUE(FileExists(world.PlayerPath("C.q7p")));
    // The removed row was the selected one, so nothing is selected and the commands are off.
    EXPECT_EQ(page->SelectedIndex(), -1);
    EXPECT_TRUE(CommandsDisabled());
    // The rows still lead to their own players.
    ClickRow(u"C"_s);
    EXPECT_EQ(roster.Entry(page->SelectedIndex()).Name(), "C");
}

TEST_F(PlayerListPageTest, SwitchedOffQuestionDeletesAtOnce) {
    for (const char* name : {"A", "B"})
        AddPlayer({name});
    // Writing 0 under the show-message key for 57406, the text the delete question used above,
    // turns that confirmation off before the page opens.
    config::Write(world.store, config::showdlgs::ShowMessage(57406), 0);
    Open();
    ClickRow(u"A"_s);
    // The file's bytes are read before the delete, to compare with the copy in the trash.
    const Bytes file = readFile(world.PlayerPath("A.q7p"));
    Click(1282);
    EXPECT_EQ(questions.Count(u"confirmation"_s), 0);
    EXPECT_EQ(Names(), QStringList{u"B"_s});
    // A stray delete loses nothing for good: the file waits in the trash.
    EXPECT_FALSE(FileExists(world.PlayerPath("A.q7p")));
    EXPECT_EQ(readFile(world.trash.TrashedItem("A.q7p")), file);
}

TEST_F(PlayerListPageTest, PlayerWhoseFileCannotBeErasedIsReportedAndStays) {
    for (const char* name : {"A", "B"})
        AddPlayer({name});
    Open();
    // A file that nobody, not even the administrator, can erase.
    const QString undeletable = u"/proc/self/stat"_s;
    // With two rows, the roster entry taken is the one at B's row. Its path is pointed at a file
    // that cannot be removed.
    roster.Entry(RowOf(u"B"_s) == 0 ? 0 : 1).path = undeletable;
    ClickRow(u"B"_s);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(1282);
    ASSERT_EQ(questions.Count(u"message"_s), 1);
    // The message is the E144.3 text with that path, both rows stay, and B is still selected.
    EXPECT_EQ(questions.AskedQuestions().last().text, Str("E144.3").replace(u"%s"_s, undeletable));
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(roster.Entry(page->SelectedIndex()).Name(), "B");
}

TEST_F(PlayerListPageTest, SelectionDecidesButtonsAndPortrait) {
    world.WriteGraphics();
    AddPlayer({"Ohne"});
    Open();
    bool saved = false;
    // Mit is created through the roster after Open, with the graphics written, and Refill shows
    // it. Mit gets a portrait, while Ohne, written by AddPlayer, has none.
    roster.CreatePlayer(world.Context(), "Mit", "", saved);
    page->Refill();
    auto* portrait = page->findChild<PortraitView*>(u"1290"_s);
    EXPECT_TRUE(CommandsDisabled());
    ClickRow(u"Mit"_s);
    EXPECT_TRUE(CommandsEnabled());
    EXPECT_TRUE(portrait->HasPortrait());
    ClickRow(u"Ohne"_s);
    EXPECT_TRUE(CommandsEnabled());
    EXPECT_FALSE(portrait->HasPortrait());
    // The selection is cleared directly on the view, and the page must still follow.
    list->clearSelection();
    EXPECT_EQ(page->SelectedIndex(), -1);
    EXPECT_TRUE(CommandsDisabled());
    EXPECT_FALSE(portrait->HasPortrait());
}

TEST_F(PlayerListPageTest, RefillKeepsTheSelectedPlayer) {
    for (const char* name : {"A", "B", "C"})
        AddPlayer({name});
    Open();
    ClickRow(u"B"_s);
    const int selected = page->SelectedIndex();
    page->Refill();
    // Refill keeps the same roster index selected, shown as the single row B.
    EXPECT_EQ(page->SelectedIndex(), selected);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().first().data().toString(), u"B"_s);
    EXPECT_TRUE(CommandsEnabled());
}

TEST_F(PlayerListPageTest, ContextMenuOffersTheCommandsBySelection) {
    for (const char* name : {"A", "B"})
        AddPlayer({name});
    Open();
    // This point, 5 pixels above the bottom of the viewport, is taken as empty space below the two
    // rows.
    const QPoint empty(5, list->viewport()->height() - 5);
    // With nothing selected only 1285 can be chosen. The entries come in the order 1286, 1285,
    // 1282, 1292, the same as the Tab order tested below.
    EXPECT_EQ(ContextMenu(empty),
              (MenuEntries{
                  {u"1286"_s, false}, {u"1285"_s, true}, {u"1282"_s, false}, {u"1292"_s, false}}));
    ClickRow(u"B"_s);
    EXPECT_EQ(
        ContextMenu(RowCentre(RowOf(u"B"_s))),
        (MenuEntries{{u"1286"_s, true}, {u"1285"_s, true}, {u"1282"_s, true}, {u"1292"_s, true}}));
    // From the keyboard (menu key) it offers the same.
    EXPECT_EQ(
        ContextMenu({}, {}, QContextMenuEvent::Keyboard),
        (MenuEntries{{u"1286"_s, true}, {u"1285"_s, true}, {u"1282"_s, true}, {u"1292"_s, true}}));
    // Its entries act like the buttons.
    ContextMenu(RowCentre(RowOf(u"B"_s)), u"1286"_s);
    EXPECT_EQ(Participants(), QStringList{u"B"_s});
    QSignalSpy properties(page.get(), &PlayerListPage::PropertiesRequested);
    ContextMenu(RowCentre(RowOf(u"B"_s)), u"1292"_s);
    ASSERT_EQ(properties.count(), 1);
    EXPECT_EQ(properties.first().first().toInt(), page->SelectedIndex());
}

TEST_F(PlayerListPageTest, KeyboardAloneReachesEveryCommand) {
    for (const char* name : {"A", "B"})
        AddPlayer({name});
    Open();
    list->setFocus();
    // Down selects index 0, Space makes that player take part and Alt+Return requests its
    // properties. Delete, answered Ok, removes it, and Insert creates a new one, back to two.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(page->SelectedIndex(), 0);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(Participants(), QStringList{Names().first()});
    QSignalSpy properties(page.get(), &PlayerListPage::PropertiesRequested);
    QTest::keyClick(list, Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(properties.count(), 1);
    EXPECT_EQ(properties.first().first().toInt(), 0);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(roster.Count(), 1);
    QTest::keyClick(list, Qt::Key_Insert);
    EXPECT_EQ(roster.Count(), 2);
    // Tab leads from the list through the four buttons.
    list->setFocus();
    QStringList order;
    // Presses Tab four times from the list, reading the page's focus widget after each key.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
        order.append(page->focusWidget()->objectName());
    }
    EXPECT_EQ(order, (QStringList{u"1286"_s, u"1285"_s, u"1282"_s, u"1292"_s}));
}

// The list starts with its focused row selected: Space, Alt+Enter and the buttons act on that
// row at once, and Down goes on to the second row.
TEST_F(PlayerListPageTest, FocusedListSelectsTheRowItFocuses) {
    // The players are written as C, A, B, yet the focused first row is A, because the list is
    // sorted by name.
    for (const char* name : {"C", "A", "B"})
        AddPlayer({name});
    Open();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(Q(roster.Entry(page->SelectedIndex()).Name()), u"A"_s);
    EXPECT_TRUE(CommandsEnabled());
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(Participants(), QStringList{u"A"_s});
    QSignalSpy properties(page.get(), &PlayerListPage::PropertiesRequested);
    QTest::keyClick(list, Qt::Key_Return, Qt::AltModifier);
    ASSERT_EQ(properties.count(), 1);
    EXPECT_EQ(Q(roster.Entry(properties.first().first().toInt()).Name()), u"A"_s);
    // Down moves on to the second row, B.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Q(roster.Entry(page->SelectedIndex()).Name()), u"B"_s);
}

// A blank typed into the type-ahead search belongs to the name searched for; only a plain Space
// outside a search toggles participation.
TEST_F(PlayerListPageTest, SpaceTogglesOnlyOutsideATypeAheadSearchAndWithoutModifiers) {
    const LastingTypeAhead lasting;
    const struct {
        const char* what;
        std::function<void(QWidget*)> keys;
        QStringList participants;
        QString selected;
    } cases[] = {
        {"a name with a blank is found",
         [](QWidget* l) { QTest::keyClicks(l, u"Anna B"_s); },
         {},
         u"Anna Berg"_s},
        {"plain Space",
         [](QWidget* l) { QTest::keyClick(l, Qt::Key_Space); },
         {u"Anna Adler"_s},
         u"Anna Adler"_s},
        {"a move ends the search",
         [](QWidget* l) {
             QTest::keyClicks(l, u"Anna B"_s);
             QTest::keyClick(l, Qt::Key_Up);
             QTest::keyClick(l, Qt::Key_Space);
         },
         {u"Anna Adler"_s},
         u"Anna Adler"_s},
        {"Shift+Space",
         [](QWidget* l) { QTest::keyClick(l, Qt::Key_Space, Qt::ShiftModifier); },
         {},
         u"Anna Adler"_s},
        // Control+Space is the list's own: it takes the row out of the selection.
        {"Ctrl+Space",
         [](QWidget* l) { QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier); },
         {},
         {}},
    };
    for (const char* name : {"Anna Adler", "Anna Berg", "Bodo"})
        AddPlayer({name});
    // Each case opens a new page on the same three players and focuses the list, whose first row
    // is Anna Adler.
    for (const auto& c : cases) {
        Open();
        page->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        list->setFocus(Qt::TabFocusReason);
        c.keys(list);
        EXPECT_EQ(Participants(), c.participants) << c.what;
        const int selected = page->SelectedIndex();
        // A SelectedIndex of -1 means no selection and is compared as an empty name.
        EXPECT_EQ(selected < 0 ? QString() : Q(roster.Entry(selected).Name()), c.selected)
            << c.what;
    }
}

TEST_F(PlayerListPageTest, AssistiveTechnologySeesRowsCellsAndNames) {
    AddPlayer({"Anna", 12});
    Open();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), u"Spieler"_s);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 1);
    EXPECT_EQ(cells->columnCount(), 8);
    EXPECT_EQ(cells->columnDescription(2), u"Punkte"_s);
    ASSERT_NE(cells->cellAt(0, 0), nullptr);
    EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), u"Anna"_s);
    EXPECT_EQ(cells->cellAt(0, 2)->text(QAccessible::Name), u"12"_s);
    // Each button's accessible name is its dialog text for dialog 144 and that id.
    for (int id : {1285, 1282, 1292, 1286})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Button(id))->text(QAccessible::Name),
                  DialogText(144, id));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(page->findChild<PortraitView*>(u"1290"_s))
                  ->text(QAccessible::Name),
              u"Bild"_s);
}

TEST_F(PlayerListPageTest, NarrowColumnsFitTheContentsOnly) {
    AddPlayer({"Anna"});
    Open();
    QList<int> wide;
    for (int column = 0; column < 8; ++column)
        wide.append(list->columnWidth(column));
    // The wide widths are recorded first; the second Open, with `narrow` set, replaces the page.
    narrow = true;
    Open();
    const QFontMetrics metrics = list->horizontalHeader()->fontMetrics();
    // The empty comments and the one-digit numbers need less room than their titles.
    EXPECT_LT(list->columnWidth(7), wide[7]);
    EXPECT_LT(list->columnWidth(4), wide[4]);
    // The wide comment column is at least as wide as its title.
    EXPECT_GE(wide[7], metrics.horizontalAdvance(u"Kommentar"_s));
}

TEST_F(PlayerListPageTest, NamesWithPathCharactersAreShownAsTheyAre) {
    AddPlayer({"Evil"});
    Open();
    // The name is changed in the roster entry only, not in the file. Refill shows it unaltered,
    // dots and slashes included.
    SetFieldText(roster.Entry(0).info.Name, "../../Evil");
    page->Refill();
    EXPECT_EQ(Names(), QStringList{u"../../Evil"_s});
}

TEST_F(PlayerListPageTest, ModelsHoldTheirContractsThroughEveryChange) {
    world.WriteGraphics();
    for (const char* name : {"A", "B", "C"})
        AddPlayer({name});
    Open();
    // The view shows a sort proxy over the page's model, and both models are watched.
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(list->model());
    ASSERT_NE(sorted, nullptr);
    QAbstractItemModelTester sourceTester(sorted->sourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester sortedTester(sorted,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    Click(1285);
    ClickRow(u"B"_s);
    Click(1286);
    for (int column : {2, 1, 6, 0})
        ClickHeader(column);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Click(1282);
    page->Refill();
    // The last sort was by column 0, so the names read A, C and then the new player.
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"C"_s, u"Neuer Spieler"_s}));
}

} // namespace
} // namespace brixo::test

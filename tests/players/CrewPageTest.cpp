// The crew page and the crew member properties driven through the real widgets: taking part,
// dismissing, renaming, sorting, the texts of the properties and the model's contract.
#include "CrewPage.h"

#include "CrewEditing.h"
#include "CrewModel.h"
#include "CrewPropertiesDialog.h"
#include "PhysicalBar.h"
#include "PlayerServices.h"
#include "PlayerTesting.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Builds a crew entry from its defaults, then sets just the fields the tests read. Every member
// gets the same id, so only name, experience and participation tell members apart.
CrewEntry Member(const std::string& name, int experience = 0, int participation = 0) {
    CrewEntry member;
    member.info.Default();
    member.info.id = IdFromText("BRXO");
    SetFieldText(member.info.Name, name);
    member.info.Experience = experience;
    member.info.Participation = participation;
    return member;
}

// Reads names in the order of the vector itself, not of the list on screen. That lets a test
// compare the stored order with the displayed order from ShownColumn.
std::vector<std::string> Names(const std::vector<CrewEntry>& crew) {
    std::vector<std::string> names;
    for (const CrewEntry& member : crew)
        names.push_back(FieldText(member.info.Name));
    return names;
}

// Holds one five-member crew and the services a crew page needs. Each test builds its page from
// these with MakePage, and the tests read `crew` back to see what a click changed.
class CrewPageTest : public ::testing::Test {
protected:
    // The artwork is loaded before any page or dialog is built from `look`. The five names are
    // added in alphabetical order, so the name-sorted rows start out at the same indices as the
    // vector.
    CrewPageTest() {
        look.LoadArtwork();
        for (const char* name : {"Anton", "Berta", "C\xE4sar", "Dora", "Emil"})
            crew.push_back(Member(name));
    }
    // Members are initialised in declaration order. `services` is declared after world, roster,
    // questions and look, so Services() reads them only once they are constructed.
    PlayerServices Services() {
        return {{world.store, questions, look, 0, false, [](int) { return QString(); }},
                roster,
                world.Context(),
                false};
    }
    // The crew page on `crew`, loaded as the sheet loads it and shown.
    std::unique_ptr<CrewPage> MakePage() {
        // The page gets the crew vector itself, and the tests expect its edits to appear there at
        // once.
        auto page = std::make_unique<CrewPage>(services, crew);
        page->Load(0);
        page->show();
        return page;
    }
    // The list is found by its object name, so every helper below depends on that name staying as
    // shown.
    QTreeView* List(CrewPage& page) { return page.findChild<QTreeView*>(u"1045"_s); }
    // Clears first, so the rows given become the whole selection, and an empty list leaves nothing
    // selected. The rows index the view's model, so they are rows as displayed, after any sorting.
    void Select(CrewPage& page, std::initializer_list<int> rows) {
        QTreeView* list = List(page);
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Reads through the view's model, so it gives the displayed order and texts, which can differ
    // from the order of `crew`.
    QStringList ShownColumn(CrewPage& page, int column) {
        QStringList texts;
        const QAbstractItemModel* model = List(page)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, column).data().toString());
        return texts;
    }
    // Returns null when no button has that object name.
    QAbstractButton* Button(CrewPage& page, const char* id) {
        return page.findChild<QAbstractButton*>(QString::fromLatin1(id));
    }

    PlayerWorld world;
    PlayerRoster roster;
    ScriptedUserQuestions questions;
    Skin look;
    PlayerServices services = Services();
    // Filled in the constructor and handed to the page only in MakePage, by which time it holds
    // all five members.
    std::vector<CrewEntry> crew;
};

// Rows 0 and 3 start taking part and row 1 does not. Toggling rows 0, 1 and 3 flips each row from
// its own state, so the flags become 0,1,0,0,0 and not one shared value for all three.
TEST_F(CrewPageTest, ThreeSelectedRowsAreToggledEachOnItsOwn) {
    crew[0].info.Participation = 1;
    crew[3].info.Participation = 1;
    auto page = MakePage();
    Select(*page, {0, 1, 3});
    Button(*page, "1047")->click();
    std::vector<int> flags;
    for (const CrewEntry& member : crew)
        flags.push_back(member.info.Participation);
    EXPECT_EQ(flags, (std::vector<int>{0, 1, 0, 0, 0}));
    // The row shows its new state at once, to the eye and to assistive technology.
    EXPECT_EQ(List(*page)->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // A double click toggles the same way.
    Select(*page, {1});
    // The signal is emitted directly rather than through a mouse event, so this checks how the
    // page reacts to doubleClicked. Row 1 goes from 1 back to 0.
    emit List(*page)->doubleClicked(List(*page)->model()->index(1, 0));
    EXPECT_EQ(crew[1].info.Participation, 0);
}

TEST_F(CrewPageTest, DismissingTheSecondAndFourthKeepsTheOthersInOrder) {
    auto page = MakePage();
    Select(*page, {1, 3});
    // The first attempt is answered Cancel and must leave all five members. Only the second,
    // answered Ok, removes rows 1 and 3.
    questions.Queue(ConfirmationReply{Answer::Cancel, false});
    Button(*page, "1044")->click();
    EXPECT_EQ(crew.size(), 5u);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Button(*page, "1044")->click();
    // Berta and Dora are gone, and the other three keep their relative order in both the vector
    // and the list.
    EXPECT_EQ(Names(crew), (std::vector<std::string>{"Anton", "C\xE4sar", "Emil"}));
    EXPECT_EQ(ShownColumn(*page, 0), (QStringList{u"Anton"_s, u"Cäsar"_s, u"Emil"_s}));
    EXPECT_EQ(questions.Count(u"confirmation"_s), 2);
    EXPECT_EQ(questions.AskedQuestions()[0].text, u"57403"_s);
    // Nothing selected after the refill: nothing to dismiss or open.
    EXPECT_FALSE(Button(*page, "1044")->isEnabled());
    EXPECT_FALSE(Button(*page, "1048")->isEnabled());
}

// 1044 works on any non-empty selection and 1048 on exactly one row, as the three selections below
// show.
TEST_F(CrewPageTest, ButtonsFollowTheSelection) {
    auto page = MakePage();
    Select(*page, {});
    EXPECT_FALSE(Button(*page, "1044")->isEnabled());
    EXPECT_FALSE(Button(*page, "1048")->isEnabled());
    Select(*page, {2});
    EXPECT_TRUE(Button(*page, "1044")->isEnabled());
    EXPECT_TRUE(Button(*page, "1048")->isEnabled());
    Select(*page, {2, 4});
    EXPECT_TRUE(Button(*page, "1044")->isEnabled());
    EXPECT_FALSE(Button(*page, "1048")->isEnabled());
}

TEST_F(CrewPageTest, SortingByExperiencePutsTheMostExperiencedFirstAndIsRemembered) {
    // Experience for Anton to Emil is 10, 0, 900, 0, 50. One header click on column 1 gives 900,
    // 50, 10 from the top, and the two zeros keep their name order, Berta before Dora.
    crew[0].info.Experience = 10;
    crew[2].info.Experience = 900;
    crew[4].info.Experience = 50;
    {
        auto page = MakePage();
        // Emits the header's signal directly, as a click on section 1 would.
        List(*page)->header()->sectionClicked(1);
        EXPECT_EQ(ShownColumn(*page, 0),
                  (QStringList{u"Cäsar"_s, u"Emil"_s, u"Anton"_s, u"Berta"_s, u"Dora"_s}));
        EXPECT_EQ(ShownColumn(*page, 1), (QStringList{u"900"_s, u"50"_s, u"10"_s, u"0"_s, u"0"_s}));
        // Stored at once, as every list does, not only when the page closes.
        EXPECT_EQ(world.store.ReadInt("PlayerCrewPage", "SortColumn", 0), 1);
    }
    // The page was destroyed at the closing brace, yet the stored column survives it. The next
    // page reads it back, so Cäsar is first again.
    EXPECT_EQ(world.store.ReadInt("PlayerCrewPage", "SortColumn", 0), 1);
    auto again = MakePage();
    EXPECT_EQ(ShownColumn(*again, 0).front(), u"Cäsar"_s);
    // The columns' titles.
    const QAbstractItemModel* model = List(*again)->model();
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"Name"_s, u"Erfahrung"_s, u"Runden"_s, u"Tode"_s}));
}

TEST_F(CrewPageTest, RenamingToAnotherMembersNameAppendsTwoAndToItsOwnChangesNothing) {
    auto page = MakePage();
    // The DialogAnswers object lives only for one call, so its scripted answer cannot catch a
    // later dialog. `seen` proves that dlg126 opened and no other dialog did.
    const auto rename = [&](int row, const QString& typed) {
        Select(*page, {row});
        DialogAnswers answers({{u"dlg126"_s, [&](QDialog* dialog) {
                                    dialog->findChild<QLineEdit*>(u"1024"_s)->setText(typed);
                                    dialog->accept();
                                }}});
        Button(*page, "1048")->click();
        EXPECT_EQ(answers.seen, QStringList{u"dlg126"_s});
    };
    rename(0, u"Berta"_s);
    // Anton typed the name Berta, which another member already has, so " 2" is appended.
    EXPECT_EQ(FieldText(crew[0].info.Name), "Berta 2");
    // The list sorts by name: row 0 is Berta now, who keeps her own name.
    rename(0, u"Berta"_s);
    // The vector keeps its order, with Berta 2 at index 0, while the list orders by name. From
    // here on the two orders differ, which is why Select works on displayed rows.
    EXPECT_EQ(Names(crew),
              (std::vector<std::string>{"Berta 2", "Berta", "C\xE4sar", "Dora", "Emil"}));
    EXPECT_EQ(ShownColumn(*page, 0),
              (QStringList{u"Berta"_s, u"Berta 2"_s, u"Cäsar"_s, u"Dora"_s, u"Emil"_s}));
}

TEST_F(CrewPageTest, AltEnterOpensThePropertiesAndSpaceTogglesBySelection) {
    auto page = MakePage();
    Select(*page, {2});
    QStringList opened;
    {
        DialogAnswers answers({{u"dlg126"_s, [&](QDialog* dialog) {
                                    opened.append(dialog->findChild<QLineEdit*>(u"1024"_s)->text());
                                    dialog->reject();
                                }}});
        // Alt+Return opens dlg126 for the selected row. The answer only records the name field and
        // rejects, so the name must stay as it was.
        QTest::keyClick(List(*page), Qt::Key_Return, Qt::AltModifier);
    }
    EXPECT_EQ(opened, QStringList{u"Cäsar"_s});
    EXPECT_EQ(FieldText(crew[2].info.Name), "C\xE4sar");
    Select(*page, {2, 3});
    // Space toggles each selected row, here 2 and 3, and leaves the unselected Berta alone.
    QTest::keyClick(List(*page), Qt::Key_Space);
    EXPECT_EQ(crew[2].info.Participation, 1);
    EXPECT_EQ(crew[3].info.Participation, 1);
    EXPECT_EQ(crew[1].info.Participation, 0);
}

// The crew list starts with its focused row selected and Space toggles it; a blank typed into
// the type-ahead search belongs to the name searched for.
TEST_F(CrewPageTest, FocusedListSelectsItsRowAndABlankInASearchIsTyped) {
    const LastingTypeAhead lasting;
    // A sixth member shares the prefix "Dora". Typing "Dora B" can reach her only if the blank
    // counts as part of the search.
    crew.push_back(Member("Dora Blau"));
    auto page = MakePage();
    QTreeView* list = List(*page);
    page->activateWindow();
    // Focus and key events need an active window, so the test stops if the window never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    // Taking focus by Tab selects exactly one row, and both single-row commands become usable.
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(Button(*page, "1047")->isEnabled());
    EXPECT_TRUE(Button(*page, "1048")->isEnabled());
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(crew[0].info.Participation, 1);

    // While the search runs, the blank is searched for and does not toggle anything: neither Dora
    // (index 3) nor Dora Blau (index 5) changes.
    QTest::keyClicks(list, u"Dora B"_s);
    EXPECT_EQ(list->currentIndex().data().toString(), u"Dora Blau"_s);
    EXPECT_EQ(crew[3].info.Participation, 0);
    EXPECT_EQ(crew[5].info.Participation, 0);
    // A move ends the search: Space toggles again.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    // Down moves from Dora Blau to Emil, index 4 in the vector, and Space toggles him.
    EXPECT_EQ(crew[4].info.Participation, 1);
}

// The takes-part box left of the rank image is a check box for the mouse too: a click on it
// toggles that row alone, a click beside it only selects.
TEST_F(CrewPageTest, ClickOnTheTakesPartBoxTogglesItsRow) {
    crew[1].info.Participation = 1;
    auto page = MakePage();
    QTreeView* list = List(*page);
    // visualRect gives the cell in viewport coordinates, which is what a click on the viewport
    // expects.
    const auto cell = [list](int row, int column) {
        return list->visualRect(list->model()->index(row, column));
    };
    const auto click = [list](QPoint at, Qt::KeyboardModifiers held = {}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, held, at);
    };
    // The box is taken to be 10 pixels right of the first cell's left edge, at mid height.
    const auto box = [&cell](int row) {
        return QPoint(cell(row, 0).left() + 10, cell(row, 0).center().y());
    };
    const auto taking = [this] {
        std::vector<int> flags;
        for (const CrewEntry& member : crew)
            flags.push_back(member.info.Participation);
        return flags;
    };
    // A plain click on row 1's box turns Berta off, so 0,1,0,0,0 becomes all zeros.
    click(box(1));
    EXPECT_EQ(taking(), (std::vector<int>{0, 0, 0, 0, 0}));
    click(box(3));
    EXPECT_EQ(taking(), (std::vector<int>{0, 0, 0, 1, 0}));
    // Among several selected rows, only the clicked one.
    Select(*page, {0, 2, 4});
    // With Control held, only row 2, the clicked one, changes; rows 0 and 4 do not.
    click(box(2), Qt::ControlModifier);
    EXPECT_EQ(taking(), (std::vector<int>{0, 0, 1, 1, 0}));
    // Beside the box: on the name and in another column.
    click(QPoint(cell(4, 0).right() - 2, cell(4, 0).center().y()));
    click(cell(4, 1).center());
    EXPECT_EQ(taking(), (std::vector<int>{0, 0, 1, 1, 0}));
    // The last plain click leaves a single selected row.
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
}

TEST(CrewEditing, RenameRules) {
    const struct {
        std::string typed, expected;
        bool changed;
    } cases[] = {
        {"Berta", "Berta 2", true}, // another member's name
        {"BERTA", "BERTA 2", true}, // one entry in the player file: case does not count
        {"Anton", "Anton", false},  // its own name
        {"ANTON", "ANTON", true},   // its own name in other letters is no clash
        {" Zeno* ", "Zeno", true},  // made a file title
        {":*?", "Namenlos", true},  // nothing left of it
        {"Abcdefghijklmnopqrstuvwxyz1234", "Abcdefghijklmnopqrstuvwxyz12 2", true},
    };
    // Each case starts from a fresh crew and renames index 0, Anton. In the last case the typed 30
    // characters clash with member 2, and the 30-character result shows the " 2" suffix replacing
    // the final two characters instead of lengthening the name.
    for (const auto& c : cases) {
        std::vector<CrewEntry> crew{Member("Anton"), Member("Berta"),
                                    Member("Abcdefghijklmnopqrstuvwxyz1234")};
        EXPECT_EQ(RenameCrewMember(crew, 0, c.typed), c.changed) << c.typed;
        EXPECT_EQ(FieldText(crew[0].info.Name), c.expected) << c.typed;
    }
}

TEST(CrewEditing, NextPromotionAndTypeTexts) {
    PlayerWorld world; // crew ranks: Brixo, Gefreiter, Obergefreiter, Korporal
    const struct {
        int rank;
        const char* text;
    } cases[] = {
        {0, "Beförderung zum Gefreiter bei 1000."},
        {2, "Beförderung zum Korporal bei 5196."},
        {3, "Wird nicht weiter befördert."},
        // Ranks read from a file at the ends of the 32-bit range.
        {INT32_MAX, "Wird nicht weiter befördert."},
        {INT32_MAX - 1, "Wird nicht weiter befördert."},
        {INT32_MIN, "Wird nicht weiter befördert."},
        {-1, "Beförderung zum Brixo bei 0."},
    };
    // Rank 3 is the last of the four ranks. Rank -1 leads to rank 0, Brixo, at 0, while INT32_MAX
    // - 1 does not lead to INT32_MAX.
    for (const auto& c : cases) {
        CrewEntry member = Member("Kurt");
        member.info.Rank = c.rank;
        EXPECT_EQ(NextPromotionText(member.info, world.crewRanks), QString::fromUtf8(c.text));
    }
    // The experience passed to Member appears in the type text; with these definitions the type
    // itself reads as unknown.
    CrewEntry member = Member("Kurt", 1234);
    EXPECT_EQ(CrewTypeText(member.info, world.definitions),
              u"Typ: unbekannt (nicht einsetzbar), Erfahrung: 1234"_s);
}

TEST_F(CrewPageTest, PropertiesShowTheMemberWithBarsAndAbilities) {
    CrewEntry& kurt = crew[0];
    kurt.info.Rank = 3;
    SetFieldText(kurt.info.RankName, "Korporal");
    kurt.info.Experience = 6000;
    kurt.info.Physical.Energy = 50000;
    kurt.info.Physical.Breath = 150000;
    kurt.info.Physical.Scale = 80000;
    // Scale has a value but CanScale is 0, so its bar is expected greyed with an empty fill. Dig
    // has CanDig 1 and fills.
    kurt.info.Physical.CanScale = 0;
    kurt.info.Physical.Dig = 40000;
    kurt.info.Physical.CanDig = 1;
    kurt.info.Physical.CanChop = 1;
    // The dialog is built straight from the member's info and the world's tables, with no page
    // involved.
    CrewPropertiesDialog dialog(kurt.info, world.definitions, world.crewRanks, look, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Brixoeigenschaften"_s);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(u"1024"_s)->text(), u"Anton"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"1032"_s)->text(), u"Korporal"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"1371"_s)->text(),
              u"Typ: unbekannt (nicht einsetzbar), Erfahrung: 6000"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"1372"_s)->text(), u"Wird nicht weiter befördert."_s);
    EXPECT_FALSE(dialog.findChild<QLabel*>(u"1029"_s)->pixmap().isNull());

    auto* energy = dialog.findChild<PhysicalBar*>(u"1036"_s);
    auto* breath = dialog.findChild<PhysicalBar*>(u"1007"_s);
    auto* scale = dialog.findChild<PhysicalBar*>(u"1034"_s);
    auto* dig = dialog.findChild<PhysicalBar*>(u"1012"_s);
    // Nothing for this bar is set here, so its greyed state comes from info.Default() in Member.
    auto* hangle = dialog.findChild<PhysicalBar*>(u"1018"_s);
    // There are twelve bars in all and each one is disabled, so in this dialog they only display
    // values.
    EXPECT_EQ(dialog.findChildren<PhysicalBar*>().size(), 12);
    for (PhysicalBar* bar : dialog.findChildren<PhysicalBar*>())
        EXPECT_FALSE(bar->isEnabled()) << bar->objectName().toStdString();
    EXPECT_EQ(energy->Value(), 50000);
    EXPECT_EQ(energy->Maximum(), 100000);
    EXPECT_EQ(breath->Maximum(), 150000);
    EXPECT_TRUE(scale->Greyed());
    EXPECT_TRUE(scale->FillRect().isEmpty());
    EXPECT_TRUE(hangle->Greyed());
    EXPECT_FALSE(dig->Greyed());
    EXPECT_FALSE(dig->FillRect().isEmpty());

    EXPECT_TRUE(dialog.findChild<QCheckBox*>(u"1011"_s)->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(u"1010"_s)->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(u"1033"_s)->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>(u"1033"_s)->isEnabled());

    // The bars tell assistive technology their name and value; a greyed one reads empty.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(energy);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Energie"_s);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 50000);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 100000);
    // The greyed scale bar reports 0 even though Scale holds 80000.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(scale)->valueInterface()->currentValue(), 0);
}

// Two testers watch the page's own model and the model the view shows, and stop the test at the
// first broken rule while rows are toggled, sorted and removed.
TEST_F(CrewPageTest, ModelKeepsItsContract) {
    crew[1].info.Participation = 1;
    auto page = MakePage();
    // Model() yields a const object, while the tester takes a non-const pointer, hence the
    // const_cast.
    QAbstractItemModelTester sourceTester(const_cast<CrewModel*>(&page->Model()),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester viewTester(List(*page)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    Select(*page, {0, 2});
    Button(*page, "1047")->click();
    // Sorts by column 3, then removes row 4 as displayed, so four members remain.
    List(*page)->header()->sectionClicked(3);
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    Select(*page, {4});
    Button(*page, "1044")->click();
    EXPECT_EQ(crew.size(), 4u);
    const QModelIndex first = page->Model().index(0, 0);
    // After the removal the first item in source order is still Anton, exposed with accessible
    // text, a picture and a check box.
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), u"Anton"_s);
    EXPECT_FALSE(first.data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_TRUE(first.flags().testFlag(Qt::ItemIsUserCheckable));
}

// Rows and cells are read through Qt's accessibility interfaces, the way a screen reader reads
// them.
TEST_F(CrewPageTest, RowsAndCellsAreExposedToAssistiveTechnology) {
    crew[1].info.Participation = 1;
    crew[1].info.Experience = 2500;
    auto page = MakePage();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List(*page));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), u"Mannschaft"_s);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->columnDescription(1), u"Erfahrung"_s);
    QAccessibleInterface* berta = table->cellAt(1, 0);
    ASSERT_NE(berta, nullptr);
    EXPECT_EQ(berta->text(QAccessible::Name), u"Berta"_s);
    EXPECT_TRUE(berta->state().checkable);
    EXPECT_TRUE(berta->state().checked);
    EXPECT_FALSE(table->cellAt(0, 0)->state().checked);
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), u"2500"_s);
    // Each of the three command buttons must have a non-empty accessible name.
    for (const char* id : {"1047", "1044", "1048"})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(Button(*page, id))
                         ->text(QAccessible::Name)
                         .isEmpty())
            << id;
}

} // namespace
} // namespace brixo::test

// Tests of the object selection dialog: which definitions it offers, how it sorts them, what it
// hands back, what it remembers in the settings, and how it serves the keyboard and screen readers.
#include "ObjectSelectionDialog.h"

#include "ConfigStore.h"
#include "DefFixtures.h"
#include "ObjectSortModel.h"
#include "Q7Def.h"
#include "QtTestApplication.h"
#include "Skin.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::DefSpec;
using test::MakeDef;

// Category bit flags that a definition can combine. A mask appears to offer every definition that
// shares at least one bit with it: ROCK carries kMaterials | kBuildings (0x200 | 0x80), so it is
// listed under kBuildings alone and also under kVehicles | kMaterials.
constexpr int32_t kBuildings = 0x80;
constexpr int32_t kVehicles = 0x100;
constexpr int32_t kMaterials = 0x200;

// In list order.
const DefSpec kDefs[] = {
    {"HUT1", "H\xfctte", 30, kBuildings, "Ein kleines Haus."},
    {"TOWR", "Turm", 80, kBuildings, "Sieht weit.", false},
    {"CATA", "Katapult", 50, kVehicles, "Wirft Steine."},
    {"LORY", "Lore", 15, kVehicles, "F\xe4hrt auf Schienen."},
    {"ROCK", "Fels", 2, kMaterials | kBuildings, "Hart."},
};

// The used slots of an id list as id text and count.
using Slots = std::vector<std::pair<std::string, int>>;

// Owns the definitions, the settings store and the skin, which every dialog from Open borrows.
// Each test keeps its dialogs as locals, so they are destroyed before these members.
class ObjectSelectionTest : public testing::Test {
protected:
    // Adding kDefs backwards means ROCK goes in first and HUT1 last. Since each Add goes to the
    // front, the list ends in kDefs order: HUT1, TOWR, CATA, LORY, ROCK. The description column
    // and the unsorted model tests depend on that order.
    ObjectSelectionTest() {
        // The list puts each added definition first.
        for (auto it = std::rbegin(kDefs); it != std::rend(kDefs); ++it)
            definitions.Add(MakeDef(*it));
    }

    // The default mask has every bit set, so all five definitions are offered. The mask is applied
    // after construction, the same way the tests later change it on an open dialog.
    std::unique_ptr<ObjectSelectionDialog> Open(uint32_t mask = ~uint32_t{0}) {
        auto dialog = std::make_unique<ObjectSelectionDialog>(definitions, config, skin, nullptr);
        dialog->SetCategoryMask(mask);
        return dialog;
    }

    static QListView* IconView(QDialog& dialog) {
        return dialog.findChild<QListView*>(u"1331.icons"_s);
    }
    static QTreeView* DetailView(QDialog& dialog) {
        return dialog.findChild<QTreeView*>(u"1331.details"_s);
    }
    // The stacked widget's current page is whichever of the two views the view mode shows. Tests
    // click and type into this view so they work in either mode.
    static QAbstractItemView* ShownView(QDialog& dialog) {
        return qobject_cast<QAbstractItemView*>(
            dialog.findChild<QStackedWidget*>(u"1331"_s)->currentWidget());
    }
    // The texts of column `column` from the top of the list down.
    static QStringList Shown(QDialog& dialog, int column = 0) {
        // Always reads the icon view's model, even in details mode. The sort tests click the
        // detail view's header and then read here, so they expect both views to share this one
        // sorted, filtered model.
        const QAbstractItemModel* model = IconView(dialog)->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }
    static void ClickHeader(QDialog& dialog, int column) {
        QHeaderView* header = DetailView(dialog)->header();
        // Clicks 4 pixels right of the section's left edge, at half the header's height. That
        // lands inside the column's section rather than on the border between sections, where a
        // press could start a resize instead of a sort.
        const QPoint point(header->sectionViewportPosition(column) + 4, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
    }
    static void Click(QDialog& dialog, const char* name) {
        auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
        // An ASSERT in a void helper returns only from the helper. The failure is still recorded,
        // and the test goes on without the click.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks the row of the shown view, with Ctrl to add it to the selection.
    static void ClickRow(QDialog& dialog, int row, Qt::KeyboardModifiers modifiers = {}) {
        QAbstractItemView* view = ShownView(dialog);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
    }
    // Walks all kSlots slots in order and treats id 0 as an empty slot. The result therefore lists
    // the filled slots in the order the dialog wrote them.
    static Slots UsedSlots(const IdList& list) {
        Slots used;
        for (int i = 0; i < IdList::kSlots; ++i) {
            if (list.IdAt(i) != 0)
                used.emplace_back(IdToText(list.IdAt(i)), list.CountAt(i));
        }
        return used;
    }

    Q7DefList definitions;
    MemoryConfigStore config;
    Skin skin;
};

// Both testers are attached before setSourceModel, so they check the reset that follows as well as
// every filter and sort change after it. In Fatal mode the first broken model rule aborts the
// test. The final mask keeps HUT1, TOWR and ROCK, which gives 3 rows.
TEST_F(ObjectSelectionTest, ModelsPassTheModelTester) {
    ObjectListModel model(definitions);
    QAbstractItemModelTester modelTester(&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    ObjectSortModel sorted;
    QAbstractItemModelTester sortedTester(&sorted,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    sorted.setSourceModel(&model);
    sorted.SetCategoryMask(kVehicles);
    sorted.SortBy(static_cast<int>(ObjectListModel::Column::Value), Qt::DescendingOrder);
    sorted.SetCategoryMask(kBuildings | kMaterials);
    sorted.SortBy(static_cast<int>(ObjectListModel::Column::Name), Qt::AscendingOrder);
    EXPECT_EQ(sorted.rowCount(), 3);
}

TEST_F(ObjectSelectionTest, ShowsNameValueDescriptionAndIcon) {
    // The unsorted, unfiltered model shows the rows in list order. Row 0 is HUT1 (value 30), row 2
    // is CATA and row 3 is LORY. Row 1 is TOWR, the only spec given the trailing false, and it has
    // no decoration at all.
    ObjectListModel model(definitions);
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Name"_s);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Wert"_s);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), u"Beschreibung"_s);
    EXPECT_EQ(model.index(0, 0).data().toString(), u"Hütte"_s);
    EXPECT_EQ(model.index(0, 1).data().toString(), u"30"_s);
    EXPECT_EQ(model.index(3, 2).data().toString(), u"Fährt auf Schienen."_s);
    EXPECT_EQ(model.index(3, 2).data(Qt::AccessibleTextRole).toString(), u"Fährt auf Schienen."_s);
    EXPECT_EQ(model.index(2, 0).data(ObjectListModel::IdRole).toInt(), IdFromText("CATA"));
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model.index(1, 0).data(Qt::DecorationRole).isValid());
}

TEST_F(ObjectSelectionTest, OffersTheAcceptedCategoriesSortedByName) {
    // Rows are sorted by name, ascending, when the dialog opens. Setting a new mask on the open
    // dialog filters it again, and the rows stay sorted by name.
    auto dialog = Open(kBuildings);
    EXPECT_EQ(Shown(*dialog), (QStringList{u"Fels"_s, u"Hütte"_s, u"Turm"_s}));
    dialog->SetCategoryMask(kVehicles | kMaterials);
    EXPECT_EQ(Shown(*dialog), (QStringList{u"Fels"_s, u"Katapult"_s, u"Lore"_s}));
}

TEST_F(ObjectSelectionTest, NamesDialogAndControlsAndShowsTheListName) {
    auto dialog = Open();
    dialog->SetListName(u"Gebäude"_s);
    EXPECT_EQ(dialog->objectName(), u"dlg153"_s);
    EXPECT_EQ(dialog->windowTitle(), u"Objektauswahl: Gebäude"_s);
    for (const char* name : {"1331", "1332", "1333", "1334", "1", "2"})
        EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(dialog->findChild<QRadioButton*>(u"1332"_s)->text(), u"&Symbole"_s);
    EXPECT_EQ(dialog->findChild<QRadioButton*>(u"1333"_s)->text(), u"&Details"_s);
}

TEST_F(ObjectSelectionTest, NoAcceptedDefinitionsGiveAnEmptyListAndAnEmptyResult) {
    // 0x40000 shares no bit with any fixture category, so the list is empty. Choose runs its own
    // event loop, so the OK click is queued to run inside it. OK still returns a value, an empty
    // IdList, which differs from the nullopt that Cancel gives.
    auto dialog = Open(0x40000);
    EXPECT_EQ(IconView(*dialog)->model()->rowCount(), 0);
    QTimer::singleShot(0, dialog.get(), [&] { Click(*dialog, "1"); });
    const std::optional<IdList> chosen = dialog->Choose();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, IdList{});
}

TEST_F(ObjectSelectionTest, ThreeSelectedObjectsComeBackWithCountOneInListOrder) {
    // A stored ViewMode of 1 opens the details view. The rows are Fels, Hütte, Katapult, Lore,
    // Turm. Rows 4, 0 and 2 are clicked in that order, yet the slots follow the rows from the top
    // down, so Turm, clicked first, comes last.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    auto dialog = Open();
    dialog->show();
    // Fels, Hütte, Katapult, Lore, Turm
    ClickRow(*dialog, 4);
    ClickRow(*dialog, 0, Qt::ControlModifier);
    ClickRow(*dialog, 2, Qt::ControlModifier);
    Click(*dialog, "1");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(UsedSlots(dialog->Result()), (Slots{{"ROCK", 1}, {"CATA", 1}, {"TOWR", 1}}));
}

TEST_F(ObjectSelectionTest, SelectionsBeyondThirtySlotsAreLeftOut) {
    // 32 materials X100…X131 plus Fels make 33 accepted rows. Ctrl+A selects all of them, but only
    // 30 slots are filled. "Fels" sorts before "Objekt …", then Objekt 100 to Objekt 128 take the
    // other 29 slots, so X129 to X131 are dropped.
    for (int i = 0; i < 32; ++i) {
        const std::string id = "X" + std::to_string(100 + i);
        const std::string name = "Objekt " + std::to_string(100 + i);
        definitions.Add(MakeDef({id.c_str(), name.c_str(), i, kMaterials, ""}));
    }
    auto dialog = Open(kMaterials);
    dialog->show();
    ShownView(*dialog)->setFocus();
    QTest::keyClick(ShownView(*dialog), Qt::Key_A, Qt::ControlModifier);
    Click(*dialog, "1");
    const Slots chosen = UsedSlots(dialog->Result());
    ASSERT_EQ(chosen.size(), 30u);
    // Fels first, then the objects by name up to the 29th.
    EXPECT_EQ(chosen.front(), (std::pair<std::string, int>{"ROCK", 1}));
    EXPECT_EQ(chosen.back(), (std::pair<std::string, int>{"X128", 1}));
}

TEST_F(ObjectSelectionTest, CancelAndEscapeLeaveTheResultEmpty) {
    // Row 1 is selected before Cancel, but Choose returns nullopt and Result is empty anyway. The
    // second round makes its selection and presses Escape inside the second Choose's event loop,
    // where Escape on the view rejects the dialog the same way.
    auto dialog = Open();
    dialog->show();
    ClickRow(*dialog, 1);
    QTimer::singleShot(0, dialog.get(), [&] { Click(*dialog, "2"); });
    EXPECT_FALSE(dialog->Choose().has_value());
    EXPECT_EQ(dialog->Result(), IdList{});

    QTimer::singleShot(0, dialog.get(), [&] {
        ClickRow(*dialog, 1);
        QTest::keyClick(ShownView(*dialog), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialog->Choose().has_value());
    EXPECT_EQ(dialog->Result(), IdList{});
}

TEST_F(ObjectSelectionTest, DoubleClickChoosesLikeOk) {
    auto dialog = Open();
    dialog->show();
    QAbstractItemView* view = ShownView(*dialog);
    // The single click selects Lore first. The double click then accepts the dialog without OK,
    // and Lore alone is returned.
    const QRect rect = view->visualRect(view->model()->index(3, 0)); // Lore
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(UsedSlots(dialog->Result()), (Slots{{"LORY", 1}}));
}

TEST_F(ObjectSelectionTest, NameHeaderSortsDescendingFirstThenAscending) {
    // The stored ViewMode puts the detail view, with its header, on screen. Name is already the
    // sort column, so the first click on it reverses to -1 (descending). The second click returns
    // to ascending, and the header's sort indicator follows each time.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    auto dialog = Open(kBuildings);
    dialog->show();
    EXPECT_EQ(Shown(*dialog), (QStringList{u"Fels"_s, u"Hütte"_s, u"Turm"_s}));
    ClickHeader(*dialog, 0);
    EXPECT_EQ(dialog->SortDirection(), -1);
    EXPECT_EQ(Shown(*dialog), (QStringList{u"Turm"_s, u"Hütte"_s, u"Fels"_s}));
    EXPECT_EQ(DetailView(*dialog)->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    ClickHeader(*dialog, 0);
    EXPECT_EQ(Shown(*dialog), (QStringList{u"Fels"_s, u"Hütte"_s, u"Turm"_s}));
    EXPECT_EQ(DetailView(*dialog)->header()->sortIndicatorOrder(), Qt::AscendingOrder);
}

TEST_F(ObjectSelectionTest, ValueSortsTheHighestFirstWithTheStartingDirection) {
    // A stored SortColumn of 1 sorts by value. The starting direction, +1, shows the highest value
    // first (80 down to 2). One click on the value header reverses this to the lowest first.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    config.WriteInt("UnitSelectDlg", "SortColumn", 1);
    auto dialog = Open();
    dialog->show();
    EXPECT_EQ(Shown(*dialog, 1), (QStringList{u"80"_s, u"50"_s, u"30"_s, u"15"_s, u"2"_s}));
    ClickHeader(*dialog, 1);
    EXPECT_EQ(Shown(*dialog, 1), (QStringList{u"2"_s, u"15"_s, u"30"_s, u"50"_s, u"80"_s}));
    // Another column turns the direction round too: back to +1, names ascending.
    ClickHeader(*dialog, 0);
    EXPECT_EQ(dialog->SortColumn(), ObjectListModel::Column::Name);
    EXPECT_EQ(dialog->SortDirection(), 1);
    EXPECT_EQ(Shown(*dialog),
              (QStringList{u"Fels"_s, u"Hütte"_s, u"Katapult"_s, u"Lore"_s, u"Turm"_s}));
}

TEST_F(ObjectSelectionTest, DescriptionKeepsTheListOrderInBothDirections) {
    // Sorting by description in either direction leaves the rows in definition list order (Hütte,
    // Turm, Katapult, Lore, Fels), so both header clicks leave the same order.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    auto dialog = Open();
    dialog->show();
    const QStringList listOrder{u"Hütte"_s, u"Turm"_s, u"Katapult"_s, u"Lore"_s, u"Fels"_s};
    ClickHeader(*dialog, 2);
    EXPECT_EQ(Shown(*dialog), listOrder);
    ClickHeader(*dialog, 2);
    EXPECT_EQ(Shown(*dialog), listOrder);
}

TEST_F(ObjectSelectionTest, ViewModeAndSortColumnAreRememberedForTheNextDialog) {
    {
        auto dialog = Open();
        EXPECT_EQ(dialog->CurrentViewMode(), ObjectSelectionDialog::ViewMode::Icons);
        EXPECT_EQ(ShownView(*dialog), IconView(*dialog));
        dialog->show();
        Click(*dialog, "1333");
        EXPECT_EQ(ShownView(*dialog), DetailView(*dialog));
        ClickHeader(*dialog, 1);
        // Stored at once, as every list does, not only when the dialog closes.
        EXPECT_EQ(config.ReadInt("UnitSelectDlg", "SortColumn", -1), 1);
    }
    EXPECT_EQ(config.ReadInt("UnitSelectDlg", "ViewMode", -1), 1);
    EXPECT_EQ(config.ReadInt("UnitSelectDlg", "SortColumn", -1), 1);

    // The second dialog reads both values when it is built. It opens in details with the Details
    // button checked and sorts by value, highest first.
    auto next = Open();
    EXPECT_EQ(next->CurrentViewMode(), ObjectSelectionDialog::ViewMode::Details);
    EXPECT_EQ(ShownView(*next), DetailView(*next));
    EXPECT_TRUE(next->findChild<QRadioButton*>(u"1333"_s)->isChecked());
    // The direction starts at +1 again: the highest value first.
    EXPECT_EQ(next->SortDirection(), 1);
    EXPECT_EQ(Shown(*next, 1).first(), u"80"_s);
}

TEST_F(ObjectSelectionTest, StoredValuesOutsideTheirRangeGiveTheDefaults) {
    // Neither 7 as ViewMode nor 3 as SortColumn is accepted: the model has only columns 0 to 2.
    // Both fall back to Icons and to sorting by name, so Fels comes first.
    config.WriteInt("UnitSelectDlg", "ViewMode", 7);
    config.WriteInt("UnitSelectDlg", "SortColumn", 3);
    auto dialog = Open();
    EXPECT_EQ(dialog->CurrentViewMode(), ObjectSelectionDialog::ViewMode::Icons);
    EXPECT_EQ(dialog->SortColumn(), ObjectListModel::Column::Name);
    EXPECT_EQ(Shown(*dialog).first(), u"Fels"_s);
}

TEST_F(ObjectSelectionTest, SwitchingTheViewKeepsTheSelection) {
    auto dialog = Open();
    dialog->show();
    ClickRow(*dialog, 1);
    ClickRow(*dialog, 3, Qt::ControlModifier);
    Click(*dialog, "1333");
    const QItemSelectionModel* selection = DetailView(*dialog)->selectionModel();
    EXPECT_EQ(selection->selectedRows().size(), 2);
    Click(*dialog, "1");
    EXPECT_EQ(UsedSlots(dialog->Result()), (Slots{{"HUT1", 1}, {"LORY", 1}}));
}

TEST_F(ObjectSelectionTest, NarrowColumnsLeaveOutTheTitles) {
    // The wide dialog is built before NarrowColumns is written, so each dialog keeps the setting
    // it read when it was built. With narrow columns, column 0 takes just the width of its
    // contents, its size hint, with the header titles left out.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    auto wide = Open();
    config.WriteInt("General", "NarrowColumns", 1);
    auto narrow = Open();
    // The values are narrower than the title "Wert".
    EXPECT_LT(DetailView(*narrow)->columnWidth(1), DetailView(*wide)->columnWidth(1));
    const QAbstractItemView* narrowView = DetailView(*narrow);
    EXPECT_EQ(DetailView(*narrow)->columnWidth(0), narrowView->sizeHintForColumn(0));
}

TEST_F(ObjectSelectionTest, KeyboardAloneSelectsSwitchesAndChooses) {
    // With kVehicles only Katapult and Lore are shown. The window is made active and the test
    // waits for it, because focus moves and focusWidget depend on an active window.
    auto dialog = Open(kVehicles);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QAbstractItemView* view = ShownView(*dialog);
    view->setFocus();
    // Katapult, Lore: End selects the last, Shift+Home both.
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Home, Qt::ShiftModifier);
    // Tab leads to the checked view button, an arrow key to the other one.
    QTest::keyClick(view, Qt::Key_Tab);
    // Tab leads to the checked Symbole button (1332), and Right moves to Details (1333) and checks
    // it. Return on that radio button then accepts the dialog, and the two selected vehicles
    // survive the view switch.
    ASSERT_EQ(QApplication::focusWidget(), dialog->findChild<QRadioButton*>(u"1332"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(dialog->CurrentViewMode(), ObjectSelectionDialog::ViewMode::Details);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(UsedSlots(dialog->Result()), (Slots{{"CATA", 1}, {"LORY", 1}}));
}

TEST_F(ObjectSelectionTest, ScreenReadersMeetNamedControlsAndTheListsCells) {
    // Every visible widget that can take focus must have a non-empty accessible name. The detail
    // view is named after the window title, and it also exposes a table: 2 rows (Katapult, Lore),
    // 3 columns, with the header texts as column descriptions.
    config.WriteInt("UnitSelectDlg", "ViewMode", 1);
    auto dialog = Open(kVehicles);
    dialog->SetListName(u"Fahrzeuge"_s);
    dialog->show();
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->objectName().toStdString();
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(DetailView(*dialog));
    EXPECT_EQ(list->text(QAccessible::Name), u"Objektauswahl: Fahrzeuge"_s);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(1), u"Wert"_s);
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), u"Lore"_s);
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), u"Fährt auf Schienen."_s);

    // After switching to Symbole, the icon view also exposes a table interface, and its first cell
    // is named after Katapult.
    Click(*dialog, "1332");
    QAccessibleInterface* icons = QAccessible::queryAccessibleInterface(IconView(*dialog));
    ASSERT_NE(icons->tableInterface(), nullptr);
    EXPECT_EQ(icons->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), u"Katapult"_s);
}

} // namespace
} // namespace brixo

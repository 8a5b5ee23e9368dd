// Tests of the id list box, its model and its button strip: what keys, buttons and the context
// menu do to the list of the round, and what the rows show and say.
#include "IdListBox.h"

#include "ColourContrast.h"
#include "IdListButtons.h"
#include "OptionTesting.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

using test::EntriesOf;
using test::IdEntries;
using test::MakeIdList;

class IdListBoxTest : public testing::Test {
protected:
    IdListBoxTest() {
        box.resize(300, box.height());
        box.SetCategoryMask(test::kAnimalCategory);
        box.SetTitle(u"Tiere"_s);
        list = MakeIdList({{"WIPF", 2}, {"FISH", 1}, {"SNAK", 1}});
        box.Attach(&list);
    }

    IdListModel* Model() const { return static_cast<IdListModel*>(box.model()); }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&box, static_cast<Qt::Key>(key), modifiers);
    }
    void SelectRow(int row) {
        box.setCurrentIndex(Model()->index(row));
        ASSERT_EQ(box.SelectedSlot(), row);
    }
    QPoint CentreOfRow(int row) const { return box.visualRect(Model()->index(row)).center(); }

    // Opens the context menu with `open`, reads its items ("text" or "text (off)"), and
    // chooses the item that reads `choice` (none: closes it).
    QStringList MenuItems(const std::function<void()>& open, const QString& choice = {}) {
        QStringList items;
        for (const test::MenuEntry& entry :
             test::UsePopupMenu(open, [&choice](const test::MenuEntry& entry) {
                 return !entry.separator && entry.text == choice;
             })) {
            EXPECT_EQ(entry.menu, u"UnitList"_s);
            items << (entry.separator ? u"|"_s
                                      : entry.text + (entry.enabled ? QString() : u" (off)"_s));
        }
        return items;
    }
    void RightClickRow(int row) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, CentreOfRow(row),
                                box.viewport()->mapToGlobal(CentreOfRow(row)));
        QApplication::sendEvent(box.viewport(), &event);
    }

    test::OptionWorld world;
    IdListBox box{world.definitions, world.chooser.Chooser()};
    IdList list;
    QSignalSpy changed{&box, &IdListBox::Changed};
};

TEST_F(IdListBoxTest, ModelPassesTheTesterAndShowsNamesPicturesAndCounts) {
    IdListModel model(world.definitions);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    IdList shown = MakeIdList({{"WIPF", 3}, {"LORY", 1}});
    shown.Ids[4] = IdFromText("XXXX"); // a gap, then an object that is not loaded
    shown.Counts[4] = 2;
    model.Attach(&shown);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.SlotOfRow(2), 4);
    EXPECT_EQ(model.RowOfSlot(4), 2);
    EXPECT_EQ(model.RowOfSlot(3), -1);

    const QModelIndex wipf = model.index(0);
    EXPECT_EQ(wipf.data().toString(), u"Wipf"_s);
    EXPECT_EQ(wipf.data(Qt::AccessibleTextRole).toString(), u"Wipf, 3x"_s);
    EXPECT_EQ(wipf.data(IdListModel::CountRole).toInt(), 3);
    EXPECT_EQ(wipf.data(Qt::DecorationRole).value<QPixmap>().size(), QSize(32, 32));
    EXPECT_TRUE(model.index(1).data(Qt::DecorationRole).value<QPixmap>().isNull()); // no icon
    EXPECT_EQ(model.index(2).data().toString(), u"XXXX"_s);

    shown.Counts[0] = 4;
    model.CountChanged(0);
    EXPECT_EQ(wipf.data(Qt::AccessibleTextRole).toString(), u"Wipf, 4x"_s);
    model.SetCountsShown(false);
    EXPECT_EQ(wipf.data(Qt::AccessibleTextRole).toString(), u"Wipf"_s);
    shown.Ids[1] = 0;
    model.Refill();
    EXPECT_EQ(model.rowCount(), 2);
    model.Attach(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(IdListBoxTest, AttachRemovesObjectsThatAreNotLoaded) {
    IdList record = MakeIdList({{"XXXX", 3}, {"WIPF", 2}, {"YYYY", 1}, {"FISH", 1}});
    box.Attach(&record);
    EXPECT_EQ(EntriesOf(record), (IdEntries{{"WIPF", 2}, {"FISH", 1}}));
    EXPECT_EQ(box.model()->rowCount(), 2);
    EXPECT_EQ(box.List(), &record);
}

TEST_F(IdListBoxTest, RowsSpeakNameAndCountToAssistiveTechnology) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    ASSERT_EQ(accessible->childCount(), 3);
    EXPECT_EQ(accessible->child(0)->text(QAccessible::Name), u"Wipf, 2x"_s);
}

// The selected item of a list without the focus has the button face, which hardly differs from
// the white of the other items: its frame has the contrast that marks need (3:1) with both.
TEST_F(IdListBoxTest, SelectedItemWithoutTheFocusStandsOut) {
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.clearFocus();
    ASSERT_FALSE(box.hasFocus());
    SelectRow(1);
    const QImage shown = box.viewport()->grab().toImage();
    const QRect selected = box.visualRect(Model()->index(1));
    const QRect other = box.visualRect(Model()->index(2));
    const QColor white(Qt::white);
    const QColor face = box.palette().color(QPalette::Button);
    // The frame runs along the whole edge, over the picture too.
    for (const QPoint& edge : {QPoint(selected.left(), selected.center().y()),
                               QPoint(selected.center().x(), selected.top()),
                               QPoint(selected.right(), selected.center().y()),
                               QPoint(selected.center().x(), selected.bottom())}) {
        const QColor frame = shown.pixelColor(edge);
        EXPECT_GE(ContrastRatio(frame, white), kMarkContrast) << frame.name().toStdString();
        EXPECT_GE(ContrastRatio(frame, face), kMarkContrast) << frame.name().toStdString();
    }
    // Below the picture of an item that is not selected.
    EXPECT_EQ(shown.pixelColor(other.right(), other.top() + 34), white);
}

TEST_F(IdListBoxTest, ArrowsSelectWithinTheList) {
    Key(Qt::Key_Right); // nothing selected: the first
    EXPECT_EQ(box.SelectedSlot(), 0);
    Key(Qt::Key_Left);
    EXPECT_EQ(box.SelectedSlot(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(box.SelectedSlot(), 2);
    Key(Qt::Key_Up);
    EXPECT_EQ(box.SelectedSlot(), 1);
    EXPECT_EQ(changed.count(), 0); // choosing an entry leaves the list as it is
}

TEST_F(IdListBoxTest, PlusMinusAndDeleteEditTheSelectedEntry) {
    SelectRow(0);
    Key(Qt::Key_Plus, Qt::KeypadModifier);
    Key(Qt::Key_Plus);
    EXPECT_EQ(list.CountAt(0), 4);
    Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(list.CountAt(0), 3);
    EXPECT_EQ(Model()->index(0).data(Qt::AccessibleTextRole).toString(), u"Wipf, 3x"_s);

    Key(Qt::Key_Delete);
    EXPECT_EQ(EntriesOf(list), (IdEntries{{"FISH", 1}, {"SNAK", 1}}));
    EXPECT_EQ(box.SelectedSlot(), 0); // the next entry moved into the place
    SelectRow(1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(EntriesOf(list), (IdEntries{{"FISH", 1}}));
    EXPECT_EQ(box.SelectedSlot(), 0); // the last one went: the one before it
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(IdListBoxTest, IncreaseStopsAtMaxUserSelect) {
    SelectRow(2); // "SNAK" may be chosen once
    Key(Qt::Key_Plus);
    EXPECT_EQ(list.CountAt(2), 1);
    box.SetCountsShown(false); // a list without counts keeps none
    Key(Qt::Key_Plus);
    EXPECT_EQ(list.CountAt(2), 0);
}

// Decreasing an entry of count 1: a list that needs at least one removes it, a list that
// allows none keeps it with 0.
struct MinimumCase {
    int minimum;
    IdEntries after;
};

class MinimumCountTest : public IdListBoxTest, public testing::WithParamInterface<MinimumCase> {};

TEST_P(MinimumCountTest, DecreaseBelowTheMinimumRemoves) {
    box.SetMinimumCount(GetParam().minimum);
    SelectRow(1);
    Key(Qt::Key_Minus);
    EXPECT_EQ(EntriesOf(list), GetParam().after);
    EXPECT_EQ(box.model()->rowCount(), static_cast<int>(GetParam().after.size()));
}

INSTANTIATE_TEST_SUITE_P(Minimums, MinimumCountTest,
                         testing::Values(MinimumCase{1, {{"WIPF", 2}, {"SNAK", 1}}},
                                         MinimumCase{0, {{"WIPF", 2}, {"FISH", 0}, {"SNAK", 1}}}));

TEST_F(IdListBoxTest, InsertAddsTheChosenObjectsMergedLimitedAndSorted) {
    world.chooser.Queue(MakeIdList({{"BEEH", 1}, {"WIPF", 1}, {"SNAK", 1}}));
    IdList animals = MakeIdList({{"WIPF", 2}, {"SNAK", 1}});
    box.Attach(&animals);
    Key(Qt::Key_Insert);

    ASSERT_EQ(world.chooser.Requests().size(), 1);
    EXPECT_EQ(world.chooser.Requests()[0].categoryMask, uint32_t{test::kAnimalCategory});
    EXPECT_EQ(world.chooser.Requests()[0].title, u"Tiere"_s);
    // "SNAK" stays at its limit 1; "BEEH" (order value 0) keeps its place after the others.
    EXPECT_EQ(EntriesOf(animals), (IdEntries{{"WIPF", 3}, {"SNAK", 1}, {"BEEH", 1}}));
    EXPECT_EQ(box.model()->rowCount(), 3);

    // A higher order value comes first. The object just chosen is selected, so + counts it.
    world.chooser.Queue(MakeIdList({{"FISH", 1}}));
    box.Add();
    EXPECT_EQ(EntriesOf(animals), (IdEntries{{"FISH", 1}, {"WIPF", 3}, {"SNAK", 1}, {"BEEH", 1}}));
    EXPECT_EQ(box.SelectedSlot(), 0);
    Key(Qt::Key_Plus);
    EXPECT_EQ(animals.CountAt(0), 2);

    // Cancelled: nothing changes, and nothing is reported.
    const IdList before = animals;
    Key(Qt::Key_Insert);
    EXPECT_EQ(animals, before);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(IdListBoxTest, AFullListDropsTheRestOfTheChoiceSilently) {
    IdList full;
    for (int slot = 0; slot < IdList::kSlots; ++slot) {
        full.Ids[static_cast<size_t>(slot)] = IdFromText(slot % 2 ? "WIPF" : "FISH");
        full.Counts[static_cast<size_t>(slot)] = 1;
    }
    // Fewer than 30 animals are loaded: the list is full of two of them. The merge adds to the
    // first entry of an id.
    box.Attach(&full);
    world.chooser.Queue(MakeIdList({{"FISH", 1}, {"SNAK", 1}}));
    box.Add();
    EXPECT_EQ(full.CountOf(IdFromText("SNAK")), 0);
    EXPECT_EQ(full.CountAt(0), 2);
    EXPECT_TRUE(world.questions.AskedQuestions().isEmpty());
}

// Changed tells a change of the list, not a key: keys and commands that leave the list as it is
// are not reported, and each one that changes it is reported once.
TEST_F(IdListBoxTest, OnlyAChangeOfTheListIsReported) {
    const IdList before = list;
    Key(Qt::Key_A); // no name begins with it
    Key(Qt::Key_F5);
    Key(Qt::Key_Delete); // nothing selected: nothing removed
    SelectRow(2);
    Key(Qt::Key_Plus); // "SNAK" is at its limit 1
    Key(Qt::Key_Left);
    EXPECT_EQ(list, before);
    EXPECT_EQ(changed.count(), 0);

    Key(Qt::Key_Minus); // "FISH" goes
    EXPECT_EQ(EntriesOf(list), (IdEntries{{"WIPF", 2}, {"SNAK", 1}}));
    EXPECT_EQ(changed.count(), 1);

    IdListBox empty(world.definitions, world.chooser.Chooser());
    QSignalSpy emptyChanged(&empty, &IdListBox::Changed);
    QTest::keyClick(&empty, Qt::Key_Plus);
    QTest::keyClick(&empty, Qt::Key_Insert); // no list: the chooser is not asked
    EXPECT_EQ(emptyChanged.count(), 0);
    EXPECT_TRUE(world.chooser.Requests().isEmpty());
}

TEST_F(IdListBoxTest, ContextMenuNamesTheSelectedObjectAndActsOnIt) {
    box.show();
    const QStringList items = MenuItems([this] { RightClickRow(1); }, u"+ Fisch"_s);
    EXPECT_EQ(items, (QStringList{u"+ Fisch"_s, u"-  Fisch"_s, u"|"_s, u"&Hinzuf\u00fcgen..."_s,
                                  u"&L\u00f6schen"_s}));
    EXPECT_EQ(box.SelectedSlot(), 1); // the right click selected it
    EXPECT_EQ(list.CountAt(1), 2);

    MenuItems([this] { RightClickRow(0); }, u"&L\u00f6schen"_s);
    EXPECT_EQ(EntriesOf(list), (IdEntries{{"FISH", 2}, {"SNAK", 1}}));

    world.chooser.Queue(MakeIdList({{"WIPF", 1}}));
    MenuItems([this] { RightClickRow(0); }, u"&Hinzuf\u00fcgen..."_s);
    EXPECT_EQ(world.chooser.Requests().size(), 1);
    EXPECT_EQ(list.CountOf(IdFromText("WIPF")), 1);
}

TEST_F(IdListBoxTest, ContextMenuOfAnUnloadedObjectOrNoSelection) {
    box.show();
    list.Ids[1] = IdFromText("XXXX"); // its definition went after the list was attached
    Model()->Refill();
    EXPECT_EQ(MenuItems([this] { RightClickRow(1); }),
              (QStringList{u"+"_s, u"-"_s, u"|"_s, u"&Hinzuf\u00fcgen..."_s, u"&L\u00f6schen"_s}));

    box.clearSelection();
    box.setCurrentIndex({});
    const QStringList unselected = MenuItems([this] { Key(Qt::Key_F10, Qt::ShiftModifier); });
    EXPECT_EQ(unselected, (QStringList{u"+ (off)"_s, u"- (off)"_s, u"|"_s, u"&Hinzuf\u00fcgen..."_s,
                                       u"&L\u00f6schen (off)"_s}));

    // The context-menu key opens it at the selected item.
    SelectRow(0);
    MenuItems(
        [this] {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                      box.mapToGlobal(QPoint(0, 0)));
            QApplication::sendEvent(&box, &request);
        },
        u"-  Wipf"_s);
    EXPECT_EQ(list.CountAt(0), 1);
}

// A click on the strip at each third's height does what the key would do to the list.
TEST_F(IdListBoxTest, ButtonStripIncreasesDecreasesAndAdds) {
    IdListButtons buttons(&box);
    EXPECT_EQ(buttons.size(), IdListButtons::kSize);
    SelectRow(0);
    const auto clickAt = [&buttons](int y) {
        QWidget* part = buttons.childAt(11, y);
        ASSERT_NE(part, nullptr) << y;
        QTest::mouseClick(part, Qt::LeftButton, {}, part->mapFrom(&buttons, QPoint(11, y)));
    };
    clickAt(16);
    EXPECT_EQ(list.CountAt(0), 3);
    clickAt(17);
    clickAt(33);
    EXPECT_EQ(list.CountAt(0), 1);
    world.chooser.Queue(MakeIdList({{"SNAK", 1}}));
    clickAt(34);
    clickAt(51);
    EXPECT_EQ(world.chooser.Requests().size(), 2);
    // Plus, minus, minus and the first add (which sorts the list) changed it; the add that was
    // cancelled did not.
    EXPECT_EQ(changed.count(), 4);

    QStringList names;
    for (auto* part : buttons.findChildren<QAbstractButton*>()) {
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus);
        names << QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, (QStringList{u"+"_s, u"-"_s, u"Hinzuf\u00fcgen"_s}));
}

} // namespace
} // namespace brixo

// Every list, tree and table of the program by keyboard, on the demo game: reached by Tab, the row
// that a list focuses is its selected row, so that the list's keys act on it at once. The test
// goes through every page and dialog that holds a list (the player and crew lists, the tree of
// rounds, the round options in every user mode, the object selection in both of its views, the
// settings sheet) and knows for each kind of list which key to try.
#include "AppTesting.h"
#include "EquipmentPage.h"
#include "IdListBox.h"
#include "MainWindow.h"
#include "ObjectListModel.h"
#include "OptionsSheet.h"
#include "OptionsView.h"
#include "Q7Def.h"
#include "RoundSelectionPage.h"
#include "TabPage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Counts what a model reports as changed: data, rows or all of it.
class ModelChanges {
public:
    explicit ModelChanges(const QAbstractItemModel* model) {
        const auto count = [this] { ++count_; };
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context_, count);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &context_, count);
        QObject::connect(model, &QAbstractItemModel::modelReset, &context_, count);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &context_, count);
    }
    int Count() const { return count_; }

private:
    QObject context_;
    int count_ = 0;
};

// The lists a user works with inside `window`: shown, and neither the headers of a table nor the
// list inside a drop-down box, which the box opens and selects itself.
std::vector<QAbstractItemView*> ListsOf(QWidget* window) {
    std::vector<QAbstractItemView*> lists;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        bool inDropDown = false;
        for (QWidget* up = view->parentWidget(); up; up = up->parentWidget())
            inDropDown = inDropDown || qobject_cast<QComboBox*>(up) != nullptr;
        if (!inDropDown && !qobject_cast<QHeaderView*>(view) && view->isVisibleTo(window))
            lists.push_back(view);
    }
    return lists;
}

// The control that Tab leaves for `target`: the tab stop before it in the focus chain.
QWidget* TabStopBefore(QWidget* target) {
    QWidget* window = target->window();
    for (QWidget* widget = target->previousInFocusChain(); widget != target;
         widget = widget->previousInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
            widget->isVisibleTo(window) && widget->isEnabled() && widget->window() == window &&
            !target->isAncestorOf(widget))
            return widget;
    }
    return nullptr;
}

class ListKeyboardTest : public ::testing::Test {
protected:
    // A kind of list: which lists it is, and the key that acts on the selected row with the
    // check that it did.
    struct ListKind {
        const char* name;
        std::function<bool(QAbstractItemView*)> is;
        std::function<void(QAbstractItemView*)> pressAndCheck;
    };

    void SetUp() override {
        ASSERT_TRUE(harness.CopyDemoGame());
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
        window = &harness.app->CreateMainWindow();
        window->show();
        Activate(window);
    }

    static void Activate(QWidget* shown) {
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    }

    static bool Named(QAbstractItemView* view, const char* name) {
        return view->objectName() == QLatin1String(name);
    }

    // The key changes the model of the list: a count, a state, a row.
    static void KeyChangesTheModel(QAbstractItemView* view, Qt::Key key) {
        const ModelChanges changes(view->model());
        QTest::keyClick(view, key);
        EXPECT_GT(changes.Count(), 0) << view->objectName().toStdString();
    }

    // The key asks the confirmation `messageId` (answered with Cancel, so nothing goes).
    void KeyAsks(QAbstractItemView* view, Qt::Key key, int messageId) {
        const int asked = harness.questions.Count(u"confirmation"_s);
        QTest::keyClick(view, key);
        ASSERT_EQ(harness.questions.Count(u"confirmation"_s), asked + 1);
        EXPECT_EQ(harness.questions.AskedQuestions().last().text, QString::number(messageId));
    }

    std::vector<ListKind> Kinds() {
        return {
            {"player list", [](QAbstractItemView* v) { return Named(v, "PlayerList"); },
             [](QAbstractItemView* v) { KeyChangesTheModel(v, Qt::Key_Space); }}, // "Teilnahme"
            {"crew list", [](QAbstractItemView* v) { return Named(v, "1045"); },
             [](QAbstractItemView* v) { KeyChangesTheModel(v, Qt::Key_Space); }},
            {"round tree", [](QAbstractItemView* v) { return Named(v, "1330"); },
             [this](QAbstractItemView* v) { KeyAsks(v, Qt::Key_Delete, 57407); }},
            {"object list", [](QAbstractItemView* v) { return qobject_cast<IdListBox*>(v); },
             [](QAbstractItemView* v) { KeyChangesTheModel(v, Qt::Key_Plus); }},
            {"files of the round", [](QAbstractItemView* v) { return Named(v, "1393"); },
             [](QAbstractItemView* v) { KeyChangesTheModel(v, Qt::Key_Delete); }},
            {"dialogs shown", [](QAbstractItemView* v) { return Named(v, "1263"); },
             [](QAbstractItemView* v) { KeyChangesTheModel(v, Qt::Key_Space); }},
            // Enter chooses the objects selected, and the dialog ends.
            {"object selection",
             [](QAbstractItemView* v) {
                 return Named(v, "1331.icons") || Named(v, "1331.details");
             },
             [](QAbstractItemView* v) {
                 QTest::keyClick(v, Qt::Key_Return);
                 EXPECT_FALSE(v->window()->isVisible());
             }},
        };
    }

    // Every list of `window`: its selection is taken away, the list is reached by Tab, and then
    // the row it focuses must be selected and the key of its kind act on it.
    void VisitLists(QWidget* shown, const std::string& where) {
        // A window that a dialog covered takes the keyboard again.
        Activate(shown->window());
        for (QAbstractItemView* view : ListsOf(shown)) {
            const std::string name = where + ": " + view->objectName().toStdString();
            SCOPED_TRACE(name);
            const std::vector<ListKind> kinds = Kinds();
            const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                           [view](const ListKind& k) { return k.is(view); });
            if (kind == kinds.end()) {
                ADD_FAILURE() << "a list of no known kind";
                continue;
            }
            visitedKinds.insert(kind->name);
            ASSERT_GT(view->model()->rowCount(view->rootIndex()), 0);
            // What a list shows before anyone chose a row.
            view->selectionModel()->clearSelection();
            QWidget* before = TabStopBefore(view);
            ASSERT_NE(before, nullptr);
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), view)
                << "Tab from " << before->objectName().toStdString();
            const QModelIndex focused = view->currentIndex();
            ASSERT_TRUE(focused.isValid());
            EXPECT_TRUE(view->selectionModel()->isSelected(focused));
            kind->pressAndCheck(view);
        }
    }

    // Gives every empty object list of `page` an object it may hold, so that it has a row.
    void FillEmptyObjectLists(QWidget* page) {
        for (IdListBox* list : page->findChildren<IdListBox*>()) {
            if (!list->List() || list->model()->rowCount() > 0)
                continue;
            const Q7Def* fitting =
                harness.app->Definitions().GetDef(0, static_cast<int32_t>(list->CategoryMask()));
            ASSERT_NE(fitting, nullptr) << list->objectName().toStdString();
            list->List()->SetCount(fitting->Core.id, 1);
            list->Refill();
        }
    }

    void VisitRoundOptions(int userMode) {
        harness.app->SetUserMode(userMode);
        window->ShowRoundSelection();
        RoundSelectionPage& rounds = window->RoundPage();
        auto* tree = rounds.findChild<QAbstractItemView*>(u"1330"_s);
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, u"Goldrausch"_s, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree->setCurrentIndex(found.front());
        window->ShowRoundOptions();
        ASSERT_EQ(window->State(), MainWindow::PageState::RoundOptions);
        auto* tabs = window->findChild<QTabBar*>(u"1201"_s);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QWidget* page = window->CurrentPage();
            ASSERT_NE(page, nullptr);
            // The goal's lists show with the extended goal of a cooperative round.
            if (auto* extended = page->findChild<QRadioButton*>(u"1368"_s);
                extended && extended->isEnabled())
                extended->click();
            FillEmptyObjectLists(page);
            VisitLists(page, "round options, user mode " + std::to_string(userMode) + ", " +
                                 tabs->tabText(tab).toStdString());
        }
    }

    // Insert on an object list opens the object selection in `view` ("1332" icons, "1333"
    // details); its list is visited there, and Enter chooses the object it focused.
    void VisitObjectSelection(int viewButton) {
        window->Options().ShowPage(EquipmentPage::kDialogId);
        IdListBox* list = window->Options().Page(EquipmentPage::kDialogId)->findChild<IdListBox*>();
        ASSERT_NE(list, nullptr);
        list->List()->Clear();
        list->Refill();
        ObjectId chosen = 0;
        WhenModalOpens([&](QWidget* dialog) {
            Activate(dialog);
            dialog->findChild<QRadioButton*>(QString::number(viewButton))->click();
            // The dialog shows one view; it focuses another row than the first, which a list
            // takes when it has no focused row.
            const std::vector<QAbstractItemView*> shown = ListsOf(dialog);
            EXPECT_EQ(shown.size(), 1u);
            if (shown.size() == 1 && shown.front()->model()->rowCount() >= 2) {
                QAbstractItemView* view = shown.front();
                view->setCurrentIndex(view->model()->index(1, 0));
                chosen = view->currentIndex().data(ObjectListModel::IdRole).toInt();
                VisitLists(dialog, "object selection");
            }
            // Whatever failed, the dialog ends.
            if (dialog->isVisible())
                static_cast<QDialog*>(dialog)->reject();
        });
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Insert);
        ASSERT_NE(chosen, 0);
        EXPECT_EQ(list->List()->IdAt(0), chosen);
    }

    AppHarness harness;
    MainWindow* window = nullptr;
    std::set<std::string> visitedKinds;
};

TEST_F(ListKeyboardTest, EveryListSelectsTheRowItFocusesAndItsKeysActOnIt) {
    VisitLists(window->CurrentPage(), "players");

    WhenModalOpens(
        [this](QWidget* sheet) {
            Activate(sheet);
            sheet->findChild<QTabWidget*>()->setCurrentIndex(1);
            VisitLists(sheet, "player properties");
            static_cast<QDialog*>(sheet)->reject();
        },
        u"PlayerPropertiesSheet"_s);
    window->CurrentPage()->findChild<QPushButton*>(u"1292"_s)->click();

    window->ShowRoundSelection();
    RoundSelectionPage& rounds = window->RoundPage();
    // Delete acts on rounds, not on folders: the tree focuses a round.
    auto* tree = rounds.findChild<QAbstractItemView*>(u"1330"_s);
    const QModelIndexList round =
        tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, u"Winterlager"_s, 1,
                             Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(round.isEmpty());
    tree->setCurrentIndex(round.front());
    VisitLists(&rounds, "rounds");

    for (int userMode : {0, 1, 2})
        VisitRoundOptions(userMode);
    VisitObjectSelection(1332);
    VisitObjectSelection(1333);

    WhenModalOpens([this](QWidget* dialog) {
        auto* sheet = qobject_cast<OptionsSheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        Activate(sheet);
        for (int page = 0; page < sheet->Tabs()->count(); ++page) {
            sheet->Tabs()->setCurrentIndex(page);
            VisitLists(sheet->Tabs()->currentWidget(),
                       "settings, " + sheet->Tabs()->tabText(page).toStdString());
        }
        sheet->reject();
    });
    window->findChild<QAction*>(u"32775"_s)->trigger();

    std::set<std::string> allKinds;
    for (const ListKind& kind : Kinds())
        allKinds.insert(kind.name);
    EXPECT_EQ(visitedKinds, allKinds);
}

} // namespace
} // namespace brixo::test

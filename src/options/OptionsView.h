// The round options: the seven pages that edit the round being edited, in one view that the
// main window places in its round options state. One table of pages gives each page's dialog
// number (by which the tabs, Page and ShowPage name it), its tab and how it is made; the view
// creates each page on first use and loads, stores and re-applies the user mode in the table's
// fixed order. It also tells whether the round holds edits that are not saved yet, and stores
// only the values the user changed.
#pragma once

#include "OptionServices.h"

#include <QList>
#include <QPair>
#include <QWidget>
#include <cstddef>
#include <vector>

class QPushButton;
class QScrollArea;
class QStackedLayout;
class QUndoStack;

namespace brixo {

class TabPage;

class OptionsView : public QWidget {
    Q_OBJECT

public:
    explicit OptionsView(OptionServices services, QWidget* parent = nullptr);
    ~OptionsView() override;

    // The tabs of `userMode` from left to right: title and the page's dialog number. The fourth
    // tab reads "Umwelt" in professional mode, and only that mode has the seventh, "Komponenten".
    static QList<QPair<QString, int>> Tabs(int userMode);

    // Entering the round options: creates the pages not made yet and loads all seven from the
    // round being edited (rules, equipment, landscape, weather, animals, disasters, files).
    void LoadPages(int userMode);
    // Shows the page of dialog `dialogId`, created on first use; a number that names no page
    // shows none.
    void ShowPage(int dialogId);
    // Before the round is written: the pages store what they keep of their own (rules,
    // equipment, weather, animals, disasters; the others wrote each change at once). A value
    // whose control the user has not changed since the last store keeps the exact number the
    // record holds, even where the control can only show it clamped into its range.
    void StorePages();
    // Whether the round differs from the one loaded or last saved: a value the user changed or
    // a file of the working copy added or removed.
    bool IsModified() const { return modified_; }
    // The round as it is now counts as saved (after a save, or after a write that only added
    // what every write adds).
    void MarkUnmodified();

    // The steps of editing since the round's options were opened: undo and redo.
    QUndoStack& History() const { return *history_; }
    // What differs from the round as loaded or last saved, one line a value, by the captions
    // the pages show ("Landschaft: Breite 100 → 146").
    QStringList Changes();
    // "Änderungen anzeigen": shows Changes().
    void ShowChanges();
    // "Zurücksetzen": the values of the page shown go back to what the round held when its
    // options were opened; one step of the history.
    void ResetCurrentPage();
    // The settings sheet changed the user mode: the pages show the controls of the new mode.
    void ApplyUserMode(int userMode);

    // The page of dialog `dialogId`, created on first use; none for a number that names no page.
    TabPage* Page(int dialogId);
    TabPage* CurrentPage() const { return current_; }

signals:
    // The round became modified or unmodified.
    void ModifiedChanged(bool modified);

protected:
    // Counts the presses of a mouse button, which part one drag from the next.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A page of the table once it is made, with its scroll area in the stack.
    struct MadePage {
        TabPage* page = nullptr;
        QScrollArea* scroller = nullptr;
    };

    // The page at `index` of the table of pages, made on first use.
    TabPage* PageAt(size_t index);
    // Loads every page from the record and takes what they show as shown_.
    void LoadEachPage();
    void PlaceButtonsLastInTabOrder();
    // A control changed: the round may be modified, and an edit is a step of the history.
    void NoteEdit(const QObject* control);
    // Puts `state` into the round and shows it on every page (undo, redo, reset).
    void Restore(const Q7Scenario& state);
    // Every control of `page` that edits the round makes the view look for a change.
    void WatchEdits(TabPage* page);
    // Lets the pages that keep values of their own write them into the record.
    void StoreEachPage();
    // What the pages show, stored into a copy of the record; the record stays as it is.
    Q7Scenario ShownRecord();
    // `shown` with the record's own value wherever the pages show what they showed before.
    Q7Scenario WithUntouchedValues(Q7Scenario shown) const;
    // The record as StorePages would leave it, without changing it.
    Q7Scenario StoredRecord();
    // Whether the round is modified, given `stored`, the record as StorePages would leave it.
    void UpdateModified(const Q7Scenario& stored);
    // The buttons of `page` that change the round's files say that undo cannot take that back.
    void MarkWorkingCopyActions(TabPage* page);
    // A page added or removed a file of the working copy.
    void NoteWorkingCopyChanged();

    // The one copy of the services; the pages hold it by reference.
    OptionServices services_;
    QStackedLayout* stack_ = nullptr;
    std::vector<MadePage> made_; // in the order of the table of pages
    TabPage* current_ = nullptr;
    bool currentResettable_ = false;
    QUndoStack* history_;
    QWidget* empty_;
    QPushButton* reset_ = nullptr;
    QPushButton* showChanges_ = nullptr;
    int press_ = 0;
    bool mouseDown_ = false;
    bool restoring_ = false;
    // The record as the options were opened (for a page's reset) and as the history's last
    // step left it.
    Q7Scenario loaded_{};
    Q7Scenario committed_{};
    // What the pages showed when they were loaded or last stored.
    Q7Scenario shown_{};
    // The record as it was loaded or last saved.
    Q7Scenario unmodified_{};
    int userMode_ = 0;
    bool workingCopyEdited_ = false;
    bool modified_ = false;
};

} // namespace brixo

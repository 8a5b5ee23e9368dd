// The id list box of the round options: one horizontal row of 48 px items, each an object's
// picture with its count ("3x"), editing one id list of the round in place. Insert adds objects
// through the object selection dialog, Delete removes the selected one, the numeric-pad plus and
// minus count it up and down, the arrow keys select; the button strip and the context menu do
// the same.
#pragma once

#include "IdListModel.h"
#include "OptionServices.h"

#include <QListView>
#include <functional>

namespace brixo {

class IdListBox : public QListView {
    Q_OBJECT

public:
    static constexpr int kItemHeight = 48;
    static constexpr int kColumnWidth = 32;
    // The box is an item high plus its frame.
    static constexpr int kHeight = kItemHeight + 4;

    IdListBox(const Q7DefList& definitions, ObjectChooser chooseObjects, QWidget* parent = nullptr);

    // Removes the entries whose definition is not loaded from `list` (the later ones move
    // forward), then shows and edits it in place. None: the box is empty.
    void Attach(IdList* list);
    IdList* List() const { return model_->List(); }
    // Shows the attached list anew after someone else changed it; nothing is removed.
    void Refill() { model_->Refill(); }

    // What Add offers and how the selection dialog is titled.
    void SetCategoryMask(uint32_t mask) { categoryMask_ = mask; }
    void SetTitle(const QString& title) { title_ = title; }
    void SetCountsShown(bool shown);
    // Decrease removes an entry whose count would fall below this (default 1).
    void SetMinimumCount(int minimum) { minimumCount_ = minimum; }
    uint32_t CategoryMask() const { return categoryMask_; }
    int MinimumCount() const { return minimumCount_; }
    // The slot of the selected item; -1 when none is selected.
    int SelectedSlot() const;

    // The edit commands, as the keys, the button strip and the context menu give them. A command
    // that changed the list ends with Changed.
    void Add();
    void Remove();
    void Increase();
    void Decrease();
    // The arrow keys' selection; it leaves the list as it is.
    void SelectPrevious();
    void SelectNext();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Add found the list full: `count` of the chosen objects were not taken.
    void ChoiceDropped(int count);
    // A command changed the attached list (an entry added, removed or counted up or down).
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Runs `edit` on the attached list, if there is one, and says Changed when the list differs
    // afterwards.
    void EditList(const std::function<void(IdList& list)>& edit);
    // The context menu "UnitList" at `globalPosition`, for the selected item.
    void OpenMenu(const QPoint& globalPosition);
    // Where the keyboard opens the menu: the selected item's centre.
    QPoint MenuPositionAtSelection() const;
    void SelectRow(int row);
    // Refills the rows and selects the row of `slot` (or the nearest one left).
    void RefillSelecting(int slot);

    const Q7DefList& definitions_;
    ObjectChooser chooseObjects_;
    IdListModel* model_;
    uint32_t categoryMask_ = 0xFFFFFFFFu;
    QString title_;
    int minimumCount_ = 1;
};

} // namespace brixo

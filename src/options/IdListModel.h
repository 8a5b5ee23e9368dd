// The model of an id list of the round being edited: one row per used slot in slot order, with
// the definition's picture, its name and the count.
#pragma once

#include "ValueTypes.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>

namespace brixo {

class Q7DefList;

class IdListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        SlotRole = Qt::UserRole + 1, // the slot index in the IdList (int)
        CountRole,                   // the slot's count (int)
        IdRole,                      // the slot's ObjectId (qulonglong)
    };

    explicit IdListModel(const Q7DefList& definitions, QObject* parent = nullptr);

    // The list edited in place (none: an empty model); resets the rows.
    void Attach(IdList* list);
    IdList* List() const { return list_; }
    // Reads the used slots anew after the list changed.
    void Refill();
    // The count of `row` changed: its display follows.
    void CountChanged(int row);
    // The row that shows `slot`; -1 when no row shows it.
    int RowOfSlot(int slot) const;
    int SlotOfRow(int row) const;

    // Counts are drawn and spoken ("3x") only when shown (default on).
    void SetCountsShown(bool shown);
    bool CountsShown() const { return countsShown_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the definition's Name (the id's four characters when it is not loaded);
    // DecorationRole: its picture; AccessibleTextRole and ToolTipRole: the name with the count.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QPixmap Picture(ObjectId id) const;

    const Q7DefList& definitions_;
    IdList* list_ = nullptr;
    std::vector<int> slots_;
    bool countsShown_ = true;
    mutable QHash<ObjectId, QPixmap> pictures_;
};

} // namespace brixo

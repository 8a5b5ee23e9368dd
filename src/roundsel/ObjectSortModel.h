// Filters the object list by category and sorts it the way the object selection dialog does.
#pragma once

#include "ObjectListModel.h"

#include <QSortFilterProxyModel>
#include <cstdint>

namespace brixo {

class ObjectSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ObjectSortModel(QObject* parent = nullptr);

    // Rows whose category shares a bit with `mask` pass; all bits set lets everything pass.
    void SetCategoryMask(uint32_t mask);

    // Sorts by `column` in `direction` (+1 or −1). With +1 names come in alphabetical order
    // (locale-aware, case-sensitive) and values from the highest down; −1 turns both round.
    // Descriptions are not compared: sorting by them keeps the definitions' list order.
    void SortBy(ObjectListModel::Column column, int direction);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    uint32_t categoryMask_ = ~uint32_t{0};
};

} // namespace brixo

// Filters the object list by category and sorts it the way the object selection dialog does.
#include "ObjectSortModel.h"

namespace brixo {

ObjectSortModel::ObjectSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ObjectListModel::SortRole);
    setSortCaseSensitivity(Qt::CaseSensitive);
    setSortLocaleAware(true);
    // The order changes only when the user asks for it.
    setDynamicSortFilter(false);
}

void ObjectSortModel::SetCategoryMask(uint32_t mask) {
    categoryMask_ = mask;
    invalidateFilter();
}

void ObjectSortModel::SortBy(ObjectListModel::Column column, int direction) {
    // lessThan compares values the other way round, so one order serves all columns.
    sort(static_cast<int>(column), direction >= 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool ObjectSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const auto category = static_cast<uint32_t>(index.data(ObjectListModel::CategoryRole).toInt());
    return (category & categoryMask_) != 0;
}

bool ObjectSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    switch (static_cast<ObjectListModel::Column>(left.column())) {
    case ObjectListModel::Column::Name:
        return QSortFilterProxyModel::lessThan(left, right);
    case ObjectListModel::Column::Value:
        // The higher value first when ascending.
        return left.data(sortRole()).toInt() > right.data(sortRole()).toInt();
    case ObjectListModel::Column::Description:
    case ObjectListModel::Column::Count:
        break;
    }
    // Descriptions are not compared: the definitions' list order whichever way the sort runs
    // (sorting descending asks with the two rows swapped).
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

} // namespace brixo

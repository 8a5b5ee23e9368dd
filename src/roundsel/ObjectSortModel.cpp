// Filters the object list by category and sorts it the way the object selection dialog does.
#include "ObjectSortModel.h"

#include "ObjectListModel.h"

namespace brixo {

ObjectSortModel::ObjectSortModel(QObject* parent)
    : ColumnSortProxy({SortRule::Text, SortRule::NumberDescending, SortRule::ListOrder},
                      ObjectListModel::SortRole, parent) {
    // The order changes only when the user asks for it.
    setDynamicSortFilter(false);
}

void ObjectSortModel::SetCategoryMask(uint32_t mask) {
    categoryMask_ = mask;
    invalidateFilter();
}

bool ObjectSortModel::AcceptsRow(const QModelIndex& firstColumn) const {
    const auto category =
        static_cast<uint32_t>(firstColumn.data(ObjectListModel::CategoryRole).toInt());
    return (category & categoryMask_) != 0;
}

} // namespace brixo

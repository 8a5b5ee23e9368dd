// Sorting by text and the search over titles, file names and makers.
#include "RoundFilterModel.h"

#include "RoundTreeModel.h"

namespace brixo {

RoundFilterModel::RoundFilterModel(QObject* parent)
    // Names in the order of the user's language, as in every list.
    : ColumnSortProxy({SortRule::Text}, Qt::DisplayRole, parent) {
    // A folder is shown when one of its rounds is.
    setRecursiveFilteringEnabled(true);
    SortBy(0);
}

void RoundFilterModel::SetSearchText(const QString& text) {
    const QString search = text.trimmed();
    if (search == search_)
        return;
    search_ = search;
    invalidateFilter();
}

bool RoundFilterModel::AcceptsRow(const QModelIndex& item) const {
    if (search_.isEmpty())
        return true;
    if (item.data(RoundTreeModel::KindRole).toInt() ==
        static_cast<int>(RoundTreeModel::Kind::Folder))
        return false;
    return item.data(RoundTreeModel::SearchTextRole)
        .toString()
        .contains(search_, Qt::CaseInsensitive);
}

} // namespace brixo

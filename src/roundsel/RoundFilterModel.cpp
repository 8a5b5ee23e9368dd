// Sorting by text and the search over titles, file names and makers.
#include "RoundFilterModel.h"

#include "RoundTreeModel.h"

namespace brixo {

RoundFilterModel::RoundFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
    // A folder is shown when one of its rounds is.
    setRecursiveFilteringEnabled(true);
    sort(0);
}

void RoundFilterModel::SetSearchText(const QString& text) {
    const QString search = text.trimmed();
    if (search == search_)
        return;
    search_ = search;
    invalidateFilter();
}

bool RoundFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (search_.isEmpty())
        return true;
    const QModelIndex item = sourceModel()->index(sourceRow, 0, sourceParent);
    if (item.data(RoundTreeModel::KindRole).toInt() ==
        static_cast<int>(RoundTreeModel::Kind::Folder))
        return false;
    return item.data(RoundTreeModel::SearchTextRole)
        .toString()
        .contains(search_, Qt::CaseInsensitive);
}

} // namespace brixo

// One fixed sort rule per column.
#include "ColumnSortProxy.h"

namespace brixo {

ColumnSortProxy::ColumnSortProxy(QList<SortRule> rules, int sortRole, QObject* parent)
    : QSortFilterProxyModel(parent), rules_(std::move(rules)) {
    setSortRole(sortRole);
}

void ColumnSortProxy::SortBy(int column) {
    if (column < 0 || column >= rules_.size())
        column = 0;
    sort(column, Qt::AscendingOrder);
}

bool ColumnSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const SortRule rule = left.column() < rules_.size() ? rules_[left.column()] : SortRule::None;
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    switch (rule) {
    case SortRule::Text:
        // Case-sensitive, in the order of the user's language.
        return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
    case SortRule::NumberDescending:
        return a.toLongLong() > b.toLongLong();
    case SortRule::None:
        break;
    }
    return false;
}

} // namespace brixo

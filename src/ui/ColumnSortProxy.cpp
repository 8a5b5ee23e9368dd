// One fixed sort rule per column.
#include "ColumnSortProxy.h"

#include <QHeaderView>

namespace brixo {

ColumnSortProxy::ColumnSortProxy(QList<SortRule> rules, int sortRole, QObject* parent)
    : QSortFilterProxyModel(parent), rules_(std::move(rules)) {
    // Case-sensitive, in the order of the user's language.
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    setSortRole(sortRole);
    // Rows added or changed later go to their sorted place at once.
    setDynamicSortFilter(true);
}

void ColumnSortProxy::SortBy(int column) {
    if (column < 0 || column >= rules_.size())
        column = 0;
    // Every column's direction lies in lessThan, so the proxy always sorts "ascending"; its sort
    // is stable, so equal rows keep their order.
    sort(column, Qt::AscendingOrder);
}

void ColumnSortProxy::ShowSortIndicator(QHeaderView* header) const {
    switch (Rule(sortColumn())) {
    case SortRule::Text:
        header->setSortIndicator(sortColumn(), Qt::AscendingOrder);
        break;
    case SortRule::NumberDescending:
        header->setSortIndicator(sortColumn(), Qt::DescendingOrder);
        break;
    case SortRule::None:
        header->setSortIndicator(-1, Qt::AscendingOrder);
        break;
    }
}

SortRule ColumnSortProxy::Rule(int column) const {
    return column >= 0 && column < rules_.size() ? rules_[column] : SortRule::None;
}

bool ColumnSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    switch (Rule(left.column())) {
    case SortRule::Text:
        return collator_.compare(a.toString(), b.toString()) < 0;
    case SortRule::NumberDescending:
        return a.toLongLong() > b.toLongLong();
    case SortRule::None:
        break;
    }
    return false;
}

} // namespace brixo

// One sort rule per column, a fixed or a toggling direction, a filter hook.
#include "ColumnSortProxy.h"

#include <QHeaderView>

namespace brixo {

ColumnSortProxy::ColumnSortProxy(QList<SortRule> rules, int sortRole, QObject* parent)
    : QSortFilterProxyModel(parent), rules_(std::move(rules)) {
    // In the order of the user's language, with and without case.
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    caseBlindCollator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(sortRole);
    // Rows added or changed later go to their sorted place at once.
    setDynamicSortFilter(true);
}

void ColumnSortProxy::SortBy(int column, Qt::SortOrder order) {
    if (column < 0 || column >= rules_.size())
        column = 0;
    // The rules' own directions lie in lessThan, so ascending means each column's natural
    // order; the proxy's sort is stable, so equal rows keep their order.
    sort(column, order);
    if (columnStore_ != nullptr)
        config::Write(*columnStore_, columnKey_, column);
}

void ColumnSortProxy::ToggleSortBy(int column) {
    SortBy(column, sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int ColumnSortProxy::RememberSortColumn(ConfigStore& store, const config::IntKey& key) {
    columnStore_ = &store;
    columnKey_ = key;
    return config::ReadInt(store, key);
}

void ColumnSortProxy::ShowSortIndicator(QHeaderView* header) const {
    const Qt::SortOrder turned =
        sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    switch (Rule(sortColumn())) {
    case SortRule::Text:
    case SortRule::TextIgnoringCase:
    case SortRule::ListOrder:
        header->setSortIndicator(sortColumn(), sortOrder());
        break;
    case SortRule::NumberDescending:
        // Its natural order runs from the largest down.
        header->setSortIndicator(sortColumn(), turned);
        break;
    case SortRule::None:
        header->setSortIndicator(-1, Qt::AscendingOrder);
        break;
    }
}

bool ColumnSortProxy::AcceptsRow(const QModelIndex&) const {
    return true;
}

bool ColumnSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return AcceptsRow(sourceModel()->index(sourceRow, 0, sourceParent));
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
    case SortRule::TextIgnoringCase:
        return caseBlindCollator_.compare(a.toString(), b.toString()) < 0;
    case SortRule::NumberDescending:
        return a.toLongLong() > b.toLongLong();
    case SortRule::ListOrder:
        // A descending sort asks with the two rows swapped: answering by the order of the
        // sort keeps the source's order either way.
        return sortOrder() == Qt::AscendingOrder ? left.row() < right.row()
                                                 : left.row() > right.row();
    case SortRule::None:
        break;
    }
    return false;
}

} // namespace brixo

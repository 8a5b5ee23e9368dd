// The orders of the player list's columns.
#include "PlayerSortModel.h"

#include "PlayerTableModel.h"

namespace brixo {
namespace {

using Column = PlayerTableModel::Column;

bool IsText(int column) {
    return column == static_cast<int>(Column::Name) || column == static_cast<int>(Column::Comment);
}

} // namespace

PlayerSortModel::PlayerSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    setSortRole(PlayerTableModel::SortRole);
    // A refill sorts the new rows by the remembered column at once.
    setDynamicSortFilter(true);
}

void PlayerSortModel::SortBy(int column) {
    // Every column's direction lies in lessThan, so the proxy always sorts "ascending"; the
    // proxy's sort is stable, so equal rows stay in roster order.
    sort(column, Qt::AscendingOrder);
}

bool PlayerSortModel::IsSorted(int column) {
    return column != static_cast<int>(Column::Rank);
}

bool PlayerSortModel::IsDescending(int column) {
    return IsSorted(column) && !IsText(column);
}

bool PlayerSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int column = left.column();
    if (!IsSorted(column))
        return false;
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (IsText(column))
        return collator_.compare(a.toString(), b.toString()) < 0;
    return a.toInt() > b.toInt();
}

} // namespace brixo

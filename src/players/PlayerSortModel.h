// The orders of the player list's columns: names and comments ascending as the locale compares
// texts (case-sensitive), numbers and play time descending, the rank not at all. Rows that
// compare equal keep the roster's order.
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

namespace brixo {

class PlayerSortModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit PlayerSortModel(QObject* parent = nullptr);

    // Sorts by `column` in that column's own order.
    void SortBy(int column);
    // Whether `column` orders at all, and whether from the largest value down.
    static bool IsSorted(int column);
    static bool IsDescending(int column);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QCollator collator_;
};

} // namespace brixo

// Sorting of a list by one column at a time, each column with its own fixed rule: texts
// ascending in the locale's order, numbers descending, or not sorted at all.
#pragma once

#include <QList>
#include <QSortFilterProxyModel>

namespace brixo {

enum class SortRule { Text, NumberDescending, None };

class ColumnSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // `rules` holds the rule of each column; the values come from the source's `sortRole`.
    // Rows that compare equal keep their order.
    ColumnSortProxy(QList<SortRule> rules, int sortRole, QObject* parent = nullptr);

    // Sorts by `column` by its rule (a column outside the rules is taken as column 0).
    void SortBy(int column);
    int SortColumn() const { return sortColumn(); }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QList<SortRule> rules_;
};

} // namespace brixo

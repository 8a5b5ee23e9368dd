// Sorting of a list by one column at a time, each column with its own fixed rule: texts
// ascending in the order of the user's language, numbers descending, or not sorted at all.
#pragma once

#include <QCollator>
#include <QList>
#include <QSortFilterProxyModel>

class QHeaderView;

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
    // Shows the sort column with its rule's direction in `header`; none for a column that
    // keeps the source's order.
    void ShowSortIndicator(QHeaderView* header) const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SortRule Rule(int column) const;

    QList<SortRule> rules_;
    QCollator collator_;
};

} // namespace brixo

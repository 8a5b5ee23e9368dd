// Sorting of a list by one column at a time, each column with its own rule: texts in the order
// of the user's language, numbers from the largest down, the source's order, or not sorted at
// all. Every list of the program sorts through it, so all of them compare names the same way.
#pragma once

#include "ConfigKeys.h"

#include <QCollator>
#include <QList>
#include <QSortFilterProxyModel>

class QHeaderView;

namespace brixo {

enum class SortRule {
    Text,             // texts in the order of the user's language, case counts
    TextIgnoringCase, // the same with case ignored: for names that case does not tell apart
    NumberDescending, // the largest number first
    ListOrder,        // the source's order, whichever way the sort runs
    None,             // not compared: the rows keep the order they have
};

class ColumnSortProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // `rules` holds the rule of each column; the values come from the source's `sortRole`.
    // Rows that compare equal keep their order. (Our models name their own roles in an
    // `enum Role` counted from Qt::UserRole, the sort values under `SortRole`.)
    ColumnSortProxy(QList<SortRule> rules, int sortRole, QObject* parent = nullptr);

    // Sorts by `column` by its rule, turned round with Qt::DescendingOrder (a column outside the
    // rules is taken as column 0).
    void SortBy(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // The toggling way of sorting: every call turns the order round, whichever column it names.
    void ToggleSortBy(int column);
    int SortColumn() const { return sortColumn(); }

    // From now on every sort stores its column in `store` under `key`; returns the column stored
    // there, for the first sort.
    int RememberSortColumn(ConfigStore& store, const config::IntKey& key);

    // Shows the sort column in `header` with the direction its contents run; none for a column
    // that is not sorted.
    void ShowSortIndicator(QHeaderView* header) const;

protected:
    // The filter hook: whether the source row of `firstColumn` (its index in column 0) is shown.
    // All rows are, unless a list says otherwise; call invalidateFilter() when the answer changes.
    virtual bool AcceptsRow(const QModelIndex& firstColumn) const;

    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const final;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    SortRule Rule(int column) const;

    QList<SortRule> rules_;
    QCollator collator_;
    QCollator caseBlindCollator_;
    ConfigStore* columnStore_ = nullptr;
    config::IntKey columnKey_{};
};

} // namespace brixo

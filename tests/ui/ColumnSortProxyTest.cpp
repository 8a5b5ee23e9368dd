// Tests of the sort proxy every list sorts through: each column's rule in the fixed and the
// toggling way, the header's arrow, the filter hook and the remembered sort column.
#include "ColumnSortProxy.h"

#include "ConfigStore.h"
#include "QtTestApplication.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace brixo {
namespace {

using namespace Qt::StringLiterals;

// Column indices of People's four columns; MakeProxy gives one rule per column in this order, so
// Name sorts as Text, Points as NumberDescending, Note as ListOrder and Rank as None.
enum Column { Name, Points, Note, Rank };
// Each item keeps its typed value under this role, and both the proxy and PointsFilter read it, so
// points compare as the ints 5, 20, 40, 70 and not as their display text.
constexpr int kSortRole = Qt::UserRole;

// Four people in the source's order, each column with its sort value.
class People : public QStandardItemModel {
public:
    People() {
        struct Person {
            QString name;
            int points;
        };
        // The source order Cäsar, Anton, Dora, Berta is neither by name nor by points, so each
        // expected list can only come from sorting, and the source list shows that ListOrder left
        // the rows alone.
        for (const Person& person : {Person{u"Cäsar"_s, 20}, Person{u"Anton"_s, 5},
                                     Person{u"Dora"_s, 70}, Person{u"Berta"_s, 40}}) {
            QList<QStandardItem*> row;
            // Every row gets its name, its points, the same "-" note and an empty QVariant for
            // Rank, whose toString gives an empty display text.
            for (const QVariant& value :
                 {QVariant(person.name), QVariant(person.points), QVariant(u"-"_s), QVariant()}) {
                auto* item = new QStandardItem(value.toString());
                item->setData(value, kSortRole);
                row.append(item);
            }
            appendRow(row);
        }
    }
};

// The proxy belongs to parent; the sort test passes the header, and the remembered-column test
// passes nullptr and holds the proxy in a unique_ptr.
ColumnSortProxy* MakeProxy(QObject* parent) {
    return new ColumnSortProxy(
        {SortRule::Text, SortRule::NumberDescending, SortRule::ListOrder, SortRule::None},
        kSortRole, parent);
}

// Reads the Name column row by row in the model's own order, so a proxy passed in yields its
// sorted and filtered names.
QStringList Names(const QAbstractItemModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, Name).data().toString());
    return names;
}

// A step calls ToggleSortBy when toggle is set and SortBy otherwise.
struct Step {
    int column;
    bool toggle;
};

TEST(ColumnSortProxy, SortsEachColumnByItsRuleFixedOrToggling) {
    const QStringList byName{u"Anton"_s, u"Berta"_s, u"Cäsar"_s, u"Dora"_s};
    const QStringList byPoints{u"Dora"_s, u"Berta"_s, u"Cäsar"_s, u"Anton"_s};
    const QStringList source{u"Cäsar"_s, u"Anton"_s, u"Dora"_s, u"Berta"_s};
    const auto reversed = [](QStringList names) {
        std::reverse(names.begin(), names.end());
        return names;
    };
    // Worked case: toggling Points once flips its descending default to ascending, giving Anton 5,
    // Cäsar 20, Berta 40, Dora 70. A toggle on Points after one on Name still gives descending, so
    // a toggle starts from the column's own direction.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList expected;
        int arrowColumn; // -1: no arrow
        Qt::SortOrder arrowOrder;
    } cases[] = {
        {"names ascending", {{Name, false}}, byName, Name, Qt::AscendingOrder},
        {"points from the largest down", {{Points, false}}, byPoints, Points, Qt::DescendingOrder},
        {"a column outside the rules sorts by name",
         {{9, false}},
         byName,
         Name,
         Qt::AscendingOrder},
        {"an unsorted column keeps the order the rows have",
         {{Name, false}, {Rank, false}},
         byName,
         -1,
         Qt::AscendingOrder},
        {"the list order column gives the source's order",
         {{Name, false}, {Note, false}},
         source,
         Note,
         Qt::AscendingOrder},
        {"a toggle turns names round", {{Name, true}}, reversed(byName), Name, Qt::DescendingOrder},
        {"a second toggle turns them back",
         {{Name, true}, {Name, true}},
         byName,
         Name,
         Qt::AscendingOrder},
        {"a toggle on points puts the smallest first",
         {{Points, true}},
         reversed(byPoints),
         Points,
         Qt::AscendingOrder},
        {"another column toggles too",
         {{Name, true}, {Points, true}},
         byPoints,
         Points,
         Qt::DescendingOrder},
        {"the list order stays whichever way",
         {{Name, false}, {Note, true}},
         source,
         Note,
         Qt::DescendingOrder},
    };
    // Each case builds a fresh model, header and proxy, so no sort state carries over from the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        People people;
        QHeaderView header(Qt::Horizontal);
        // The header owns the proxy and deletes it when the header goes out of scope at the end of
        // the iteration.
        ColumnSortProxy* proxy = MakeProxy(&header);
        // The tester is attached before setSourceModel, so it also checks the reset that setting
        // the source causes and stops the test on any inconsistency.
        QAbstractItemModelTester tester(proxy,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy->setSourceModel(&people);
        header.setModel(proxy);
        for (const Step& step : c.steps) {
            if (step.toggle)
                proxy->ToggleSortBy(step.column);
            else
                proxy->SortBy(step.column);
        }
        // The arrow is put on the header only after all steps, so it shows the final sort state.
        proxy->ShowSortIndicator(&header);
        EXPECT_EQ(Names(*proxy), c.expected);
        EXPECT_EQ(header.sortIndicatorSection(), c.arrowColumn);
        // The order is checked only when an arrow is expected, because -1 means no section carries
        // one.
        if (c.arrowColumn >= 0)
            EXPECT_EQ(header.sortIndicatorOrder(), c.arrowOrder);
    }
}

// Shows only the rows with at least `minimum` points.
class PointsFilter : public ColumnSortProxy {
public:
    PointsFilter() : ColumnSortProxy({SortRule::Text, SortRule::NumberDescending}, kSortRole) {}
    void SetMinimum(int minimum) {
        minimum_ = minimum;
        // invalidateFilter makes AcceptsRow run again for every source row; without it a new
        // minimum would not change which rows show.
        invalidateFilter();
    }

protected:
    // The hook gets the source row's first-column index and reads Points' sort value from it. With
    // minimum 20, Anton's 5 fails and Cäsar's 20 passes because the test is >=.
    bool AcceptsRow(const QModelIndex& firstColumn) const override {
        return firstColumn.siblingAtColumn(Points).data(kSortRole).toInt() >= minimum_;
    }

private:
    // Zero admits every row of People, since all their points are positive.
    int minimum_ = 0;
};

TEST(ColumnSortProxy, TheFilterHookDecidesWhichRowsShow) {
    People people;
    PointsFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    filter.setSourceModel(&people);
    filter.SortBy(Name);
    EXPECT_EQ(Names(filter).size(), 4);
    filter.SetMinimum(20);
    // Anton is dropped and the other three keep name order, so filtering does not disturb the
    // sort.
    EXPECT_EQ(Names(filter), (QStringList{u"Berta"_s, u"Cäsar"_s, u"Dora"_s}));
    filter.SetMinimum(0);
    EXPECT_EQ(Names(filter).size(), 4);
}

TEST(ColumnSortProxy, ARememberedColumnIsStoredAsSoonAsTheSortChanges) {
    // The key's default is 0, but the store already holds 1, so RememberSortColumn must return the
    // stored column rather than the default.
    constexpr config::IntKey kKey{"SomeList", "SortColumn", 0};
    MemoryConfigStore store;
    store.WriteInt("SomeList", "SortColumn", 1);
    People people;
    const std::unique_ptr<ColumnSortProxy> proxy(MakeProxy(nullptr));
    proxy->setSourceModel(&people);
    EXPECT_EQ(proxy->RememberSortColumn(store, kKey), 1);
    // The fallback of -1 makes a missing write show up as -1 rather than as a real column.
    const auto stored = [&store] { return store.ReadInt("SomeList", "SortColumn", -1); };
    // SortBy and ToggleSortBy each write the new column straight away, with no separate save call.
    proxy->SortBy(Note);
    EXPECT_EQ(stored(), Note);
    proxy->ToggleSortBy(Name);
    EXPECT_EQ(stored(), Name);
    // A column the list does not have is stored as the one it sorts by.
    proxy->SortBy(9);
    EXPECT_EQ(stored(), Name);
}

} // namespace
} // namespace brixo

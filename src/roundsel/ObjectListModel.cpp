// The loaded object definitions as a table of name, value and description, with their icons.
#include "ObjectListModel.h"

#include "IndexedImage.h"
#include "Q7Def.h"
#include "StringTable.h"

namespace brixo {

// Presents a Q7DefList as a flat table with one row per definition and three columns: name, value
// and description. The constructor turns each definition's icon into a QIcon once and stores it in
// icons_ by row, so data() only looks the icon up. Because the list is held by reference and
// icons_ is built only once, the list must not change while the model lives. data() builds its
// text through Text(). It also gives the description as the name column's tooltip and provides
// sort keys through SortRole.
ObjectListModel::ObjectListModel(const Q7DefList& definitions, QObject* parent)
    : QAbstractTableModel(parent), definitions_(definitions) {
    icons_.reserve(static_cast<size_t>(definitions.Count()));
    for (int row = 0; row < definitions.Count(); ++row) {
        const Q7Def* def = definitions.At(row);
        icons_.push_back(def->Icon ? QIcon(ToPixmap(*def->Icon, KeyColour::Transparent)) : QIcon());
    }
}

int ObjectListModel::rowCount(const QModelIndex& parent) const {
    // A table has no children, so any valid parent gets zero rows; the same rule holds for columns
    // below.
    return parent.isValid() ? 0 : definitions_.Count();
}

int ObjectListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Column::Count);
}

QString ObjectListModel::Text(int row, Column column) const {
    const Q7Def* def = definitions_.At(row);
    switch (column) {
    case Column::Name:
        return FromLatin1Field(def->Core.Name);
    case Column::Value:
        return QString::number(def->Core.Value);
    case Column::Description:
        return def->Description ? QString::fromLatin1(*def->Description) : QString();
    // Count only sizes the table and has no text; it falls through to the empty result.
    case Column::Count:
        break;
    }
    return {};
}

QVariant ObjectListModel::data(const QModelIndex& index, int role) const {
    // This rejects indexes that are out of range or belong to another model before At(row)
    // dereferences a definition.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const auto column = static_cast<Column>(index.column());
    const Q7Def* def = definitions_.At(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Text(row, column);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Only the name cell carries the description as a tooltip; other cells get none.
        return column == Column::Name ? Text(row, Column::Description) : QVariant();
    case Qt::DecorationRole:
        if (column == Column::Name && !icons_[static_cast<size_t>(row)].isNull())
            return icons_[static_cast<size_t>(row)];
        return {};
    case Qt::TextAlignmentRole:
        if (column == Column::Value)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case IdRole:
        return def->Core.id;
    case CategoryRole:
        return def->Core.Category;
    case SortRole:
        // The value sorts as a number, so 9 comes before 10; other columns sort by their text,
        // where "10" would come first.
        if (column == Column::Value)
            return def->Core.Value;
        return Text(row, column);
    default:
        return {};
    }
}

QVariant ObjectListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (static_cast<Column>(section)) {
    case Column::Name:
        return Str(57447);
    case Column::Value:
        return Str(57494);
    case Column::Description:
        return Str(57357);
    case Column::Count:
        break;
    }
    return {};
}

} // namespace brixo

// The model of an id list of the round being edited.
#include "IdListModel.h"

#include "IdListRules.h"
#include "IndexedImage.h"
#include "ObjectId.h"
#include "Q7Def.h"
#include "StringTable.h"

using namespace Qt::StringLiterals;

namespace brixo {

IdListModel::IdListModel(const Q7DefList& definitions, QObject* parent)
    : QAbstractListModel(parent), definitions_(definitions) {}

void IdListModel::Attach(IdList* list) {
    list_ = list;
    // Another round may bring other definitions with the same ids: pictures are made anew.
    pictures_.clear();
    Refill();
}

void IdListModel::Refill() {
    beginResetModel();
    // Rows are the used slots of the attached list in slot order, so after an edit every row may
    // point to a different slot; with no list the model has zero rows.
    slots_ = list_ ? UsedSlots(*list_) : std::vector<int>{};
    endResetModel();
}

void IdListModel::CountChanged(int row) {
    // Out-of-range rows are ignored, so a -1 from RowOfSlot, passed on by the list box, does
    // nothing.
    if (row < 0 || row >= rowCount())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed);
}

int IdListModel::RowOfSlot(int slot) const {
    // Linear scan over the rows; the slots are unique, so the first match is the only one.
    for (size_t row = 0; row < slots_.size(); ++row)
        if (slots_[row] == slot)
            return static_cast<int>(row);
    return -1;
}

int IdListModel::SlotOfRow(int row) const {
    return row >= 0 && row < rowCount() ? slots_[static_cast<size_t>(row)] : -1;
}

void IdListModel::SetCountsShown(bool shown) {
    if (shown == countsShown_)
        return;
    countsShown_ = shown;
    // Every row's count text and tooltip change, so all rows are announced; with zero rows
    // index(rowCount() - 1) would be invalid, hence the check.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

int IdListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(slots_.size());
}

QVariant IdListModel::data(const QModelIndex& index, int role) const {
    // An index from another model or a stale row gives an empty value, as does a model with no
    // list attached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !list_)
        return {};
    const int slot = slots_[static_cast<size_t>(index.row())];
    const ObjectId id = list_->IdAt(slot);
    const int32_t count = list_->CountAt(slot);
    const Q7Def* definition = definitions_.GetDef(id);
    const QString name =
        definition ? FromLatin1Field(definition->Core.Name) : QString::fromLatin1(IdToText(id));
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case Qt::DecorationRole:
        return Picture(id);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        // For example "Name, 3x" with counts shown, else just the name.
        return countsShown_ ? u"%1, %2x"_s.arg(name).arg(count) : name;
    case SlotRole:
        return slot;
    case CountRole:
        return count;
    case IdRole:
        return QVariant::fromValue(static_cast<qulonglong>(static_cast<uint32_t>(id)));
    default:
        return {};
    }
}

// The cache also keeps null pixmaps, so an id without a definition or icon is looked up only once
// per attached list; it is mutable because data() is const.
QPixmap IdListModel::Picture(ObjectId id) const {
    if (auto cached = pictures_.constFind(id); cached != pictures_.constEnd())
        return *cached;
    const Q7Def* definition = definitions_.GetDef(id);
    QPixmap picture;
    if (definition && definition->Icon)
        picture = ToPixmap(*definition->Icon, KeyColour::Transparent);
    pictures_.insert(id, picture);
    return picture;
}

} // namespace brixo

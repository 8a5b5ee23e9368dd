// The check list "Dialoge zeigen".
#include "ShownDialogsModel.h"

#include "StringTable.h"

namespace brixo {
namespace {

// Copies the section, name and default into the key type that every row holds, so that the
// start-up dialogs and the confirmations share one Row layout and Store writes all of them the
// same way.
config::PatternIntKey AsPattern(const config::IntKey& key) {
    return {key.section, key.name, key.defaultValue};
}

// The confirmations in the order of the list, with the text that names each.
struct Confirmation {
    int textId;
    int messageId;
};
// Each pair is the text that labels the row and the message number whose "ShowDlgs" key holds its
// flag; the array order is the row order after the two start-up dialogs.
constexpr Confirmation kConfirmations[] = {{57482, 57406}, {57480, 57403}, {57483, 57407},
                                           {57481, 57404}, {57485, 57409}, {57487, 57421}};

} // namespace

ShownDialogsModel::ShownDialogsModel(const ConfigStore& config, QObject* parent)
    : QAbstractListModel(parent) {
    // Rows are appended in call order, which fixes the row numbers: 0 is the intro dialog, 1 the
    // splash, 2 to 7 the confirmations. Any nonzero file value counts as shown.
    const auto add = [&](int textId, config::PatternIntKey key) {
        const bool shown = config::ReadInt(config, key) != 0;
        rows_.append({textId, std::move(key), shown});
    };
    add(57486, AsPattern(config::showdlgs::kIntroDlg));
    add(57521, AsPattern(config::showdlgs::kSplashDlg));
    for (const Confirmation& confirmation : kConfirmations)
        add(confirmation.textId, config::showdlgs::ShowMessage(confirmation.messageId));
}

int ShownDialogsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ShownDialogsModel::data(const QModelIndex& index, int role) const {
    // Rejects rows out of range and indexes with a parent, so rows_[index.row()] below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Str(row.textId);
    case Qt::CheckStateRole:
        return row.shown ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ShownDialogsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only the check box can be edited; other roles report false and change nothing.
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Partially checked counts as not shown. The change stays in rows_ until Store; the settings
    // file is untouched here.
    rows_[index.row()].shown = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ShownDialogsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

void ShownDialogsModel::Store(ConfigStore& config) const {
    // Writes every row, changed or not.
    for (const Row& row : rows_)
        config::Write(config, row.key, row.shown ? 1 : 0);
}

} // namespace brixo

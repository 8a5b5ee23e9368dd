// The players of the roster as a table for the player list.
#include "PlayerTableModel.h"

#include "ImageList.h"
#include "PlayerRoster.h"
#include "RecordIo.h"
#include "StringTable.h"

namespace brixo {
namespace {

// The state image of a participant: state image 2, the second image of the strip.
constexpr int kTakesPartImage = 1;

// The column titles by column.
constexpr int kTitles[] = {57447, 57460, 57479, 57475, 57478, 57477, 57457, 57350};
// There is one title per column: adding a column to the enum without a title here stops the build.
static_assert(std::size(kTitles) == static_cast<size_t>(PlayerTableModel::Column::Count));

// Play time counts as numeric, so it is right-aligned and sorts by its seconds, not by its
// formatted text.
bool IsNumeric(PlayerTableModel::Column column) {
    using Column = PlayerTableModel::Column;
    return column != Column::Name && column != Column::Rank && column != Column::Comment;
}

// Returns the raw number behind a numeric column. The text columns and `Count` fall to the default
// and give 0.
int Number(const Q7PlayerInfo& info, PlayerTableModel::Column column) {
    using Column = PlayerTableModel::Column;
    switch (column) {
    case Column::Points:
        return info.Points;
    case Column::Rounds:
        return info.RoundsPlayed;
    case Column::Won:
        return info.RoundsWon;
    case Column::Lost:
        return info.RoundsLost;
    case Column::PlayTime:
        return info.TotalPlayTime;
    default:
        return 0;
    }
}

} // namespace

// The empty picture exists only when the strip has the participant picture. Otherwise both pixmaps
// stay null, and no row shows a decoration.
PlayerTableModel::PlayerTableModel(const PlayerRoster& roster, const ImageList& stateImages,
                                   QObject* parent)
    : QAbstractTableModel(parent), roster_(roster),
      takesPart_(stateImages.Pixmap(kTakesPartImage)) {
    // Rows without a state image keep the image's room, so that all names stand in one line.
    if (!takesPart_.isNull()) {
        noState_ = QPixmap(takesPart_.size());
        noState_.fill(Qt::transparent);
    }
}

// The table is flat: any valid parent has no children.
int PlayerTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : roster_.Count();
}

int PlayerTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Column::Count);
}

QVariant PlayerTableModel::data(const QModelIndex& index, int role) const {
    // This rejects indexes of other models and child indexes. The row is the roster index itself,
    // because this model never reorders; sorting is left to a proxy.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int rosterIndex = index.row();
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Text(rosterIndex, column);
    // Views that look through a sorting proxy read this to get back to the roster entry of a row.
    case RosterIndexRole:
        return rosterIndex;
    case SortRole:
        return SortValue(rosterIndex, column);
    case Qt::DecorationRole:
        // Only the name column carries the participation picture.
        return column == Column::Name ? StateImage(rosterIndex) : QVariant();
    case Qt::AccessibleDescriptionRole:
        // The state image says it to the eye; this says it to a screen reader.
        return column == Column::Name && roster_.Entry(rosterIndex).participating ? Str("D144.s1")
                                                                                  : QVariant();
    case Qt::TextAlignmentRole:
        return IsNumeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

// Only the horizontal header has titles. The range check keeps `section` inside `kTitles`.
QVariant PlayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return Str(kTitles[section]);
    return {};
}

// The roster has already been changed by the caller. The reset with nothing in between makes the
// views ask again for the row count and every value.
void PlayerTableModel::Reload() {
    beginResetModel();
    endResetModel();
}

// An index outside the roster is ignored. Otherwise the whole row from column 0 to the last column
// is reported, since any field of the record may have changed.
void PlayerTableModel::EntryChanged(int rosterIndex) {
    if (!roster_.IsValidIndex(rosterIndex))
        return;
    emit dataChanged(index(rosterIndex, 0), index(rosterIndex, columnCount() - 1));
}

// The record's text fields are Latin-1. The play time is formatted from seconds, for example 3725
// → "01:02:05".
QVariant PlayerTableModel::Text(int rosterIndex, Column column) const {
    const Q7PlayerInfo& info = roster_.Entry(rosterIndex).info;
    switch (column) {
    case Column::Name:
        return QString::fromLatin1(FieldText(info.Name));
    case Column::Rank:
        return QString::fromLatin1(FieldText(info.RankName));
    case Column::Comment:
        return QString::fromLatin1(FieldText(info.Comment));
    case Column::PlayTime:
        return FormatPlayTime(info.TotalPlayTime);
    default:
        return QString::number(Number(info, column));
    }
}

// The rank gives no sort value. Numbers are returned as ints, so 10 sorts after 9 rather than as
// the text "10" before "9".
QVariant PlayerTableModel::SortValue(int rosterIndex, Column column) const {
    if (column == Column::Rank)
        return {};
    if (IsNumeric(column))
        return Number(roster_.Entry(rosterIndex).info, column);
    return Text(rosterIndex, column);
}

// A null picture becomes an empty variant, so the view draws no decoration rather than an empty
// pixmap.
QVariant PlayerTableModel::StateImage(int rosterIndex) const {
    const QPixmap& image = roster_.Entry(rosterIndex).participating ? takesPart_ : noState_;
    return image.isNull() ? QVariant() : QVariant(image);
}

} // namespace brixo

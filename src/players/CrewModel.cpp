// The crew list model.
#include "CrewModel.h"

#include "ImageList.h"
#include "RecordIo.h"
#include "StringTable.h"

#include <QPainter>
#include <QPixmap>

namespace brixo {
namespace {

constexpr int kImageSize = 16;
constexpr int kTakesPartImage = 2; // the third state image: a ticked box
// Titles in Column order (Name, Experience, Rounds, Deaths). headerData indexes this by section up
// to Column::Count - 1, so its length must match.
constexpr int kColumnTitles[] = {57447, 57382, 57475, 57352};

} // namespace

// Only references are held: the crew vector and both image lists must outlive the model. Views see
// crew changes only through Rebuild or MemberChanged.
CrewModel::CrewModel(std::vector<CrewEntry>& crew, const ImageList& rankImages,
                     const ImageList& stateImages, QObject* parent)
    : QAbstractTableModel(parent), crew_(crew), rankImages_(rankImages), stateImages_(stateImages) {
}

int CrewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(crew_.size());
}

int CrewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Column::Count);
}

QVariant CrewModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indices and those with a parent before the row is used to index crew_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Q7ObjectInfo& member = crew_[static_cast<size_t>(index.row())].info;
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    // The display, accessible and sort roles share one value per column. The sort role gives
    // numbers instead of text, so a sort puts 9 and 10 in numeric order, where text would put "10"
    // before "9".
    case SortRole:
        switch (column) {
        case Column::Name:
            return QString::fromLatin1(FieldText(member.Name));
        case Column::Experience:
            return role == SortRole ? QVariant(member.Experience)
                                    : QVariant(QString::number(member.Experience));
        case Column::Rounds:
            return role == SortRole ? QVariant(member.Rounds)
                                    : QVariant(QString::number(member.Rounds));
        case Column::Deaths:
            return role == SortRole ? QVariant(member.Deaths)
                                    : QVariant(QString::number(member.Deaths));
        case Column::Count:
            break;
        }
        break;
    case Qt::DecorationRole:
        if (column == Column::Name)
            return Decoration(member);
        break;
    case Qt::CheckStateRole:
        if (column == Column::Name)
            return member.Participation != 0 ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::ToolTipRole:
        if (column == Column::Name)
            return QString::fromLatin1(FieldText(member.RankName));
        break;
    case CrewIndexRole:
        // The source row equals the crew index, so callers working through a sorting proxy read
        // this to reach the crew entry.
        return index.row();
    default:
        break;
    }
    return {};
}

QVariant CrewModel::Decoration(const Q7ObjectInfo& member) const {
    const bool takesPart = member.Participation != 0;
    // One cache key per rank and flag pair: rank 3 taking part gives 7, rank 3 not taking part
    // gives 6. The multiplication is done in qint64, so no int32 rank can overflow it.
    const qint64 key = qint64{member.Rank} * 2 + (takesPart ? 1 : 0);
    if (const auto found = decorations_.constFind(key); found != decorations_.constEnd())
        return *found;
    // The state image (or its empty place) left of the rank image, as a list view shows both.
    QPixmap both(2 * kImageSize, kImageSize);
    both.fill(Qt::transparent);
    QPainter painter(&both);
    if (takesPart)
        stateImages_.Draw(painter, kTakesPartImage, {0, 0});
    rankImages_.Draw(painter, member.Rank, {kImageSize, 0});
    // The painter must stop before the pixmap is copied into the cache and returned.
    painter.end();
    decorations_.insert(key, both);
    return both;
}

QVariant CrewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Section is range-checked before it indexes kColumnTitles.
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(Column::Count))
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return Str(kColumnTitles[section]);
    return {};
}

Qt::ItemFlags CrewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    // Only the name column carries the check state.
    if (index.column() == static_cast<int>(Column::Name))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool CrewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != static_cast<int>(Column::Name) ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Any value other than Qt::Checked, including a partial check, clears participation.
    crew_[static_cast<size_t>(index.row())].info.Participation =
        value.toInt() == Qt::Checked ? 1 : 0;
    // The whole row is announced changed, because the name column's decoration depends on the flag
    // too.
    MemberChanged(index.row());
    return true;
}

void CrewModel::Rebuild(const std::function<void()>& change) {
    // The reset starts before `change` runs, so views drop every index into the old rows before
    // members are added, removed or moved.
    beginResetModel();
    change();
    endResetModel();
}

void CrewModel::MemberChanged(int crewIndex) {
    // Out-of-range indices are ignored.
    if (crewIndex < 0 || crewIndex >= rowCount())
        return;
    emit dataChanged(index(crewIndex, 0), index(crewIndex, columnCount() - 1));
}

} // namespace brixo

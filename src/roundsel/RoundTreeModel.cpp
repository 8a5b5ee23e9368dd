// The tree of rounds and folders over the catalogue, with the texts, images and fonts it shows.
#include "RoundTreeModel.h"

#include "ImageList.h"
#include "PathUtil.h"
#include "RecordIo.h"
#include "RoundCatalogue.h"

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Rows 0 and 1 of the icon list are the folder images, so a folder's decoration switches between
// them by whether its index is in openFolders_.
constexpr int kClosedFolderImage = 0;
constexpr int kOpenFolderImage = 1;
// Internal id of a top-level item; a child's id is its folder's row + 1.
constexpr quintptr kTopLevel = 0;

} // namespace

// Both are held as references, so the catalogue and the icon list must outlive the model; data()
// reads them on every call.
RoundTreeModel::RoundTreeModel(const RoundCatalogue& catalogue, const ImageList& icons,
                               QObject* parent)
    : QAbstractItemModel(parent), catalogue_(catalogue), icons_(icons) {}

// Clear and Refill share ClearNodes so that Refill can empty and rebuild inside a single reset
// instead of nesting two.
void RoundTreeModel::Clear() {
    beginResetModel();
    ClearNodes();
    endResetModel();
}

void RoundTreeModel::ClearNodes() {
    top_.clear();
    children_.clear();
    openFolders_.clear();
}

// top_ and children_ grow together, one entry per top row, so children_[row] holds the rounds
// under top row `row`; a round outside any folder gets an empty list to keep them aligned. Folders
// come first in catalogue order, then the rounds without a folder in round order, each skipping
// deleted rounds, so a folder whose rounds are all deleted still shows, empty. openFolders_ starts
// empty, so every folder shows closed after a refill.
void RoundTreeModel::Refill() {
    beginResetModel();
    ClearNodes();
    for (int folder = 0; folder < catalogue_.FolderCount(); ++folder) {
        Node node{Kind::Folder, folder, {}};
        std::vector<Node> rounds;
        for (int round : catalogue_.Folders()[static_cast<size_t>(folder)].rounds)
            if (!catalogue_.Rounds()[static_cast<size_t>(round)].deleted)
                rounds.push_back({Kind::Round, round, {}});
        top_.push_back(std::move(node));
        children_.push_back(std::move(rounds));
    }
    for (int round = 0; round < catalogue_.RoundCount(); ++round) {
        const RoundEntry& entry = catalogue_.Rounds()[static_cast<size_t>(round)];
        if (entry.folderIndex < 0 && !entry.deleted) {
            top_.push_back({Kind::Round, round, {}});
            children_.emplace_back();
        }
    }
    endResetModel();
}

// Nothing is emitted when the folder already has the asked state; otherwise each top row showing
// that folder reports a change of its decoration only, so the view fetches the other folder image.
void RoundTreeModel::SetFolderOpen(int folderIndex, bool open) {
    if (open == openFolders_.contains(folderIndex))
        return;
    if (open)
        openFolders_.insert(folderIndex);
    else
        openFolders_.remove(folderIndex);
    for (size_t row = 0; row < top_.size(); ++row)
        if (top_[row].kind == Kind::Folder && top_[row].index == folderIndex) {
            const QModelIndex item = createIndex(static_cast<int>(row), 0, kTopLevel);
            emit dataChanged(item, item, {Qt::DecorationRole});
        }
}

// A child's internal id is its folder's row + 1 so that 0 stays free for top-level items: a round
// in row 2 under the folder at top row 3 gets id 4. hasIndex rejects rows beyond rowCount, and
// items under folders have no rows, so a parent reaching the last line is a top-level item.
QModelIndex RoundTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kTopLevel);
    return createIndex(row, column, static_cast<quintptr>(parent.row()) + 1);
}

// Undoes the id encoding: id 4 leads back to top row 3, column 0.
QModelIndex RoundTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kTopLevel)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kTopLevel);
}

int RoundTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(top_.size());
    // Only column-0 top-level items have children; rounds under folders report 0.
    if (parent.column() != 0 || parent.internalId() != kTopLevel)
        return 0;
    return static_cast<int>(children_[static_cast<size_t>(parent.row())].size());
}

int RoundTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

// The index must come from this model's current tree, since its row and id are used directly as
// positions in top_ and children_.
const RoundTreeModel::Node* RoundTreeModel::NodeOf(const QModelIndex& index) const {
    if (!index.isValid())
        return nullptr;
    if (index.internalId() == kTopLevel)
        return &top_[static_cast<size_t>(index.row())];
    return &children_[static_cast<size_t>(index.internalId() - 1)]
                     [static_cast<size_t>(index.row())];
}

Qt::ItemFlags RoundTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Rounds are marked as never having children, so the view draws no expander for them without
    // asking rowCount.
    if (NodeOf(index)->kind == Kind::Round)
        result |= Qt::ItemNeverHasChildren;
    return result;
}

// With extended info the title is followed by " (", the name from GetFilename, ", ", the maker and
// ")".
QString RoundTreeModel::RoundText(const RoundEntry& round) const {
    QString text = QString::fromLatin1(FieldText(round.scenario.Title));
    if (showExtendedInfo_)
        text += u" ("_s + QString::fromStdString(GetFilename(round.fileName)) + u", "_s +
                QString::fromLatin1(round.maker) + u')';
    return text;
}

// One part per line: the title, the file name, the maker, then each title stored in round.titles,
// so a search can match any of them.
QString RoundTreeModel::SearchText(const RoundEntry& round) const {
    QStringList parts{QString::fromLatin1(FieldText(round.scenario.Title)),
                      QString::fromStdString(GetFilename(round.fileName)),
                      QString::fromLatin1(round.maker)};
    for (const auto& [language, title] : round.titles)
        parts.append(QString::fromLatin1(title));
    return parts.join(u'\n');
}

QVariant RoundTreeModel::data(const QModelIndex& index, int role) const {
    const Node* node = NodeOf(index);
    if (!node)
        return {};
    const bool folder = node->kind == Kind::Folder;
    const RoundEntry* round = folder ? nullptr : catalogue_.Round(node->index);
    // A catalogue reloaded behind the tree's back shows nothing until the tree is refilled.
    if (folder ? !catalogue_.Folder(node->index) : !round)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return folder ? QString::fromLatin1(catalogue_.FolderTitle(node->index))
                      : RoundText(*round);
    case Qt::DecorationRole: {
        const int image =
            folder ? (openFolders_.contains(node->index) ? kOpenFolderImage : kClosedFolderImage)
                   : round->scenario.Icon;
        return icons_.Icon(image);
    }
    case Qt::FontRole:
        // An empty QVariant for rounds lets the view use its own font.
        return folder ? QVariant(folderFont_) : QVariant();
    case KindRole:
        return static_cast<int>(node->kind);
    case IndexRole:
        return node->index;
    case SearchTextRole:
        return folder ? QString() : SearchText(*round);
    default:
        return {};
    }
}

} // namespace brixo

// The round catalogue as a tree: folders at the root with their rounds below them, then the
// rounds outside folders. Deleted rounds are left out.
#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QSet>
#include <vector>

namespace brixo {

class ImageList;
class RoundCatalogue;
struct RoundEntry;

class RoundTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum class Kind { Folder, Round };
    enum Role {
        KindRole = Qt::UserRole, // Kind as int
        IndexRole,               // index in the catalogue's folder or round list
        SearchTextRole,          // what the search field looks at (rounds only)
    };

    // `icons` holds the closed folder (0), the open folder (1) and the round icons by number.
    RoundTreeModel(const RoundCatalogue& catalogue, const ImageList& icons, QObject* parent);

    // A round's text shows its file name and maker as well.
    void SetShowExtendedInfo(bool show) { showExtendedInfo_ = show; }
    // The font of the folder items (rounds take the view's font).
    void SetFolderFont(const QFont& font) { folderFont_ = font; }
    // Builds the tree anew from the catalogue.
    void Refill();
    // Empties the tree.
    void Clear();
    // A folder's item shows the open or the closed folder.
    void SetFolderOpen(int folderIndex, bool open);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node {
        Kind kind = Kind::Round;
        int index = -1;          // into the catalogue's folders or rounds
        std::vector<int> rounds; // a folder's rounds that are not deleted
    };
    void ClearNodes();
    // The node of a valid model index.
    const Node* NodeOf(const QModelIndex& index) const;
    QString RoundText(const RoundEntry& round) const;
    QString SearchText(const RoundEntry& round) const;

    const RoundCatalogue& catalogue_;
    const ImageList& icons_;
    std::vector<Node> top_;
    // The round nodes under folders, made once per refill: folders_[top row][child row].
    std::vector<std::vector<Node>> children_;
    QSet<int> openFolders_;
    QFont folderFont_;
    bool showExtendedInfo_ = false;
};

} // namespace brixo

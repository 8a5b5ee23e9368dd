// The players of the roster as a table for the player list: one row per roster entry, in roster
// order, with the roster index as the row's item data.
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>

namespace brixo {

class ImageList;
class PlayerRoster;

class PlayerTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Name, Rank, Points, Rounds, Won, Lost, PlayTime, Comment, Count };
    enum Role {
        SortRole = Qt::UserRole, // the text, the number, or nothing for the rank
        RosterIndexRole,         // the roster index of the row's player (an int)
    };

    // `stateImages` is the state image strip of the list (bitmap 110); both belong to the
    // caller and must outlive the model.
    PlayerTableModel(const PlayerRoster& roster, const ImageList& stateImages,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Shows the roster anew after entries were added, removed or reloaded.
    void Reload();
    // Shows the changed values of roster entry `rosterIndex` (its participation, its record).
    void EntryChanged(int rosterIndex);

private:
    QVariant Text(int rosterIndex, Column column) const;
    QVariant SortValue(int rosterIndex, Column column) const;
    QVariant StateImage(int rosterIndex) const;

    const PlayerRoster& roster_;
    QPixmap takesPart_; // state image 2 of the strip
    QPixmap noState_;   // as large as the state images, all transparent
};

} // namespace brixo

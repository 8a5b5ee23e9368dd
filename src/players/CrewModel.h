// The crew of one player as a list model: name, experience, rounds and deaths, the rank image
// and whether the crew member takes part.
#pragma once

#include "PlayerRoster.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <functional>
#include <vector>

namespace brixo {

class ImageList;

class CrewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Column { Name, Experience, Rounds, Deaths, Count };
    enum Role {
        SortRole = Qt::UserRole, // the value a column sorts by (text or number)
        CrewIndexRole,           // the crew index of a row
    };

    // `rankImages` are drawn by the crew members' ranks, `stateImages` hold the takes-part mark.
    CrewModel(std::vector<CrewEntry>& crew, const ImageList& rankImages,
              const ImageList& stateImages, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check state of the name column sets whether the crew member takes part.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Runs `change` on the crew list (adding, removing or renaming members) and shows the list
    // anew.
    void Rebuild(const std::function<void()>& change);
    // Shows the changed values of crew member `crewIndex`.
    void MemberChanged(int crewIndex);

private:
    QVariant Decoration(const Q7ObjectInfo& member) const;

    std::vector<CrewEntry>& crew_;
    const ImageList& rankImages_;
    const ImageList& stateImages_;
    // The drawn decorations by rank and takes-part flag: painted once, not at every repaint.
    mutable QHash<qint64, QPixmap> decorations_;
};

} // namespace brixo

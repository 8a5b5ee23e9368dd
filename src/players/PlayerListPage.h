// The player list page of the main window (dialog 144): every player of the roster with rank,
// points, rounds and play time, the participants of the next round marked, the selected
// player's portrait, and the commands new, delete, properties and participation.
#pragma once

#include "ImageList.h"
#include "ListPage.h"
#include "PlayerServices.h"
#include "TypeAheadSpace.h"

class QContextMenuEvent;
class QPushButton;
class QTableView;

namespace brixo {

class ColumnSortProxy;
class PlayerTableModel;
class PortraitView;

class PlayerListPage : public ListPage {
    Q_OBJECT

public:
    explicit PlayerListPage(PlayerServices services, QWidget* parent = nullptr);

    // Shows the roster anew after players changed, keeping the selected player selected.
    void Refill();
    // The roster index of the selected player, -1 for none.
    int SelectedIndex() const { return selected_; }
    // Selects the row of roster entry `rosterIndex` (-1 or an unknown index: no row).
    void SelectPlayer(int rosterIndex);
    int SortColumn() const;

    // The page's commands, as the buttons, the context menu and the keys give them.
    void NewPlayer();
    void DeleteSelected();
    void OpenProperties();
    void ToggleParticipation();

signals:
    // The properties sheet is to be opened on roster entry `rosterIndex`.
    void PropertiesRequested(int rosterIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildList();
    QPushButton* AddButton(int id);
    void SortBy(int column);
    void FitColumns();
    void OnSelectionChanged();
    void ShowSelection();
    // Names the player file `path` in the message `key` of the string table.
    void ReportFile(const char* key, const QString& path);

    PlayerServices services_;
    ImageList stateImages_;
    PlayerTableModel* model_ = nullptr;
    ColumnSortProxy* sorted_ = nullptr;
    QTableView* list_ = nullptr;
    PortraitView* portrait_ = nullptr;
    QPushButton* participate_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* properties_ = nullptr;
    TypeAheadSpace typeAhead_;
    int selected_ = -1;
};

} // namespace brixo

// Page 145 of the player properties ("Mannschaft"): the player's crew with its ranks, experience,
// rounds and deaths; taking part, dismissing and the crew member properties.
#pragma once

#include "ImageList.h"
#include "TabPage.h"
#include "TypeAheadSpace.h"

#include <vector>

class QAbstractButton;
class QMenu;
class QTreeView;

namespace brixo {

class ColumnSortProxy;
class CrewModel;
struct CrewEntry;
struct PlayerServices;

class CrewPage : public TabPage {
    Q_OBJECT

public:
    // Works on `crew` in place (the crew list of the player being edited): every command changes
    // it at once, so the page has nothing left to store.
    CrewPage(PlayerServices& services, std::vector<CrewEntry>& crew, QWidget* parent = nullptr);

    int DialogId() const override;

    QTreeView* List() const { return list_; }
    const CrewModel& Model() const { return *model_; }

    // The commands of the page's buttons, menu and keys.
    void ToggleParticipation();
    void DismissSelected();
    void OpenProperties();
    // Puts `crew` in place of the crew list being edited.
    void ReplaceCrew(const std::vector<CrewEntry>& crew);

protected:
    void Fill() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Crew indices of the selected rows, in the order the list shows them.
    std::vector<int> SelectedMembers() const;
    void SortBy(int column);
    void FitColumns();
    void UpdateButtons();
    void ShowContextMenu(const QPoint& position);

    PlayerServices& services_;
    std::vector<CrewEntry>& crew_;
    ImageList stateImages_;
    CrewModel* model_ = nullptr;
    ColumnSortProxy* proxy_ = nullptr;
    QTreeView* list_ = nullptr;
    QAbstractButton* toggle_ = nullptr;
    QAbstractButton* dismiss_ = nullptr;
    QAbstractButton* properties_ = nullptr;
    TypeAheadSpace typeAhead_;
};

} // namespace brixo

// The player properties sheet ("Spielereigenschaften"): the player page and the crew page of one
// player, with OK and Cancel. Cancel gives the player its crew back as it was before.
#pragma once

#include "ImageList.h"
#include "PlayerRoster.h"

#include <QDialog>
#include <vector>

namespace brixo {

class CrewPage;
class PlayerPage;
class SkinnedTabWidget;
struct PlayerServices;

class PlayerPropertiesSheet : public QDialog {
    Q_OBJECT

public:
    // Edits roster entry `rosterIndex`, which must exist while the sheet is open.
    PlayerPropertiesSheet(PlayerServices& services, int rosterIndex, QWidget* parent);

    PlayerPage& Player() const { return *playerPage_; }
    CrewPage& Crew() const { return *crewPage_; }
    SkinnedTabWidget& Tabs() const { return *tabs_; }

    // The values of the player page, for the roster to take back after OK.
    PlayerProperties Properties() const;
    PortraitChange Portrait() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PlayerEntry& entry_;
    std::vector<CrewEntry> crewBefore_;
    ImageList tabImages_;
    SkinnedTabWidget* tabs_ = nullptr;
    PlayerPage* playerPage_ = nullptr;
    CrewPage* crewPage_ = nullptr;
};

} // namespace brixo

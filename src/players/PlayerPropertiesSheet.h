// The player properties sheet ("Spielereigenschaften"): the player page and the crew page of one
// player, with OK and Cancel. OK checks and stores the pages; Cancel gives the player its crew
// back as it was before.
#pragma once

#include "ImageList.h"
#include "PlayerRoster.h"

#include <QDialog>
#include <QList>
#include <vector>

namespace brixo {

class CrewPage;
class PlayerPage;
class SkinnedTabWidget;
class TabPage;
struct PlayerServices;

class PlayerPropertiesSheet : public QDialog {
    Q_OBJECT

public:
    // Edits roster entry `rosterIndex`, which must exist while the sheet is open.
    PlayerPropertiesSheet(PlayerServices& services, int rosterIndex, QWidget* parent);

    PlayerPage& Player() const { return *playerPage_; }
    CrewPage& Crew() const { return *crewPage_; }
    SkinnedTabWidget& Tabs() const { return *tabs_; }

    // The values of the player page as stored on OK, for the roster to take back (before OK:
    // the player's values as the sheet found them).
    const PlayerProperties& Properties() const { return properties_; }
    const PortraitChange& Portrait() const;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddPage(TabPage* page, int image);

    PlayerServices& services_;
    PlayerEntry& entry_;
    PlayerProperties properties_;
    std::vector<CrewEntry> crewBefore_;
    ImageList tabImages_;
    SkinnedTabWidget* tabs_ = nullptr;
    QList<TabPage*> pages_;
    PlayerPage* playerPage_ = nullptr;
    CrewPage* crewPage_ = nullptr;
};

} // namespace brixo

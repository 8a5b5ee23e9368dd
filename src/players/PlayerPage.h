// Page 147 of the player properties ("Spieler"): name, colour, control and side of the player,
// the portrait to choose or remove, and the rank, statistics and comment to read.
#pragma once

#include "Dib.h"
#include "PlayerRoster.h"
#include "TabPage.h"

#include <vector>

class QButtonGroup;
class QGridLayout;
class QLabel;

namespace brixo {

class IconComboBox;
class Latin1LineEdit;
class PortraitView;
struct PlayerServices;

class PlayerPage : public TabPage {
    Q_OBJECT

public:
    // Edits `edited`, the name, colour, control and side of `player`; the player gives the rank
    // name, the statistics and the portrait, which are only read. Both must outlive the page.
    PlayerPage(PlayerServices& services, const PlayerEntry& player, PlayerProperties& edited,
               QWidget* parent = nullptr);

    int DialogId() const override;
    // Writes the name, colour, control and side into the edited values. A colour, control or
    // side that no picture or radio button shows stays as it was; the rank is never touched.
    void Store() override;

    // The portrait chosen or removed on the page; it takes effect when the player is saved.
    const PortraitChange& Portrait() const { return portraitChange_; }
    // The picture the portrait place shows (none: nothing).
    const Dib* ShownPortrait() const;

    // Puts the keyboard focus into the name, where the user starts.
    void FocusName();
    void ChoosePortrait();
    void RemovePortrait();

protected:
    void Fill() override;

private:
    void AddStatistics(QGridLayout* grid, int row);
    void ShowPortrait();

    PlayerServices& services_;
    const PlayerEntry& player_;
    PlayerProperties& edited_;
    Latin1LineEdit* name_ = nullptr;
    QLabel* rankName_ = nullptr;
    IconComboBox* colour_ = nullptr;
    IconComboBox* control_ = nullptr;
    QButtonGroup* sides_ = nullptr;
    std::vector<QLabel*> statistics_;
    PortraitView* portraitView_ = nullptr;
    PortraitChange portraitChange_;
    Dib preview_;
    const Dib* current_ = nullptr;
};

} // namespace brixo

// Page 147 of the player properties ("Spieler"): name, colour, control and side of the player,
// the portrait to choose or remove, and the rank, statistics and comment to read.
#pragma once

#include "Dib.h"
#include "PlayerRoster.h"

#include <QWidget>
#include <array>

class QGridLayout;
class QRadioButton;

namespace brixo {

class IconComboBox;
class Latin1LineEdit;
class PortraitView;
struct PlayerServices;

class PlayerPage : public QWidget {
    Q_OBJECT

public:
    // Shows the values of `player`; its portrait is only read, and must outlive the page.
    PlayerPage(PlayerServices& services, const PlayerEntry& player, QWidget* parent = nullptr);

    // The values as the user left them, for the roster to take back.
    PlayerProperties Properties() const;
    const PortraitChange& Portrait() const { return portraitChange_; }
    // The picture the portrait place shows (none: nothing).
    const Dib* ShownPortrait() const;

    // Puts the keyboard focus into the name, where the user starts.
    void FocusName();
    void ChoosePortrait();
    void RemovePortrait();

private:
    void AddStatistics(const Q7PlayerInfo& info, QGridLayout* grid, int row);
    void ShowPortrait();

    PlayerServices& services_;
    // The record's values at opening: the rank travels through the page unchanged, and a
    // colour, control or side that no picture or radio button shows stays as it was.
    PlayerProperties stored_;
    Latin1LineEdit* name_ = nullptr;
    IconComboBox* colour_ = nullptr;
    IconComboBox* control_ = nullptr;
    std::array<QRadioButton*, 4> sides_{};
    PortraitView* portraitView_ = nullptr;
    PortraitChange portraitChange_;
    Dib preview_;
    const Dib* current_ = nullptr;
};

} // namespace brixo

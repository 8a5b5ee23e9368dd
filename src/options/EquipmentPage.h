// The page "Ausrüstung": what each of the four player positions of a round starts with (crew,
// wealth, start position and six object lists), shown for one position at a time or edited for
// all four at once.
#pragma once

#include "OptionRows.h"
#include "OptionServices.h"
#include "PlaceholderPictures.h"
#include "TabPage.h"

#include <QList>
#include <array>
#include <memory>

namespace brixo {

class ClampingSpinBox;
class RadioChoice;

class EquipmentPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 129;
    // The choice of "Alle" beside the player positions 0..3.
    static constexpr int kAllPlayers = Q7Scenario::kPlayers;
    static constexpr int kListCount = 6;

    explicit EquipmentPage(const OptionServices& services, QWidget* parent = nullptr);
    ~EquipmentPage() override;

    int DialogId() const override { return kDialogId; }
    void Store() override;
    void ApplyUserMode(int userMode) override;

    // The player position shown (0..3), or kAllPlayers while all four are edited at once.
    int Current() const { return current_; }

protected:
    void Fill() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The numbers of one position that the page keeps until it stores.
    struct PlayerNumbers {
        int crew = 0;
        int wealth = 0;
        int startX = 0;
        int startY = 0;
    };
    // A number field and the number of each position it edits; only crew and wealth can be
    // given to all four positions at once.
    struct NumberField {
        ClampingSpinBox* field;
        int PlayerNumbers::*number;
        bool forAllPlayers;
    };

    void MakeNumberFields(QGridLayout* grid);
    void MakeLists(QGridLayout* grid);
    // Puts the numbers of `player` into the fields and the lists onto its section.
    void ShowPlayer(int player);
    // A click on "Spieler 1".."Spieler 4" (0..3) or "Alle".
    void ChoosePlayers(int choice);
    void Commit(const NumberField& field, int value);
    // Gives list `list` of the section shown to the same list of all four positions.
    void CopyListToAll(int list);

    OptionServices services_;
    PlaceholderPictures pictures_;
    std::unique_ptr<RadioChoice> players_;
    std::array<NumberField, 4> fields_{};
    // "Start X:" and "Start Y:" with their captions: professional mode only.
    QList<QWidget*> startControls_;
    std::array<ListRow, kListCount> lists_;
    std::array<PlayerNumbers, Q7Scenario::kPlayers> numbers_{};
    int current_ = 0;
    // The position whose section the lists edit; with "Alle" the one shown before.
    int shown_ = 0;
};

} // namespace brixo

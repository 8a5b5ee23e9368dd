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
    // The number fields, in the order of the page: crew, wealth, start x, start y.
    enum NumberField { kCrew, kWealth, kStartX, kStartY, kNumberFieldCount };

    explicit EquipmentPage(OptionServices& services, QWidget* parent = nullptr);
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
    void MakeNumberFields(QGridLayout* grid);
    void MakeLists(QGridLayout* grid);
    // Puts the numbers of `player` into the fields and the lists onto its section.
    void ShowPlayer(int player);
    // "Spieler 1".."Spieler 4" (0..3) or "Alle" was chosen.
    void ChoosePlayers(int choice);
    // The start fields take numbers only while one player is shown.
    void EnableStartFields();
    // Field `field` was committed with `value`: the number of the position shown, or of all
    // four while "Alle" is chosen (crew and wealth only).
    void Commit(int field, int value);
    // Gives list `list` of the section shown to the same list of all four positions.
    void CopyListToAll(int list);

    OptionServices& services_;
    PlaceholderPictures pictures_;
    std::unique_ptr<RadioChoice> players_;
    std::array<ClampingSpinBox*, kNumberFieldCount> fields_{};
    // "Start X:" and "Start Y:" with their captions: professional mode only.
    QList<QWidget*> startControls_;
    std::array<ListRow, kListCount> lists_;
    // The numbers of the fields for each position, kept until the page stores.
    std::array<std::array<int, kNumberFieldCount>, Q7Scenario::kPlayers> numbers_{};
    int current_ = 0;
};

} // namespace brixo

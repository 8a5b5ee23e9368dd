// The page "Spiel": how a round is played. Game mode, rules and realism switches, elimination,
// access and player limit, the round's icon and, for cooperative rounds, the goal, which the page
// turns into the goal fields of the round when it stores.
#pragma once

#include "OptionRows.h"
#include "OptionServices.h"
#include "PlaceholderPictures.h"
#include "TabPage.h"

#include <QList>
#include <array>
#include <memory>

class QCheckBox;
class QGridLayout;

namespace brixo {

class ClampingSpinBox;
class IconComboBox;
class RadioChoice;

class GameRulesPage : public TabPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = 130;
    // The on/off fields of the round that check boxes show.
    static constexpr int kFlagCount = 7;

    explicit GameRulesPage(OptionServices& services, QWidget* parent = nullptr);
    ~GameRulesPage() override;

    int DialogId() const override { return kDialogId; }
    void Store() override;
    void ApplyUserMode(int userMode) override;

    // Makes the goal controls usable (on) or not. An extended goal can be changed only in the
    // professional mode, so below it the goal stays locked while "Erweitert:" is chosen.
    void EnableGoals(bool on);
    // Shows the two goal lists with their captions and buttons when on and the user mode is
    // professional; hides them otherwise.
    void ShowGoalLists(bool on);

protected:
    void Fill() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeRulesColumn(QGridLayout* grid);
    void MakeGoalColumn(QGridLayout* grid);
    bool IsCooperative() const;
    bool IsExtendedGoal() const;
    // A cooperative round has a goal and shares points; a melee has neither.
    void ApplyMode(bool cooperative);

    OptionServices& services_;
    PlaceholderPictures pictures_;
    int userMode_;
    std::unique_ptr<RadioChoice> mode_;
    std::unique_ptr<RadioChoice> elimination_;
    std::unique_ptr<RadioChoice> goal_;
    // The check boxes of on/off fields, in the order of their table.
    std::array<QCheckBox*, kFlagCount> flagBoxes_{};
    // "Kooperativpunkte teilen": only cooperative rounds share points.
    QCheckBox* sharedPoints_ = nullptr;
    ClampingSpinBox* maxPlayer_ = nullptr;
    IconComboBox* icon_ = nullptr;
    ClampingSpinBox* settlementPoints_ = nullptr;
    // "Zugang:" with the player limit and the icon: from the advanced mode on.
    QList<QWidget*> accessControls_;
    ListRow createObjects_;
    ListRow clearObjects_;
};

} // namespace brixo

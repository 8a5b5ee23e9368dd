// The page "Spiel": how a round is played and, for cooperative rounds, its goal.
#include "GameRulesPage.h"

#include "ClampingSpinBox.h"
#include "ConfigKeys.h"
#include "ControlHints.h"
#include "GoalTranslation.h"
#include "IconComboBox.h"
#include "IdListBox.h"
#include "PageControls.h"
#include "Q7DefCore.h"
#include "Skin.h"
#include "StringTable.h"
#include "TransparentStatic.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kDialogId = GameRulesPage::kDialogId;

// The headings of the page ("D130.s<n>") with their placeholder and image of the large list.
struct Section {
    int label;
    int placeholderId;
    int image;
};
constexpr Section kModeSection{1, 1139, 4};
constexpr Section kRulesSection{2, 1147, 6};
constexpr Section kRealismSection{3, 1144, 7};
constexpr Section kAccessSection{4, 1151, 8};
constexpr Section kEliminationSection{5, 1127, 5};
constexpr Section kGoalSection{6, 1132, 2};

// The radio buttons of each choice; their order gives the values 0, 1, 2 ...
const QList<int> kModeButtons{1137, 1138, 1141};
const QList<int> kEliminationButtons{1124, 1125, 1126};
const QList<int> kGoalButtons{1131, 1129, 1130, 1133, 1368};

// The check boxes of the rules, realism and access sections and the fields they show.
enum FlagSection { kRulesFlag, kRealismFlag, kAccessFlag };
struct FlagField {
    int controlId;
    int32_t Q7Scenario::*field;
    FlagSection section;
};
constexpr int kSharedPointsBox = 1386;
constexpr std::array<FlagField, 7> kFlagFields{{
    {1148, &Q7Scenario::EnableRemoveFlag, kRulesFlag},
    {1150, &Q7Scenario::EnableSurrender, kRulesFlag},
    {kSharedPointsBox, &Q7Scenario::SharedCooperativePoints, kRulesFlag},
    {1142, &Q7Scenario::StructNeedMaterial, kRealismFlag},
    {1143, &Q7Scenario::StructNeedEnergy, kRealismFlag},
    {1145, &Q7Scenario::StructSnowIn, kRealismFlag},
    {1355, &Q7Scenario::RoundOptions, kAccessFlag},
}};
static_assert(kFlagFields.size() == GameRulesPage::kFlagCount);

constexpr int kCooperativeMode = 0;
// Why goal controls are off: the round is a melee; the goal is extended and the user mode below
// the professional one; "Erweitert:" needs the professional mode; the field belongs to the goal
// "Siedlungspunkte:".
constexpr const char* kOnlyCooperative = "X.OffOnlyCooperative";
constexpr const char* kExtendedGoalLocked = "X.OffExtendedGoal";
constexpr const char* kOnlyProfessional = "X.OffOnlyProfessional";
constexpr const char* kOnlySettlementGoal = "X.OffOnlySettlementGoal";
constexpr int kSettlementGoal = static_cast<int>(CooperativeGoalKind::SettlementPoints);
constexpr int kExtendedGoal = static_cast<int>(CooperativeGoalKind::Extended);
constexpr int kMaxPlayerField = 1360;
constexpr int kIconBox = 1384;
constexpr int kSettlementField = 1134;
constexpr int kNumberFieldMargin = 3;
constexpr int kMaxSettlementPoints = 30000;
// The round icons: bitmap 111, 43 pictures of 16 x 16.
constexpr int kIconBitmap = 111;
constexpr int kRoundIconSize = 16;

// The goal lists: what Add offers, the selection dialog's title and the lowest count.
const ListSetup kCreateObjectsSetup{category::kKnowledge, 57504, true, 1};
const ListSetup kClearObjectsSetup{category::kClearable, 57505, true, 0};

// A section of the page: its picture left of the heading, the controls below the heading.
QVBoxLayout* AddSection(QWidget* page, PlaceholderPictures& pictures, QGridLayout* grid,
                        const Section& section, int row, int column,
                        QList<QWidget*>* members = nullptr) {
    QWidget* picture = pictures.Add(page, section.placeholderId, section.image);
    TransparentStatic* heading = MakeStatic(page, 0, DialogLabel(kDialogId, section.label));
    grid->addWidget(picture, row, column, Qt::AlignTop);
    auto* body = new QVBoxLayout;
    body->addWidget(heading);
    grid->addLayout(body, row, column + 1);
    if (members != nullptr)
        members->append({picture, heading});
    return body;
}

} // namespace

GameRulesPage::GameRulesPage(OptionServices& services, QWidget* parent)
    : TabPage(parent), services_(services), pictures_(services.look.LargeImages()),
      userMode_(services.userMode) {
    setFont(services.look.MenuFont());
    // The controls are made in the order that Tab visits them: the rules column, then the goal.
    auto* rulesColumn = new QGridLayout;
    auto* goalColumn = new QGridLayout;
    MakeRulesColumn(rulesColumn);
    MakeGoalColumn(goalColumn);
    for (QGridLayout* column : {rulesColumn, goalColumn}) {
        column->setColumnStretch(1, 1);
        column->setRowStretch(column->rowCount(), 1);
    }
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(rulesColumn, 1);
    columns->addLayout(goalColumn, 2);
}

GameRulesPage::~GameRulesPage() = default;

void GameRulesPage::MakeRulesColumn(QGridLayout* grid) {
    QVBoxLayout* mode = AddSection(this, pictures_, grid, kModeSection, 0, 0);
    mode_ = std::make_unique<RadioChoice>(this, mode, kDialogId, kModeButtons);
    // The page follows the buttons' state, however it changed: by mouse, keyboard or assistive
    // technology.
    for (int value = 0; value < kModeButtons.size(); ++value)
        connect(mode_->Button(value), &QRadioButton::toggled, this, [this, value](bool on) {
            if (on)
                ApplyMode(value == kCooperativeMode);
        });

    const std::array<QVBoxLayout*, 3> sections{
        AddSection(this, pictures_, grid, kRulesSection, 1, 0),
        AddSection(this, pictures_, grid, kRealismSection, 2, 0),
        AddSection(this, pictures_, grid, kAccessSection, 3, 0, &accessControls_)};
    for (size_t i = 0; i < kFlagFields.size(); ++i) {
        QCheckBox* box = MakeCheckBox(this, kDialogId, kFlagFields[i].controlId);
        sections[kFlagFields[i].section]->addWidget(box);
        if (kFlagFields[i].section == kAccessFlag)
            accessControls_.append(box);
        if (kFlagFields[i].controlId == kSharedPointsBox)
            sharedPoints_ = box;
        flagBoxes_[i] = box;
    }
    QVBoxLayout* access = sections[kAccessFlag];

    maxPlayer_ = MakeNumberField(this, kMaxPlayerField, 1, Q7Scenario::kPlayers);
    maxPlayer_->SetTextMargins(kNumberFieldMargin);
    icon_ = new IconComboBox(this);
    icon_->setObjectName(QString::number(kIconBox));
    icon_->Fill(kIconBitmap, kRoundIconSize, kRoundIconSize);
    auto* limits = new QGridLayout;
    const auto addField = [&](int row, int id, QWidget* field) {
        TransparentStatic* caption = MakeCaption(this, DialogText(kDialogId, id), field);
        limits->addWidget(caption, row, 0);
        limits->addWidget(field, row, 1, Qt::AlignLeft);
        accessControls_.append({caption, field});
    };
    addField(0, kMaxPlayerField, maxPlayer_);
    addField(1, kIconBox, icon_);
    access->addLayout(limits);
}

void GameRulesPage::MakeGoalColumn(QGridLayout* grid) {
    QVBoxLayout* elimination = AddSection(this, pictures_, grid, kEliminationSection, 0, 0);
    elimination_ = std::make_unique<RadioChoice>(this, elimination, kDialogId, kEliminationButtons);

    QVBoxLayout* goal = AddSection(this, pictures_, grid, kGoalSection, 1, 0);
    goal_ = std::make_unique<RadioChoice>(this, goal, kDialogId, kGoalButtons);
    // The settlement value stands beside its button.
    settlementPoints_ =
        MakeNumberField(this, kSettlementField, kMinSettlementPoints, kMaxSettlementPoints);
    settlementPoints_->SetTextMargins(kNumberFieldMargin);
    QRadioButton* settlement = goal_->Button(kSettlementGoal);
    settlementPoints_->setAccessibleName(NameOfLabel(settlement->text()));
    auto* settlementRow = new QHBoxLayout;
    const int settlementPlace = goal->indexOf(settlement);
    goal->removeWidget(settlement);
    goal->insertLayout(settlementPlace, settlementRow);
    settlementRow->addWidget(settlement);
    settlementRow->addWidget(settlementPoints_);
    settlementRow->addStretch(1);
    for (int value = 0; value < kGoalButtons.size(); ++value)
        connect(goal_->Button(value), &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                EnableGoals(IsCooperative());
        });

    createObjects_ = MakeListRow(this, services_, kDialogId, 1365, 1400, kCreateObjectsSetup);
    clearObjects_ = MakeListRow(this, services_, kDialogId, 1366, 1401, kClearObjectsSetup);
    // The lists stand below the goal buttons, as wide as the section.
    PlaceListRow(grid, createObjects_, 2, 1);
    PlaceListRow(grid, clearObjects_, 4, 1);
}

bool GameRulesPage::IsCooperative() const {
    return mode_->Value(-1) == kCooperativeMode;
}

bool GameRulesPage::IsExtendedGoal() const {
    return goal_->Value(-1) == kExtendedGoal;
}

void GameRulesPage::Fill() {
    Q7Scenario& scenario = services_.scenario;
    mode_->Show(scenario.Mode);
    elimination_->Show(scenario.Elimination);
    for (size_t i = 0; i < kFlagFields.size(); ++i)
        flagBoxes_[i]->setChecked(scenario.*kFlagFields[i].field != 0);
    maxPlayer_->setValue(scenario.MaxPlayer);
    icon_->SetValue(scenario.Icon);
    goal_->Show(scenario.CooperativeGoal);
    settlementPoints_->setValue(scenario.ValueGain);
    createObjects_.list->Attach(&scenario.CreateObjects);
    clearObjects_.list->Attach(&scenario.ClearObjects);

    ApplyMode(scenario.Mode == kCooperativeMode);
    ShowGoalLists(IsExtendedGoal());
}

void GameRulesPage::ApplyUserMode(int userMode) {
    userMode_ = userMode;
    for (QWidget* control : accessControls_)
        control->setVisible(userMode >= config::general::kAdvancedMode);
    EnableGoals(IsCooperative());
    ShowGoalLists(IsCooperative() && IsExtendedGoal());
    update();
}

void GameRulesPage::EnableGoals(bool on) {
    ShowGoalLists(IsExtendedGoal() && IsCooperative());
    // Why the goal cannot be changed; empty when it can.
    QString locked;
    if (!on)
        locked = Str(kOnlyCooperative);
    else if (userMode_ < config::general::kProfessionalMode && IsExtendedGoal())
        locked = Str(kExtendedGoalLocked);
    for (int value = 0; value < kGoalButtons.size(); ++value)
        EnableUnless(goal_->Button(value), locked);
    if (locked.isEmpty() && userMode_ < config::general::kProfessionalMode)
        EnableUnless(goal_->Button(kExtendedGoal), Str(kOnlyProfessional));
    QString fieldOff = locked;
    if (fieldOff.isEmpty() && goal_->Value(-1) != kSettlementGoal)
        fieldOff = Str(kOnlySettlementGoal);
    EnableUnless(settlementPoints_, fieldOff);
}

void GameRulesPage::ShowGoalLists(bool on) {
    const bool shown = on && userMode_ >= config::general::kProfessionalMode;
    createObjects_.SetVisible(shown);
    clearObjects_.SetVisible(shown);
}

void GameRulesPage::ApplyMode(bool cooperative) {
    EnableGoals(cooperative);
    // Only cooperative rounds share points.
    EnableUnless(sharedPoints_, cooperative ? QString() : Str(kOnlyCooperative));
}

void GameRulesPage::Store() {
    Q7Scenario& scenario = services_.scenario;
    maxPlayer_->CommitTypedText();
    settlementPoints_->CommitTypedText();
    scenario.Mode = mode_->Value(scenario.Mode);
    scenario.Elimination = elimination_->Value(scenario.Elimination);
    for (size_t i = 0; i < kFlagFields.size(); ++i)
        scenario.*kFlagFields[i].field = flagBoxes_[i]->isChecked() ? 1 : 0;
    scenario.MaxPlayer = maxPlayer_->value();
    if (icon_->Value() >= 0)
        scenario.Icon = icon_->Value();
    TranslateGoal(scenario, {scenario.Mode, goal_->Value(-1), settlementPoints_->value()});
    // The goal may have rewritten the lists under the list boxes: they show them anew.
    createObjects_.list->Refill();
    clearObjects_.list->Refill();
}

void GameRulesPage::paintEvent(QPaintEvent* event) {
    TabPage::paintEvent(event);
    QPainter painter(this);
    pictures_.Paint(painter);
}

} // namespace brixo

// The page "Ausrüstung": the starting equipment of the four player positions.
#include "EquipmentPage.h"

#include "AskConfirmation.h"
#include "ClampingSpinBox.h"
#include "ConfigKeys.h"
#include "ControlHints.h"
#include "IdListBox.h"
#include "PageControls.h"
#include "Q7DefCore.h"
#include "Skin.h"
#include "StringTable.h"
#include "TransparentStatic.h"

#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kDialogId = EquipmentPage::kDialogId;
// "Sollen die aktuellen Werte wirklich für alle Spieler übernommen werden?"
constexpr int kAllPlayersQuestion = 57409;
// Why the start fields are off while "Alle" is chosen.
constexpr const char* kOnePlayerOnly = "X.OffOnePlayerOnly";
// -1 lets the engine choose the start position.
constexpr int kMinStart = -1;
constexpr int kMaxStart = 1000;

// "Spieler 1" to "Spieler 4", then "Alle".
const QList<int> kPlayerButtons{1090, 1091, 1092, 1093, 1094};

// The six lists of a player section: what Add offers, the selection dialog's title, whether
// counts are shown, and whether a beginner sees the list.
struct ListField {
    int listId;
    int buttonsId;
    IdList ScenarioPlayer::*field;
    ListSetup setup;
    bool forBeginners;
};
const std::array<ListField, EquipmentPage::kListCount> kListFields{{
    {1075, 1074, &ScenarioPlayer::Buildings, {category::kBuildings, 57373, true, 1}, true},
    {1104, 1103, &ScenarioPlayer::Vehicles, {category::kVehicles, 57378, true, 1}, true},
    {1088, 1087, &ScenarioPlayer::Material, {category::kMaterial, 57376, true, 1}, false},
    {1078, 1077, &ScenarioPlayer::Knowledge, {category::kKnowledge, 57374, false, 1}, false},
    {1081, 1080, &ScenarioPlayer::HomeBaseMaterial, {category::kHomeBase, 57375, true, 1}, false},
    {1101, 1100, &ScenarioPlayer::HomeBaseProduction, {category::kHomeBase, 57377, true, 1}, false},
}};

// The number fields in the order of EquipmentPage::NumberField: the range of the start
// positions (crew and wealth take theirs from the round), whether all four positions can take a
// number at once, and the picture beside the field (placeholder 0: none) from the large list.
struct NumberFieldSpec {
    int controlId;
    bool forAllPlayers;
    int placeholderId;
    int image;
};
constexpr std::array<NumberFieldSpec, EquipmentPage::kNumberFieldCount> kNumberFields{{
    {1083, true, 1084, 1},
    {1106, true, 1107, 2},
    {1096, false, 0, 0},
    {1098, false, 0, 0},
}};

// The range of a value's Std as the fields take it; a field whose maximum lies below its minimum
// takes the minimum only.
void SetRangeOf(ClampingSpinBox* field, const ScenarioValue& value) {
    field->setRange(value.Min, std::max(value.Min, value.Max));
}

} // namespace

EquipmentPage::EquipmentPage(OptionServices& services, QWidget* parent)
    : TabPage(parent), services_(services), pictures_(services.look.LargeImages()) {
    setFont(services.look.MenuFont());
    auto* grid = new QGridLayout(this);

    // Tab visits the choice of the player first, then the numbers and the lists it shows.
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(MakeStatic(this, 0, DialogLabel(kDialogId, 1)));
    players_ = std::make_unique<RadioChoice>(this, choiceRow, kDialogId, kPlayerButtons);
    choiceRow->addStretch(1);
    // The page follows the buttons' state, however it changed: by mouse, keyboard or assistive
    // technology.
    for (int choice = 0; choice < kPlayerButtons.size(); ++choice)
        connect(players_->Button(choice), &QRadioButton::toggled, this, [this, choice](bool on) {
            if (on)
                ChoosePlayers(choice);
        });
    grid->addLayout(choiceRow, 0, 0, 1, 2);

    MakeNumberFields(grid);
    MakeLists(grid);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
}

EquipmentPage::~EquipmentPage() = default;

void EquipmentPage::MakeNumberFields(QGridLayout* grid) {
    auto* row = new QHBoxLayout;
    for (int i = 0; i < kNumberFieldCount; ++i) {
        const NumberFieldSpec& spec = kNumberFields[static_cast<size_t>(i)];
        ClampingSpinBox* field = MakeNumberField(this, spec.controlId, kMinStart, kMaxStart);
        fields_[static_cast<size_t>(i)] = field;
        if (spec.placeholderId != 0)
            row->addWidget(pictures_.Add(this, spec.placeholderId, spec.image));
        TransparentStatic* caption =
            MakeCaption(this, DialogText(kDialogId, spec.controlId), field);
        row->addWidget(caption);
        row->addWidget(field);
        row->addSpacing(12);
        if (!spec.forAllPlayers)
            startControls_.append({caption, field});
        connect(field, &ClampingSpinBox::Committed, this,
                [this, i](int value) { Commit(i, value); });
    }
    row->addStretch(1);
    grid->addLayout(row, 1, 0, 1, 2);
}

void EquipmentPage::MakeLists(QGridLayout* grid) {
    for (int i = 0; i < kListCount; ++i) {
        const ListField& field = kListFields[static_cast<size_t>(i)];
        ListRow& row = lists_[static_cast<size_t>(i)];
        row = MakeListRow(this, services_, kDialogId, field.listId, field.buttonsId, field.setup);
        // Two lists side by side, each caption above its list.
        PlaceListRow(grid, row, 2 + 2 * (i / 2), i % 2);
        connect(row.list, &IdListBox::Changed, this, [this, i] {
            if (current_ == kAllPlayers)
                CopyListToAll(i);
        });
    }
}

void EquipmentPage::Fill() {
    const Q7Scenario& scenario = services_.scenario;
    const ScenarioPlayer& first = scenario.Players[0];
    SetRangeOf(fields_[kCrew], first.Brixos);
    SetRangeOf(fields_[kWealth], first.Wealth);
    for (size_t p = 0; p < numbers_.size(); ++p) {
        const ScenarioPlayer& player = scenario.Players[p];
        numbers_[p] = {player.Brixos.Std, player.Wealth.Std, player.Position[0],
                       player.Position[1]};
    }
    const auto& players = scenario.Players;
    const bool allEqual = PlayerEquipmentEqual(players[0], players[1]) &&
                          PlayerEquipmentEqual(players[1], players[2]) &&
                          PlayerEquipmentEqual(players[2], players[3]);
    current_ = allEqual ? kAllPlayers : 0;
    players_->Show(current_);
    ShowPlayer(0);
}

void EquipmentPage::ShowPlayer(int player) {
    for (size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setValue(numbers_[static_cast<size_t>(player)][i]);
    EnableStartFields();
    ScenarioPlayer& section = services_.scenario.Players[static_cast<size_t>(player)];
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i].list->Attach(&(section.*kListFields[i].field));
}

void EquipmentPage::ChoosePlayers(int choice) {
    if (choice == current_)
        return;
    if (choice != kAllPlayers) {
        current_ = choice;
        ShowPlayer(choice);
        return;
    }
    if (!AskConfirmation(services_.config, services_.questions, kAllPlayersQuestion, true, this)) {
        players_->Show(current_);
        return;
    }
    current_ = kAllPlayers;
    EnableStartFields();
    for (int i = 0; i < kNumberFieldCount; ++i) {
        ClampingSpinBox* field = fields_[static_cast<size_t>(i)];
        if (kNumberFields[static_cast<size_t>(i)].forAllPlayers) {
            field->CommitTypedText();
            Commit(i, field->value());
        }
    }
    for (int list = 0; list < kListCount; ++list)
        CopyListToAll(list);
}

void EquipmentPage::EnableStartFields() {
    // Start positions are edited one player at a time.
    const QString off = current_ == kAllPlayers ? Str(kOnePlayerOnly) : QString();
    for (size_t i = 0; i < fields_.size(); ++i)
        if (!kNumberFields[i].forAllPlayers)
            EnableUnless(fields_[i], off);
}

void EquipmentPage::Commit(int field, int value) {
    const auto index = static_cast<size_t>(field);
    if (current_ != kAllPlayers) {
        numbers_[static_cast<size_t>(current_)][index] = value;
        return;
    }
    if (!kNumberFields[index].forAllPlayers)
        return;
    for (auto& numbers : numbers_)
        numbers[index] = value;
}

void EquipmentPage::CopyListToAll(int list) {
    const IdList* shown = lists_[static_cast<size_t>(list)].list->List();
    if (shown == nullptr)
        return;
    const IdList copy = *shown;
    for (ScenarioPlayer& section : services_.scenario.Players)
        section.*kListFields[static_cast<size_t>(list)].field = copy;
}

void EquipmentPage::Store() {
    for (ClampingSpinBox* field : fields_)
        field->CommitTypedText();
    auto& players = services_.scenario.Players;
    for (size_t p = 0; p < players.size(); ++p) {
        players[p].Brixos.Std = numbers_[p][kCrew];
        players[p].Wealth.Std = numbers_[p][kWealth];
        players[p].Position = {numbers_[p][kStartX], numbers_[p][kStartY]};
    }
}

void EquipmentPage::ApplyUserMode(int userMode) {
    for (size_t i = 0; i < lists_.size(); ++i)
        lists_[i].SetVisible(kListFields[i].forBeginners ||
                             userMode >= config::general::kAdvancedMode);
    for (QWidget* control : startControls_)
        control->setVisible(userMode >= config::general::kProfessionalMode);
    update();
}

void EquipmentPage::paintEvent(QPaintEvent* event) {
    TabPage::paintEvent(event);
    QPainter painter(this);
    pictures_.Paint(painter);
}

} // namespace brixo

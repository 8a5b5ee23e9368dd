// The page "Landschaft": its controls bound to the Landscape values of the round, the dynamic
// and static map modes and the static map's loading and deleting.
#include "LandscapePage.h"

#include "AskConfirmation.h"
#include "ConfigKeys.h"
#include "ControlHints.h"
#include "MapPreview.h"
#include "PageControls.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StaticMap.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "UserQuestions.h"
#include "ValueBar.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The zoom bar's place in the table: it stays enabled for a static map.
constexpr size_t kZoomBar = 2;

// Messages of the static map: the hint before loading, the question before deleting and the
// reminder after it.
constexpr int kLoadHint = 57420;
constexpr int kDeleteQuestion = 57405;
constexpr int kStartPositionsHint = 57437;
constexpr int kBitmapFilter = 57385;
constexpr int kDynamicMapLabel = 57401;
constexpr int kStaticMapLabel = 57402;
// Why controls are off: a static map is not generated; the player choice needs the width that
// grows with the players.
constexpr const char* kOnlyDynamicMap = "X.OffOnlyDynamicMap";
constexpr const char* kOnlyPlayerWidth = "X.OffOnlyPlayerWidth";

} // namespace

LandscapePage::LandscapePage(const OptionServices& services, QWidget* parent)
    : TabPage(parent),
      services_(services), bars_{{{1192, &Q7Scenario::MapWidth, QColor(255, 0, 0), false, {}},
                                  {1169, &Q7Scenario::MapHeight, QColor(215, 0, 0), false, {}},
                                  {1194, &Q7Scenario::MapZoom, QColor(195, 0, 0), false, {}},
                                  {1164, &Q7Scenario::Amplitude, QColor(0, 215, 0), true, {}},
                                  {1176, &Q7Scenario::Phase, QColor(0, 195, 0), true, {}},
                                  {1174, &Q7Scenario::Period, QColor(0, 175, 0), true, {}},
                                  {1185, &Q7Scenario::Random, QColor(0, 155, 0), true, {}},
                                  {1190, &Q7Scenario::LiquidLevel, QColor(0, 0, 255), true, {}}}} {
    setObjectName(QStringLiteral("dlg131"));
    setFont(services.look.MenuFont());
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(MakeValueControls(), 1);
    layout->addSpacing(12);
    layout->addLayout(MakeMapControls(), 2);
}

LandscapePage::~LandscapePage() = default;

QLayout* LandscapePage::MakeValueControls() {
    auto* values = new QGridLayout;
    int gridRow = 0;
    for (BoundBar& bound : bars_) {
        bound.row = MakeBarRow(this, kDialogId, bound.controlId);
        bound.row.bar->SetColours(bound.colour, bound.colour);
        bound.row.bar->SetSpreadEnabled(bound.spread);
        connect(bound.row.bar, &ValueBar::Changed, this, [this, &bound] { ApplyBar(bound); });
        PlaceBarRow(values, bound.row, gridRow++);
    }
    topOpen_ = MakeCheckBox(this, kDialogId, 1173);
    bottomOpen_ = MakeCheckBox(this, kDialogId, 1172);
    playerExtend_ = MakeCheckBox(this, kDialogId, 1178);
    for (QCheckBox* box : {topOpen_, bottomOpen_, playerExtend_})
        values->addWidget(box, gridRow++, 0);
    values->setRowStretch(gridRow, 1);
    connect(topOpen_, &QCheckBox::toggled, this,
            [this] { ApplyCheckBox(topOpen_, &Q7Scenario::TopOpen); });
    connect(bottomOpen_, &QCheckBox::toggled, this,
            [this] { ApplyCheckBox(bottomOpen_, &Q7Scenario::BottomOpen); });
    connect(playerExtend_, &QCheckBox::toggled, this, [this] {
        EnablePlayerChoice();
        ApplyCheckBox(playerExtend_, &Q7Scenario::MapPlayerExtend);
    });
    return values;
}

QLayout* LandscapePage::MakeMapControls() {
    mapKind_ = MakeStatic(this, 1167, DialogText(kDialogId, 1167));
    preview_ = new MapPreview(services_, this);
    preview_->setObjectName(QStringLiteral("1166"));
    mapKind_->setBuddy(preview_);
    // Below the preview: the map's size, and a new draw of the values' random spreads.
    mapSize_ = MakeStatic(this, 0);
    mapSize_->setObjectName(u"MapSize"_s);
    connect(preview_, &MapPreview::Redrawn, this, &LandscapePage::ShowMapSize);
    newDraw_ = services_.look.MakeButton(this, 0, Str("X.NewDraw"));
    newDraw_->setObjectName(u"NewDraw"_s);
    newDraw_->setAutoDefault(false);
    connect(newDraw_, &QPushButton::clicked, preview_, &MapPreview::NewDraw);

    // The preview options and the player choice follow the controls' state, however it changed:
    // by mouse, keyboard or assistive technology.
    show_ = MakeGroup(this, kDialogId, 1);
    showFrame_ = MakeCheckBox(show_, kDialogId, 1188);
    showOres_ = MakeCheckBox(show_, kDialogId, 1187);
    show_->layout()->addWidget(showFrame_);
    show_->layout()->addWidget(showOres_);
    connect(showFrame_, &QCheckBox::toggled, this, [this](bool checked) {
        preview_->SetShowFrame(checked);
        preview_->Refresh();
    });
    connect(showOres_, &QCheckBox::toggled, this, [this](bool checked) {
        preview_->SetShowOres(checked);
        preview_->Refresh();
    });

    players_ = MakeGroup(this, kDialogId, 2);
    playerChoice_ =
        std::make_unique<RadioChoice>(players_, static_cast<QBoxLayout*>(players_->layout()),
                                      kDialogId, QList<int>{1179, 1180, 1181, 1182});
    for (int players = 1; players <= Q7Scenario::kPlayers; ++players)
        connect(playerChoice_->Button(players - 1), &QRadioButton::toggled, this,
                [this, players](bool checked) {
                    if (checked)
                        ChoosePlayers(players);
                });

    loadMap_ = services_.look.MakeButton(this, 1171, DialogText(kDialogId, 1171));
    deleteMap_ = services_.look.MakeButton(this, 1168, DialogText(kDialogId, 1168));
    for (QPushButton* button : {loadMap_, deleteMap_})
        button->setAutoDefault(false);
    connect(loadMap_, &QPushButton::clicked, this, &LandscapePage::ChooseStaticMap);
    connect(deleteMap_, &QPushButton::clicked, this, &LandscapePage::RemoveStaticMap);

    auto* options = new QHBoxLayout;
    options->addWidget(show_, 0, Qt::AlignTop);
    options->addWidget(players_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(loadMap_);
    buttons->addWidget(deleteMap_);
    buttons->addStretch(1);
    auto* mapLine = new QHBoxLayout;
    mapLine->addWidget(mapSize_);
    mapLine->addStretch(1);
    mapLine->addWidget(newDraw_);
    auto* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(mapKind_);
    mapColumn->addWidget(preview_, 1);
    mapColumn->addLayout(mapLine);
    mapColumn->addLayout(options);
    mapColumn->addLayout(buttons);
    return mapColumn;
}

void LandscapePage::Fill() {
    const Q7Scenario& scenario = services_.scenario;
    for (const BoundBar& bound : bars_)
        bound.row.bar->Load(scenario.*bound.field);
    preview_->Prepare();
    const RoundMap staticMap = ReadStaticMap(services_.workingCopy);
    const int players = std::clamp(services_.participantCount(), 1, Q7Scenario::kPlayers);
    playerChoice_->Show(players - 1);
    preview_->SetPlayers(players);
    topOpen_->setChecked(scenario.TopOpen != 0);
    bottomOpen_->setChecked(scenario.BottomOpen != 0);
    playerExtend_->setChecked(scenario.MapPlayerExtend != 0);
    showFrame_->setChecked(preview_->ShowsFrame());
    showOres_->setChecked(preview_->ShowsOres());
    ShowRoundMap(staticMap);
    // The preview's signals are blocked while the page is filled.
    ShowMapSize();
}

void LandscapePage::ShowMapSize() {
    mapSize_->setText(preview_->SizeText());
}

void LandscapePage::ShowRoundMap(const RoundMap& roundMap) {
    if (!roundMap.present) {
        EnterDynamicMode();
        return;
    }
    if (roundMap.map.verdict == MapVerdict::Accepted) {
        EnterStaticMode(roundMap.map.image);
        return;
    }
    // The round has a map that cannot be shown: it stays a static round, the preview says why,
    // and "Karte löschen" can remove the map.
    preview_->ShowUnshownStaticMap(RoundMapProblem(roundMap.map));
    EnableGenerator(false);
    deleteMap_->setEnabled(true);
    mapKind_->setText(Str(kStaticMapLabel));
}

void LandscapePage::ApplyUserMode(int userMode) {
    ApplyUserModeToBars(this, userMode);
    const bool advanced = userMode >= config::general::kAdvancedMode;
    showOres_->setVisible(advanced);
    players_->setVisible(advanced);
    playerExtend_->setVisible(advanced);
    bars_[kZoomBar].row.SetVisible(advanced);
    topOpen_->setVisible(advanced);
    bottomOpen_->setVisible(advanced);
    const bool professional = userMode >= config::general::kProfessionalMode;
    loadMap_->setVisible(professional);
    deleteMap_->setVisible(professional);
}

void LandscapePage::showEvent(QShowEvent* event) {
    TabPage::showEvent(event);
    preview_->Refresh();
}

void LandscapePage::ApplyBar(const BoundBar& bound) {
    ScenarioValue& value = services_.scenario.*bound.field;
    // Bars without spread edit the standard value only; the record's spread stays.
    if (bound.spread)
        bound.row.bar->Store(value);
    else
        value.Std = bound.row.bar->Value();
    preview_->Refresh();
}

void LandscapePage::ApplyCheckBox(const QCheckBox* box, int32_t Q7Scenario::*field) {
    services_.scenario.*field = box->isChecked() ? 1 : 0;
    preview_->Refresh();
}

void LandscapePage::EnterDynamicMode() {
    preview_->SetStaticMap({});
    EnableGenerator(true);
    deleteMap_->setEnabled(false);
    mapKind_->setText(Str(kDynamicMapLabel));
    preview_->Refresh();
}

void LandscapePage::EnterStaticMode(const QImage& map) {
    preview_->SetStaticMap(map);
    EnableGenerator(false);
    deleteMap_->setEnabled(true);
    mapKind_->setText(Str(kStaticMapLabel));
    preview_->Refresh();
}

void LandscapePage::EnableGenerator(bool enabled) {
    const QString reason = enabled ? QString() : Str(kOnlyDynamicMap);
    for (size_t i = 0; i < bars_.size(); ++i)
        if (i != kZoomBar)
            bars_[i].row.EnableUnless(reason);
    for (QWidget* control : QList<QWidget*>{playerExtend_, showOres_, newDraw_})
        EnableUnless(control, reason);
    EnablePlayerChoice();
}

void LandscapePage::EnablePlayerChoice() {
    const QString reason = playerExtend_->isChecked() ? QString() : Str(kOnlyPlayerWidth);
    for (int i = 0; i < Q7Scenario::kPlayers; ++i)
        EnableUnless(playerChoice_->Button(i), reason);
}

void LandscapePage::ChoosePlayers(int players) {
    preview_->SetPlayers(players);
    preview_->Refresh();
}

void LandscapePage::ChooseStaticMap() {
    AskConfirmation(services_.config, services_.questions, kLoadHint, false, this);
    const std::optional<QString> path =
        services_.questions.OpenFile(this, Str(kBitmapFilter), QString());
    if (!path)
        return;
    const StaticMapFile file = CheckStaticMapFile(*path);
    if (!file.Accepted()) {
        services_.questions.ShowMessage(this, file.refusal, MessageIcon::Exclamation);
        return;
    }
    QString error;
    if (!AddStaticMap(services_.workingCopy, file.bytes, error)) {
        ReportUnwritableCopy("X.StaticMapNotAdded", error);
        return;
    }
    emit WorkingCopyChanged();
    ShowRoundMap(ReadStaticMap(services_.workingCopy));
}

void LandscapePage::RemoveStaticMap() {
    if (!AskConfirmation(services_.config, services_.questions, kDeleteQuestion, true, this))
        return;
    QString error;
    if (!DeleteStaticMap(services_.workingCopy, error)) {
        ReportUnwritableCopy("X.StaticMapNotDeleted", error);
        return;
    }
    emit WorkingCopyChanged();
    AskConfirmation(services_.config, services_.questions, kStartPositionsHint, false, this);
    EnterDynamicMode();
}

void LandscapePage::ReportUnwritableCopy(const char* messageKey, const QString& error) {
    services_.questions.ShowMessage(
        this, FormatText(Str(messageKey), {QDir::toNativeSeparators(services_.workingCopy), error}),
        MessageIcon::Stop);
}

} // namespace brixo

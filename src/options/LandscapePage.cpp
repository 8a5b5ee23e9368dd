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
#include <QColor>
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

// The page's controls.
constexpr int kWidthBar = 1192;
constexpr int kHeightBar = 1169;
constexpr int kZoomBar = 1194;
constexpr int kAmplitudeBar = 1164;
constexpr int kPhaseBar = 1176;
constexpr int kPeriodBar = 1174;
constexpr int kRandomBar = 1185;
constexpr int kLiquidBar = 1190;
constexpr int kTopOpenBox = 1173;
constexpr int kBottomOpenBox = 1172;
constexpr int kPlayerExtendBox = 1178;
constexpr int kMapKindLabel = 1167;
constexpr int kPreview = 1166;
constexpr int kShowFrameBox = 1188;
constexpr int kShowOresBox = 1187;
constexpr int kShowGroup = 1;    // "Anzeigen:", the label "D131.s1"
constexpr int kPlayersGroup = 2; // "Vorschau für:", the label "D131.s2"
const QList<int> kPlayerButtons{1179, 1180, 1181, 1182};
constexpr int kLoadMapButton = 1171;
constexpr int kDeleteMapButton = 1168;

// The thumbs' colours: the map's size in reds, the shape of the surface in greens, the liquid in
// blue.
constexpr QRgb kWidthColour = qRgb(255, 0, 0);
constexpr QRgb kHeightColour = qRgb(215, 0, 0);
constexpr QRgb kZoomColour = qRgb(195, 0, 0);
constexpr QRgb kAmplitudeColour = qRgb(0, 215, 0);
constexpr QRgb kPhaseColour = qRgb(0, 195, 0);
constexpr QRgb kPeriodColour = qRgb(0, 175, 0);
constexpr QRgb kRandomColour = qRgb(0, 155, 0);
constexpr QRgb kLiquidColour = qRgb(0, 0, 255);

// A value bar of the page and the record field it edits: the thumb's colour, whether the bar
// edits the spread too (else the record's spread stays as it is), whether it shows from the
// advanced mode on only, and whether it counts for a static map too (else only the generator
// uses it, and a static map turns it off).
struct BarField {
    int controlId;
    ScenarioValue Q7Scenario::*field;
    QRgb colour;
    bool spread = false;
    bool advanced = false;
    bool staticMapToo = false;
};
constexpr std::array<BarField, LandscapePage::kBarCount> kBarFields{{
    {.controlId = kWidthBar, .field = &Q7Scenario::MapWidth, .colour = kWidthColour},
    {.controlId = kHeightBar, .field = &Q7Scenario::MapHeight, .colour = kHeightColour},
    {.controlId = kZoomBar,
     .field = &Q7Scenario::MapZoom,
     .colour = kZoomColour,
     .advanced = true,
     .staticMapToo = true},
    {.controlId = kAmplitudeBar,
     .field = &Q7Scenario::Amplitude,
     .colour = kAmplitudeColour,
     .spread = true},
    {.controlId = kPhaseBar, .field = &Q7Scenario::Phase, .colour = kPhaseColour, .spread = true},
    {.controlId = kPeriodBar,
     .field = &Q7Scenario::Period,
     .colour = kPeriodColour,
     .spread = true},
    {.controlId = kRandomBar,
     .field = &Q7Scenario::Random,
     .colour = kRandomColour,
     .spread = true},
    {.controlId = kLiquidBar,
     .field = &Q7Scenario::LiquidLevel,
     .colour = kLiquidColour,
     .spread = true},
}};

// The check boxes of the record's on/off fields, below the bars; all of them show from the
// advanced mode on.
struct BoxField {
    int controlId;
    int32_t Q7Scenario::*field;
};
constexpr std::array<BoxField, LandscapePage::kBoxCount> kBoxFields{{
    {kTopOpenBox, &Q7Scenario::TopOpen},
    {kBottomOpenBox, &Q7Scenario::BottomOpen},
    {kPlayerExtendBox, &Q7Scenario::MapPlayerExtend},
}};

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

LandscapePage::LandscapePage(OptionServices& services, QWidget* parent)
    : TabPage(parent), services_(services) {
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
    for (size_t i = 0; i < kBarFields.size(); ++i) {
        const BarField& field = kBarFields[i];
        BarRow& row = bars_[i];
        row = MakeBarRow(this, kDialogId, field.controlId);
        row.bar->SetColours(QColor(field.colour), QColor(field.colour));
        row.bar->SetSpreadEnabled(field.spread);
        connect(row.bar, &ValueBar::Edited, this, [this, i] { ApplyBar(i); });
        PlaceBarRow(values, row, gridRow++);
    }
    for (size_t i = 0; i < kBoxFields.size(); ++i) {
        QCheckBox* box = MakeCheckBox(this, kDialogId, kBoxFields[i].controlId);
        values->addWidget(box, gridRow++, 0);
        if (kBoxFields[i].controlId == kPlayerExtendBox) {
            playerExtend_ = box;
            connect(box, &QCheckBox::toggled, this, &LandscapePage::EnablePlayerChoice);
        }
        connect(box, &QCheckBox::toggled, this, [this, i] { ApplyCheckBox(i); });
        boxes_[i] = box;
    }
    values->setRowStretch(gridRow, 1);
    return values;
}

QLayout* LandscapePage::MakeMapControls() {
    mapKind_ = MakeStatic(this, kMapKindLabel, DialogText(kDialogId, kMapKindLabel));
    preview_ = new MapPreview(services_, this);
    preview_->setObjectName(QString::number(kPreview));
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
    show_ = MakeGroup(this, kDialogId, kShowGroup);
    showFrame_ = MakeCheckBox(show_, kDialogId, kShowFrameBox);
    showOres_ = MakeCheckBox(show_, kDialogId, kShowOresBox);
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

    players_ = MakeGroup(this, kDialogId, kPlayersGroup);
    playerChoice_ = std::make_unique<RadioChoice>(
        players_, static_cast<QBoxLayout*>(players_->layout()), kDialogId, kPlayerButtons);
    for (int players = 1; players <= Q7Scenario::kPlayers; ++players)
        connect(playerChoice_->Button(players - 1), &QRadioButton::toggled, this,
                [this, players](bool checked) {
                    if (checked)
                        ChoosePlayers(players);
                });

    loadMap_ =
        services_.look.MakeButton(this, kLoadMapButton, DialogText(kDialogId, kLoadMapButton));
    deleteMap_ =
        services_.look.MakeButton(this, kDeleteMapButton, DialogText(kDialogId, kDeleteMapButton));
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
    for (size_t i = 0; i < bars_.size(); ++i)
        bars_[i].bar->Load(scenario.*kBarFields[i].field);
    preview_->LoadMaterials();
    preview_->Prepare();
    const RoundMap staticMap = ReadStaticMap(services_.workingCopy);
    const int players = std::clamp(services_.participantCount(), 1, Q7Scenario::kPlayers);
    playerChoice_->Show(players - 1);
    preview_->SetPlayers(players);
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked(scenario.*kBoxFields[i].field != 0);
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
    for (size_t i = 0; i < bars_.size(); ++i)
        if (kBarFields[i].advanced)
            bars_[i].SetVisible(advanced);
    for (QCheckBox* box : boxes_)
        box->setVisible(advanced);
    showOres_->setVisible(advanced);
    players_->setVisible(advanced);
    const bool professional = userMode >= config::general::kProfessionalMode;
    loadMap_->setVisible(professional);
    deleteMap_->setVisible(professional);
}

void LandscapePage::showEvent(QShowEvent* event) {
    TabPage::showEvent(event);
    preview_->Refresh();
}

void LandscapePage::ApplyBar(size_t bar) {
    ScenarioValue& value = services_.scenario.*kBarFields[bar].field;
    // Bars without spread edit the standard value only; the record's spread stays.
    if (kBarFields[bar].spread)
        bars_[bar].bar->Store(value);
    else
        value.Std = bars_[bar].bar->Value();
    preview_->Refresh();
}

void LandscapePage::ApplyCheckBox(size_t box) {
    services_.scenario.*kBoxFields[box].field = boxes_[box]->isChecked() ? 1 : 0;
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
        if (!kBarFields[i].staticMapToo)
            bars_[i].EnableUnless(reason);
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

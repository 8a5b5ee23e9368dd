// The result of a finished round for up to four participants.
#include "EvaluationDialog.h"

#include "PlayerRoster.h"
#include "PortraitView.h"
#include "RecordIo.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "WindowBackground.h"

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kDialogId = 152;
// Fixed geometry: the dialog has no layout, and every place below is in dialog pixels.
constexpr QSize kDialogSize{600, 340};
constexpr QRect kTitlePlace{12, 10, 576, 20};
constexpr QRect kDurationPlace{12, 32, 576, 20};
constexpr int kSlotLeft = 12;
constexpr int kSlotStep = 146;
// Slot places are given for slot 0 without the left margin; InSlot adds both.
constexpr QRect kPortraitPlace{0, 60, 64, 64};
constexpr QRect kTextPlace{0, 130, 140, 136};
constexpr QRect kButtonPlace{0, 270, 130, 24};
constexpr QRect kOkPlace{255, 306, 90, 24};
// Names and rank names are cut to this many characters for display.
constexpr int kShownNameLength = 15;
// Text, portrait and button control of each slot.
constexpr std::array<std::array<int, 3>, EvaluationDialog::kSlots> kSlotControls{
    {{1112, 1111, 1110}, {1115, 1114, 1113}, {1118, 1117, 1116}, {1121, 1120, 1119}}};

QRect InSlot(const QRect& place, int slot) {
    // Slot 2's text place: x = 0 + 12 + 2 * 146 = 304, giving (304, 130, 140, 136).
    return place.translated(kSlotLeft + slot * kSlotStep, 0);
}

QString Shown(const std::string& latin1) {
    // Latin-1 has one byte per character, so cutting the bytes cuts the characters.
    return QString::fromLatin1(latin1.substr(0, kShownNameLength));
}

} // namespace

EvaluationDialog::EvaluationDialog(PlayerRoster& roster, const std::array<int, kSlots>& slotIndices,
                                   const Skin& look, PropertiesCommand openProperties,
                                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      roster_(roster), slotIndices_(slotIndices), openProperties_(std::move(openProperties)) {
    setObjectName(u"dlg152"_s);
    setWindowTitle(Str("D152.0"));
    setFixedSize(kDialogSize);
    new WindowBackground(this, &look.DialogBackground());

    auto* title = new TransparentStatic({}, this);
    title->setObjectName(u"1123"_s);
    title->setGeometry(kTitlePlace);
    auto* duration = new TransparentStatic({}, this);
    duration->setObjectName(u"1122"_s);
    duration->setGeometry(kDurationPlace);
    for (QLabel* label : {title, duration})
        label->setFont(look.MenuFont());

    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& [textId, portraitId, buttonId] = kSlotControls[static_cast<size_t>(slot)];
        auto* text = new TransparentStatic({}, this);
        text->setObjectName(QString::number(textId));
        text->setGeometry(InSlot(kTextPlace, slot));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setFont(look.MenuFont());
        auto* portrait = new PortraitView(this);
        portrait->setObjectName(QString::number(portraitId));
        portrait->setGeometry(InSlot(kPortraitPlace, slot));
        SkinnedButton* button = look.MakeButton(this, buttonId, DialogText(kDialogId, buttonId));
        button->setGeometry(InSlot(kButtonPlace, slot));
        button->setAutoDefault(false);
        // The slot is captured by value. The index is checked again when clicked, and the slot is
        // refilled afterwards, since the command may have changed the name or portrait.
        connect(button, &QPushButton::clicked, this, [this, slot] {
            const int index = slotIndices_[static_cast<size_t>(slot)];
            if (openProperties_ && roster_.IsValidIndex(index)) {
                openProperties_(index, this);
                FillSlot(slot);
            }
        });
        texts_[static_cast<size_t>(slot)] = text;
        portraits_[static_cast<size_t>(slot)] = portrait;
        buttons_[static_cast<size_t>(slot)] = button;
        // Slots without a valid player get a disabled button.
        button->setEnabled(roster_.IsValidIndex(slotIndices_[static_cast<size_t>(slot)]));
        FillSlot(slot);
    }

    // Title and duration come from slot 0's player alone; if that slot is empty, both stay blank
    // even when other slots hold players.
    if (roster_.IsValidIndex(slotIndices_[0])) {
        const Q7PlayerInfo& first = roster_.Entry(slotIndices_[0]).info;
        title->setText(
            FormatText(Str(57381), {QString::fromLatin1(FieldText(first.LastRoundTitle))}));
        duration->setText(FormatText(Str(57380), {FormatPlayTime(first.LastRoundDuration)}));
    }

    SkinnedButton* ok = look.MakeButton(this, 1, Str("D152.1"));
    ok->setGeometry(kOkPlace);
    ok->setDefault(true);
    // The OK button gets the focus, so Enter closes the dialog.
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void EvaluationDialog::FillSlot(int slot) {
    const size_t at = static_cast<size_t>(slot);
    const int index = slotIndices_[at];
    // A slot without a player shows the background only, not an empty portrait frame.
    portraits_[at]->setVisible(roster_.IsValidIndex(index));
    if (!roster_.IsValidIndex(index)) {
        texts_[at]->clear();
        portraits_[at]->Clear();
        // The empty-slot path also clears the text, the portrait image and the button description,
        // so a refill leaves nothing of a former player.
        buttons_[at]->setAccessibleDescription({});
        return;
    }
    const PlayerEntry& player = roster_.Entry(index);
    const Q7PlayerInfo& info = player.info;
    // Six values fill the slot text: rank name and player name (both cut), then the last round's
    // value, bonus, level and points.
    texts_[at]->setText(FormatText(
        Str(57379), {Shown(FieldText(info.RankName)), Shown(player.Name()),
                     QString::number(info.LastRoundValue), QString::number(info.LastRoundBonus),
                     QString::number(info.LastRoundLevel), QString::number(info.LastRoundPoints)}));
    portraits_[at]->SetPortrait(player.portrait);
    portraits_[at]->setAccessibleName(Shown(player.Name()));
    // Four buttons share one caption: the description tells whose properties each opens.
    buttons_[at]->setAccessibleDescription(Shown(player.Name()));
}

} // namespace brixo

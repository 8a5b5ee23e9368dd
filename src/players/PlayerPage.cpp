// The player page of the player properties.
#include "PlayerPage.h"

#include "IconComboBox.h"
#include "Latin1LineEdit.h"
#include "PageControls.h"
#include "PlayerServices.h"
#include "PortraitView.h"
#include "RecordIo.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "UserQuestions.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The dialog whose texts and numbered labels the page reads; DialogId returns it.
constexpr int kPageId = 147;
constexpr int kNameLength = 30;
constexpr int kColourBitmap = 109;
constexpr QSize kColourPicture{48, 36};
constexpr int kControlBitmap = 106;
constexpr QSize kControlPicture{80, 36};
constexpr int kBitmapFilter = 57385;
constexpr QSize kPortraitSize{96, 96};
// Four radio buttons, control ids 1305 to 1308, with group ids 0 to 3.
constexpr int kSides = 4;

// The spoken names of a strip's pictures: the texts of `keyPrefix` + "0", "1", ...
QStringList PictureNames(const char* keyPrefix, int count) {
    QStringList names;
    for (int picture = 0; picture < count; ++picture)
        names.append(NumberedText(keyPrefix, picture));
    return names;
}

// A label of the page's own ("D147.s<n>") beside `control`, which it names.
TransparentStatic* LabelFor(QWidget* parent, int label, QWidget* control) {
    auto* caption = MakeStatic(parent, 0, DialogLabel(kPageId, label));
    // The caption's mnemonic moves the focus to `control`.
    caption->setBuddy(control);
    // NameOfLabel strips the mnemonic and the closing colon, so "&Name:" is read out as "Name".
    control->setAccessibleName(NameOfLabel(caption->text()));
    return caption;
}

// The statistics below the side, by control number, each under the page's next label.
struct Statistic {
    int id;
    QString (*text)(const Q7PlayerInfo& info);
};
// The statistics use labels 6 onward, after labels 1 to 5 of name, rank, colour, control and side;
// the six entries take labels 6 to 11.
constexpr int kFirstStatisticLabel = 6;
constexpr int kCommentId = 1279;
// This order is also the order of statistics_, which Fill walks by the same index, so adding or
// moving an entry changes its row, its label and its text together.
constexpr Statistic kStatistics[] = {
    {1304, [](const Q7PlayerInfo& info) { return QString::number(info.Points); }},
    {1300, [](const Q7PlayerInfo& info) { return QString::number(info.RoundsPlayed); }},
    {1302, [](const Q7PlayerInfo& info) { return QString::number(info.RoundsWon); }},
    {1298, [](const Q7PlayerInfo& info) { return QString::number(info.RoundsLost); }},
    {1288, [](const Q7PlayerInfo& info) { return FormatPlayTime(info.TotalPlayTime); }},
    {kCommentId,
     [](const Q7PlayerInfo& info) { return QString::fromLatin1(FieldText(info.Comment)); }},
};

} // namespace

// Builds the widgets only; Fill puts the values in and Store takes them back. current_ starts at
// the entry's stored portrait.
PlayerPage::PlayerPage(PlayerServices& services, const PlayerEntry& player,
                       PlayerProperties& edited, QWidget* parent)
    : TabPage(parent), services_(services), player_(player), edited_(edited),
      current_(&player.portrait) {
    const Skin& look = services.look;
    setFont(look.MenuFont());

    auto* grid = new QGridLayout;
    name_ = new Latin1LineEdit(kNameLength, this);
    name_->setObjectName(u"1284"_s);
    grid->addWidget(LabelFor(this, 1, name_), 0, 0);
    grid->addWidget(name_, 0, 1);

    rankName_ = MakeStatic(this, 1296);
    grid->addWidget(LabelFor(this, 2, rankName_), 1, 0);
    grid->addWidget(rankName_, 1, 1);

    colour_ = new IconComboBox(this);
    colour_->setObjectName(u"1276"_s);
    colour_->Fill(kColourBitmap, kColourPicture.width(), kColourPicture.height());
    colour_->NamePictures(PictureNames("X.Color", colour_->Images().Count()));
    grid->addWidget(LabelFor(this, 3, colour_), 2, 0);
    grid->addWidget(colour_, 2, 1, Qt::AlignLeft);

    control_ = new IconComboBox(this);
    control_->setObjectName(u"1280"_s);
    control_->Fill(kControlBitmap, kControlPicture.width(), kControlPicture.height());
    control_->NamePictures(PictureNames("X.Control", control_->Images().Count()));
    grid->addWidget(LabelFor(this, 4, control_), 3, 0);
    grid->addWidget(control_, 3, 1, Qt::AlignLeft);

    // Side: four radio buttons from "links" to "rechts".
    auto* sideRow = new QHBoxLayout;
    sides_ = new QButtonGroup(this);
    sideRow->addWidget(MakeStatic(this, 1309, DialogText(kPageId, 1309)));
    // The side label's caption, stripped by NameOfLabel, is the base of each radio button's spoken
    // name.
    const QString sideName = NameOfLabel(DialogLabel(kPageId, 5));
    for (int side = 0; side < kSides; ++side) {
        const int id = 1305 + side;
        auto* radio = new QRadioButton(DialogText(kPageId, id), this);
        radio->setObjectName(QString::number(id));
        // Spoken as the side label plus 1 to 4, so each button can be told apart.
        radio->setAccessibleName(sideName + u' ' + QString::number(side + 1));
        // The group id is the side index that Fill compares with edited_.side and Store reads back
        // through checkedId.
        sides_->addButton(radio, side);
        sideRow->addWidget(radio);
    }
    sideRow->addWidget(MakeStatic(this, 1310, DialogText(kPageId, 1310)));
    sideRow->addStretch(1);
    auto* sideLabel = MakeStatic(this, 0, DialogLabel(kPageId, 5));
    // The side label's mnemonic moves the focus to the first radio button.
    sideLabel->setBuddy(sides_->button(0));
    grid->addWidget(sideLabel, 4, 0);
    grid->addLayout(sideRow, 4, 1);

    AddStatistics(grid, 5);
    grid->setColumnStretch(1, 1);

    portraitView_ = new PortraitView(this);
    portraitView_->setObjectName(u"1290"_s);
    portraitView_->setFixedSize(kPortraitSize);
    SkinnedButton* choose = look.MakeButton(this, 1291, DialogText(kPageId, 1291));
    SkinnedButton* remove = look.MakeButton(this, 1289, DialogText(kPageId, 1289));
    auto* portraitColumn = new QVBoxLayout;
    portraitColumn->addWidget(portraitView_, 0, Qt::AlignHCenter);
    for (SkinnedButton* button : {choose, remove}) {
        button->setMinimumSize(110, 24);
        // Not auto-default, so Enter on the page does not press choose or remove.
        button->setAutoDefault(false);
        portraitColumn->addWidget(button);
    }
    portraitColumn->addStretch(1);
    connect(choose, &QPushButton::clicked, this, &PlayerPage::ChoosePortrait);
    connect(remove, &QPushButton::clicked, this, &PlayerPage::RemovePortrait);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addSpacing(12);
    layout->addLayout(portraitColumn);
}

int PlayerPage::DialogId() const {
    return kPageId;
}

void PlayerPage::AddStatistics(QGridLayout* grid, int row) {
    // Labels count up from kFirstStatisticLabel while the rows go down from `row`; only the
    // comment wraps, and every value can be selected but not edited.
    int label = kFirstStatisticLabel;
    for (const Statistic& statistic : kStatistics) {
        auto* value = MakeStatic(this, statistic.id);
        value->setWordWrap(statistic.id == kCommentId);
        value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        grid->addWidget(LabelFor(this, label++, value), row, 0, Qt::AlignTop);
        grid->addWidget(value, row++, 1);
        statistics_.push_back(value);
    }
}

void PlayerPage::Fill() {
    // Name, colour, control and side come from edited_, the edit in progress; rank and statistics
    // come from the stored player record.
    const Q7PlayerInfo& info = player_.info;
    name_->setText(QString::fromLatin1(edited_.name));
    rankName_->setText(QString::fromLatin1(FieldText(info.RankName)));
    colour_->SetValue(edited_.color);
    control_->SetValue(edited_.control);
    // A side that no radio button shows leaves them all unchecked.
    sides_->setExclusive(false);
    for (QAbstractButton* radio : sides_->buttons())
        radio->setChecked(sides_->id(radio) == edited_.side);
    // Exclusive again, so a click by the user still checks exactly one side.
    sides_->setExclusive(true);
    for (size_t i = 0; i < statistics_.size(); ++i)
        statistics_[i]->setText(kStatistics[i].text(info));
    portraitView_->setAccessibleName(QString::fromLatin1(player_.Name()));
    ShowPortrait();
}

void PlayerPage::Store() {
    // -1: nothing chosen, the value stays.
    const auto chosenOr = [](int chosen, int stored) { return chosen >= 0 ? chosen : stored; };
    // The name is always taken over; colour, control and side only when something is chosen, so a
    // stored side of 7 with no button checked stays 7.
    edited_.name = name_->Latin1Text();
    edited_.color = chosenOr(colour_->Value(), edited_.color);
    edited_.control = chosenOr(control_->Value(), edited_.control);
    edited_.side = chosenOr(sides_->checkedId(), edited_.side);
}

void PlayerPage::FocusName() {
    name_->setFocus();
}

const Dib* PlayerPage::ShownPortrait() const {
    // The preview of a newly chosen file comes before the stored portrait; with neither, the view
    // is cleared.
    if (preview_.IsValid())
        return &preview_;
    if (current_ != nullptr && current_->IsValid())
        return current_;
    return nullptr;
}

void PlayerPage::ShowPortrait() {
    if (const Dib* portrait = ShownPortrait())
        portraitView_->SetPortrait(*portrait);
    else
        portraitView_->Clear();
}

void PlayerPage::ChoosePortrait() {
    // The dialog opens in the folder of the file chosen before, otherwise in the game path.
    const QString folder = portraitChange_.kind == PortraitChange::Kind::FromFile
                               ? QFileInfo(portraitChange_.path).absolutePath()
                               : services_.files.gamePath;
    const std::optional<QString> file =
        services_.questions.OpenFile(this, Str(kBitmapFilter), folder);
    // A cancelled dialog changes nothing.
    if (!file)
        return;
    // The change is recorded before loading, so even a file that does not load is what OK stores.
    portraitChange_ = PortraitChange::FromFile(*file);
    // A file that does not load leaves the preview empty; the file still goes into the player
    // file on OK.
    if (!preview_.LoadFile(*file))
        preview_.Clear();
    ShowPortrait();
}

void PlayerPage::RemovePortrait() {
    portraitChange_ = PortraitChange::Remove();
    preview_.Clear();
    // Dropping current_ hides the stored portrait for the rest of the edit; player_.portrait
    // itself is not touched here.
    current_ = nullptr;
    ShowPortrait();
}

} // namespace brixo

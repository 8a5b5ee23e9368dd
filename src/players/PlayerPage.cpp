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
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kPageId = 147;
constexpr int kNameLength = 30;
constexpr int kColourBitmap = 109;
constexpr QSize kColourPicture{48, 36};
constexpr int kControlBitmap = 106;
constexpr QSize kControlPicture{80, 36};
constexpr int kBitmapFilter = 57385;
constexpr QSize kPortraitSize{96, 96};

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
    caption->setBuddy(control);
    control->setAccessibleName(NameOfLabel(caption->text()));
    return caption;
}

} // namespace

PlayerPage::PlayerPage(PlayerServices& services, const PlayerEntry& player, QWidget* parent)
    : QWidget(parent), services_(services), stored_{{},
                                                    player.info.Rank,
                                                    player.info.Color,
                                                    player.info.Control,
                                                    player.info.Side},
      current_(&player.portrait) {
    setObjectName(u"dlg147"_s);
    const Skin& look = services.look;
    setFont(look.MenuFont());
    const Q7PlayerInfo& info = player.info;

    auto* grid = new QGridLayout;
    name_ = new Latin1LineEdit(kNameLength, this);
    name_->setObjectName(u"1284"_s);
    name_->setText(QString::fromLatin1(player.Name()));
    grid->addWidget(LabelFor(this, 1, name_), 0, 0);
    grid->addWidget(name_, 0, 1);

    auto* rankName = MakeStatic(this, 1296, QString::fromLatin1(FieldText(info.RankName)));
    grid->addWidget(LabelFor(this, 2, rankName), 1, 0);
    grid->addWidget(rankName, 1, 1);

    colour_ = new IconComboBox(this);
    colour_->setObjectName(u"1276"_s);
    colour_->Fill(kColourBitmap, kColourPicture.width(), kColourPicture.height(), false,
                  info.Color);
    colour_->NamePictures(PictureNames("X.Color", colour_->Images().Count()));
    grid->addWidget(LabelFor(this, 3, colour_), 2, 0);
    grid->addWidget(colour_, 2, 1, Qt::AlignLeft);

    control_ = new IconComboBox(this);
    control_->setObjectName(u"1280"_s);
    control_->Fill(kControlBitmap, kControlPicture.width(), kControlPicture.height(), false,
                   info.Control);
    control_->NamePictures(PictureNames("X.Control", control_->Images().Count()));
    grid->addWidget(LabelFor(this, 4, control_), 3, 0);
    grid->addWidget(control_, 3, 1, Qt::AlignLeft);

    // Side: four radio buttons from "links" to "rechts".
    auto* sideRow = new QHBoxLayout;
    auto* sideGroup = new QButtonGroup(this);
    sideRow->addWidget(MakeStatic(this, 1309, DialogText(kPageId, 1309)));
    const QString sideName = NameOfLabel(DialogLabel(kPageId, 5));
    for (int side = 0; side < static_cast<int>(sides_.size()); ++side) {
        const int id = 1305 + side;
        auto* radio = new QRadioButton(DialogText(kPageId, id), this);
        radio->setObjectName(QString::number(id));
        radio->setAccessibleName(sideName + u' ' + QString::number(side + 1));
        sideGroup->addButton(radio, side);
        sideRow->addWidget(radio);
        sides_[static_cast<size_t>(side)] = radio;
    }
    sideRow->addWidget(MakeStatic(this, 1310, DialogText(kPageId, 1310)));
    sideRow->addStretch(1);
    if (info.Side >= 0 && info.Side < static_cast<int>(sides_.size()))
        sides_[static_cast<size_t>(info.Side)]->setChecked(true);
    auto* sideLabel = MakeStatic(this, 0, DialogLabel(kPageId, 5));
    sideLabel->setBuddy(sides_[0]);
    grid->addWidget(sideLabel, 4, 0);
    grid->addLayout(sideRow, 4, 1);

    AddStatistics(info, grid, 5);
    grid->setColumnStretch(1, 1);

    portraitView_ = new PortraitView(this);
    portraitView_->setObjectName(u"1290"_s);
    portraitView_->setFixedSize(kPortraitSize);
    portraitView_->setAccessibleName(QString::fromLatin1(player.Name()));
    SkinnedButton* choose = look.MakeButton(this, 1291, DialogText(kPageId, 1291));
    SkinnedButton* remove = look.MakeButton(this, 1289, DialogText(kPageId, 1289));
    auto* portraitColumn = new QVBoxLayout;
    portraitColumn->addWidget(portraitView_, 0, Qt::AlignHCenter);
    for (SkinnedButton* button : {choose, remove}) {
        button->setMinimumSize(110, 24);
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
    ShowPortrait();
}

void PlayerPage::FocusName() {
    name_->setFocus();
}

void PlayerPage::AddStatistics(const Q7PlayerInfo& info, QGridLayout* grid, int row) {
    const std::pair<int, QString> values[] = {
        {1304, QString::number(info.Points)},
        {1300, QString::number(info.RoundsPlayed)},
        {1302, QString::number(info.RoundsWon)},
        {1298, QString::number(info.RoundsLost)},
        {1288, FormatPlayTime(info.TotalPlayTime)},
        {1279, QString::fromLatin1(FieldText(info.Comment))},
    };
    int label = 6;
    for (const auto& [id, text] : values) {
        auto* value = MakeStatic(this, id, text);
        value->setWordWrap(id == 1279);
        value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        grid->addWidget(LabelFor(this, label++, value), row, 0, Qt::AlignTop);
        grid->addWidget(value, row++, 1);
    }
}

PlayerProperties PlayerPage::Properties() const {
    // -1: nothing chosen, the record's value stays.
    const auto chosenOr = [](int chosen, int stored) { return chosen >= 0 ? chosen : stored; };
    return {name_->Latin1Text(), stored_.rank, chosenOr(colour_->Value(), stored_.color),
            chosenOr(control_->Value(), stored_.control),
            chosenOr(sides_[0]->group()->checkedId(), stored_.side)};
}

const Dib* PlayerPage::ShownPortrait() const {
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
    const QString folder = portraitChange_.kind == PortraitChange::Kind::FromFile
                               ? QFileInfo(portraitChange_.path).absolutePath()
                               : services_.files.gamePath;
    const std::optional<QString> file =
        services_.questions.OpenFile(this, Str(kBitmapFilter), folder);
    if (!file)
        return;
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
    current_ = nullptr;
    ShowPortrait();
}

} // namespace brixo

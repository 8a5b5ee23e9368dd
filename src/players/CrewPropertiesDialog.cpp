// The crew member properties dialog.
#include "CrewPropertiesDialog.h"

#include "CrewEditing.h"
#include "Latin1LineEdit.h"
#include "PageControls.h"
#include "PhysicalBar.h"
#include "Q7PlayerInfo.h"
#include "RecordIo.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "TransparentStatic.h"
#include "WindowBackground.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kDialogId = 126;
// The typed length limit. RenameCrewMember still cuts the result to the record's name capacity.
constexpr int kNameLength = 30;
constexpr int kBarMaximum = 100000;
// The breath bar alone uses this larger range; every other bar uses kBarMaximum.
constexpr int kBreathMaximum = 150000;

// One value bar: its control number, the value, its colour, and the ability without which it
// is drawn empty (none: always drawn).
struct ValueBarRow {
    // The dialog text id of the bar's label, also used as the bar's object name.
    int id;
    // The physical value shown, as a member pointer into Q7Physical.
    int32_t Q7Physical::*value;
    QColor colour;
    // Null when the bar never depends on an ability.
    int32_t Q7Physical::*ability = nullptr;
    int maximum = kBarMaximum;
};

// From red to blue in steps of 20.
const ValueBarRow kBars[] = {
    {1036, &Q7Physical::Energy, {255, 0, 35}},
    {1007, &Q7Physical::Breath, {235, 0, 55}, nullptr, kBreathMaximum},
    {1042, &Q7Physical::Walk, {215, 0, 75}},
    {1020, &Q7Physical::Jump, {195, 0, 95}},
    {1034, &Q7Physical::Scale, {175, 0, 115}, &Q7Physical::CanScale},
    {1018, &Q7Physical::Hangle, {155, 0, 135}, &Q7Physical::CanHangle},
    {1012, &Q7Physical::Dig, {135, 0, 155}, &Q7Physical::CanDig},
    {1038, &Q7Physical::Swim, {115, 0, 175}},
    {1040, &Q7Physical::Throw, {95, 0, 195}},
    {1026, &Q7Physical::Push, {75, 0, 215}},
    {1015, &Q7Physical::Fight, {55, 0, 235}},
    {1022, &Q7Physical::Magic, {35, 0, 255}},
};

// Ability check boxes in reading order, kAbilityColumns per row: entry 3 (CanScale) goes to row 1,
// column 0.
const std::pair<int, int32_t Q7Physical::*> kAbilities[] = {
    {1011, &Q7Physical::CanDig},    {1009, &Q7Physical::CanConstruct},
    {1010, &Q7Physical::CanChop},   {1033, &Q7Physical::CanScale},
    {1017, &Q7Physical::CanHangle}, {1014, &Q7Physical::CanSwimDig},
};
constexpr int kAbilityColumns = 3;

} // namespace

CrewPropertiesDialog::CrewPropertiesDialog(const Q7ObjectInfo& member, const Q7DefList& definitions,
                                           const RankNameList& crewRanks, const Skin& look,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(u"dlg126"_s);
    setWindowTitle(DialogText(kDialogId, 0));
    setFont(look.MenuFont());
    new WindowBackground(this, &look.DialogBackground());

    auto* grid = new QGridLayout(this);
    auto* rankImage = MakeStatic(this, 1029);
    // The rank image is picked from the small images by the rank number.
    rankImage->setPixmap(look.SmallImages().Pixmap(member.Rank));
    rankImage->setFixedSize(16, 16);
    const QString rankName = QString::fromLatin1(FieldText(member.RankName));
    rankImage->setAccessibleName(rankName);
    grid->addWidget(rankImage, 0, 0);
    grid->addWidget(MakeStatic(this, 1032, rankName), 0, 1);

    auto* nameLabel = MakeStatic(this, 0, DialogText(kDialogId, 1024));
    name_ = new Latin1LineEdit(kNameLength, this);
    name_->setObjectName(u"1024"_s);
    name_->setText(QString::fromLatin1(FieldText(member.Name)));
    // The buddy makes the label's mnemonic focus the name field; the field's accessible name comes
    // from the same label text.
    nameLabel->setBuddy(name_);
    name_->setAccessibleName(NameOfLabel(nameLabel->text()));
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(name_, 1, 1);

    grid->addWidget(MakeStatic(this, 1371, CrewTypeText(member, definitions)), 2, 0, 1, 2);
    grid->addWidget(MakeStatic(this, 1372, NextPromotionText(member, crewRanks)), 3, 0, 1, 2);
    // The bars take rows 4 to 15, one per entry of kBars. The abilities follow in row 16.
    AddBars(member, grid, 4);
    AddAbilities(member, grid, 4 + static_cast<int>(std::size(kBars)));

    auto* buttons = new QHBoxLayout;
    SkinnedButton* ok = look.MakeButton(this, 1, DialogText(kDialogId, 1));
    SkinnedButton* cancel = look.MakeButton(this, 2, DialogText(kDialogId, 2));
    ok->setDefault(true);
    for (SkinnedButton* button : {ok, cancel})
        button->setMinimumSize(90, 24);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // rowCount is read after every other row is added, so the buttons go below all of them.
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(360);
    // Focus and selection are set last, so typing at once replaces the whole name.
    name_->setFocus();
    name_->selectAll();
}

void CrewPropertiesDialog::AddBars(const Q7ObjectInfo& member, QGridLayout* grid, int firstRow) {
    int row = firstRow;
    for (const ValueBarRow& entry : kBars) {
        auto* label = MakeStatic(this, 0, DialogText(kDialogId, entry.id));
        auto* bar = new PhysicalBar(this);
        bar->setObjectName(QString::number(entry.id));
        bar->setAccessibleName(NameOfLabel(label->text()));
        bar->SetRange(0, entry.maximum);
        bar->SetColours(entry.colour, entry.colour);
        bar->SetValue(member.Physical.*entry.value);
        // Greyed when the bar has an ability and the member lacks it: Scale is greyed when
        // CanScale is 0, while Energy is never greyed.
        bar->SetGreyed(entry.ability != nullptr && member.Physical.*entry.ability == 0);
        // The values are shown, not edited here.
        bar->setEnabled(false);
        grid->addWidget(label, row, 0);
        grid->addWidget(bar, row, 1);
        ++row;
    }
}

void CrewPropertiesDialog::AddAbilities(const Q7ObjectInfo& member, QGridLayout* grid, int row) {
    auto* abilities = new QGridLayout;
    int at = 0;
    for (const auto& [id, ability] : kAbilities) {
        auto* box = new QCheckBox(DialogText(kDialogId, id), this);
        box->setObjectName(QString::number(id));
        box->setChecked(member.Physical.*ability != 0);
        // The check boxes only show the abilities.
        box->setEnabled(false);
        abilities->addWidget(box, at / kAbilityColumns, at % kAbilityColumns);
        ++at;
    }
    grid->addLayout(abilities, row, 0, 1, 2);
}

std::string CrewPropertiesDialog::TypedName() const {
    // Read after exec returns Accepted; the dialog itself never writes to the member.
    return name_->Latin1Text();
}

} // namespace brixo

// The player properties sheet.
#include "PlayerPropertiesSheet.h"

#include "ContextHelp.h"
#include "CrewPage.h"
#include "PlayerPage.h"
#include "PlayerServices.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "SkinnedTab.h"
#include "StringTable.h"
#include "WindowBackground.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kCaption = 57456;
constexpr int kTabImagesBitmap = 112;
constexpr int kTabImageWidth = 16;
constexpr int kPlayerTabImage = 7;
constexpr int kCrewTabImage = 9;

} // namespace

PlayerPropertiesSheet::PlayerPropertiesSheet(PlayerServices& services, int rosterIndex,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint),
      entry_(services.roster.Entry(rosterIndex)), crewBefore_(entry_.crew) {
    setObjectName(u"PlayerPropertiesSheet"_s);
    setWindowTitle(Str(kCaption));
    const Skin& look = services.look;
    new WindowBackground(this, &look.DialogBackground());
    tabImages_.AddMasked(kTabImagesBitmap, kTabImageWidth);

    tabs_ = new SkinnedTabWidget(&look.TabBackground(), this);
    tabs_->Tabs()->setFont(look.MenuFont());
    playerPage_ = new PlayerPage(services, entry_, tabs_);
    crewPage_ = new CrewPage(services, entry_.crew, tabs_);
    tabs_->addTab(playerPage_, tabImages_.Icon(kPlayerTabImage), DialogText(147, 0));
    tabs_->addTab(crewPage_, tabImages_.Icon(kCrewTabImage), DialogText(145, 0));
    tabs_->setCurrentIndex(0);

    // A property sheet without Apply: OK and Cancel.
    SkinnedButton* ok = look.MakeButton(this, 1, Str("D0.1"));
    SkinnedButton* cancel = look.MakeButton(this, 2, Str("D0.2"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (SkinnedButton* button : {ok, cancel}) {
        button->setMinimumSize(90, 24);
        buttons->addWidget(button);
    }
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    new ContextHelp(this, services.contextHelp);
    resize(560, 420);
}

PlayerProperties PlayerPropertiesSheet::Properties() const {
    return playerPage_->Properties();
}

PortraitChange PlayerPropertiesSheet::Portrait() const {
    return playerPage_->Portrait();
}

void PlayerPropertiesSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The sheet opens on the player page with the focus in the name.
    if (tabs_->currentWidget() == playerPage_)
        playerPage_->FocusName();
}

void PlayerPropertiesSheet::reject() {
    // Whatever the crew page changed is undone.
    crewPage_->ReplaceCrew(crewBefore_);
    QDialog::reject();
}

} // namespace brixo

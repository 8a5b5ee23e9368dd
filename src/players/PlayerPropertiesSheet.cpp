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
#include "UserQuestions.h"
#include "WindowBackground.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr int kCaption = 57456;
// The tab pictures are cut from one masked bitmap strip in pieces of this width. The two constants
// below are piece indexes into that strip.
constexpr int kTabImagesBitmap = 112;
constexpr int kTabImageWidth = 16;
constexpr int kPlayerTabImage = 7;
constexpr int kCrewTabImage = 9;

// The values the player page edits, as `player` has them.
PlayerProperties PropertiesOf(const PlayerEntry& player) {
    const Q7PlayerInfo& info = player.info;
    return {player.Name(), info.Rank, info.Color, info.Control, info.Side};
}

} // namespace

// `properties_` is a copy of the entry's values that the player page edits, so Cancel needs no
// undo for it. `crewBefore_` copies the crew, because the crew page edits `entry_.crew` itself.
PlayerPropertiesSheet::PlayerPropertiesSheet(PlayerServices& services, int rosterIndex,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowContextHelpButtonHint),
      services_(services), entry_(services.roster.Entry(rosterIndex)),
      properties_(PropertiesOf(entry_)), crewBefore_(entry_.crew) {
    setObjectName(u"PlayerPropertiesSheet"_s);
    setWindowTitle(Str(kCaption));
    const Skin& look = services.look;
    new WindowBackground(this, &look.DialogBackground());
    tabImages_.AddMasked(kTabImagesBitmap, kTabImageWidth);

    tabs_ = new SkinnedTabWidget(&look.TabBackground(), this);
    tabs_->Tabs()->setFont(look.MenuFont());
    // Both pages hold references into the sheet (`properties_`) and into the roster entry, so they
    // must not outlive either.
    playerPage_ = new PlayerPage(services, entry_, properties_, tabs_);
    crewPage_ = new CrewPage(services, entry_.crew, tabs_);
    AddPage(playerPage_, kPlayerTabImage);
    AddPage(crewPage_, kCrewTabImage);
    // Index 0 is the player page, which was added first; `showEvent` relies on this to put the
    // focus into the name.
    tabs_->setCurrentIndex(0);

    // A property sheet without Apply: OK and Cancel.
    SkinnedButton* ok = look.MakeButton(this, 1, Str("D0.1"));
    SkinnedButton* cancel = look.MakeButton(this, 2, Str("D0.2"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Both buttons get the same minimum size and sit right of the stretch, so they stay together
    // at the right edge.
    for (SkinnedButton* button : {ok, cancel}) {
        button->setMinimumSize(90, 24);
        buttons->addWidget(button);
    }
    // accept() and reject() are virtual: the buttons reach the sheet's own.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    new ContextHelp(this, services.contextHelp);
    resize(560, 420);
}

// The order matters. The page is named, then given its tab title from its dialog id, then appended
// to `pages_` so the OK check visits the pages in tab order. Only then is it loaded with the
// current user mode.
void PlayerPropertiesSheet::AddPage(TabPage* page, int image) {
    page->NameAfterDialog();
    tabs_->addTab(page, tabImages_.Icon(image), DialogText(page->DialogId(), 0));
    pages_.append(page);
    page->Load(services_.userMode);
}

const PortraitChange& PlayerPropertiesSheet::Portrait() const {
    return playerPage_->Portrait();
}

// The base class shows the window first; only then can the name take the focus.
void PlayerPropertiesSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The sheet opens on the player page with the focus in the name.
    if (tabs_->currentWidget() == playerPage_)
        playerPage_->FocusName();
}

// When a page fails its check, the sheet stays open and the dialog result is not set.
void PlayerPropertiesSheet::accept() {
    if (CheckAndStorePages(pages_, *tabs_, services_.questions))
        QDialog::accept();
}

// The crew page changed the roster entry's crew directly, so Cancel writes the copy taken on
// opening back into it.
void PlayerPropertiesSheet::reject() {
    // Whatever the crew page changed is undone.
    crewPage_->ReplaceCrew(crewBefore_);
    QDialog::reject();
}

} // namespace brixo

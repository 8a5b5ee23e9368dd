// The settings sheet "Optionen": six pages in tabs with OK and Cancel.
#include "OptionsSheet.h"

#include "ContextHelp.h"
#include "GamepadPage.h"
#include "GraphicsPage.h"
#include "ImageList.h"
#include "KeyboardPage.h"
#include "ModePage.h"
#include "OkCancelButtons.h"
#include "ProgramPage.h"
#include "Skin.h"
#include "SoundPage.h"
#include "StringTable.h"
#include "UserQuestions.h"
#include "WindowPlacement.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The tab icons: images of bitmap 112, in page order.
constexpr int kGraphicsIcon = 2, kSoundIcon = 5, kKeyboardIcon = 10, kGamepadIcon = 12,
              kProgramIcon = 6, kModeIcon = 11;
constexpr int kTabIconSize = 16;

const ImageList& TabIcons() {
    static const ImageList icons = [] {
        ImageList list;
        list.AddMasked(112, kTabIconSize);
        return list;
    }();
    return icons;
}

} // namespace

OptionsSheet::OptionsSheet(const SheetServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      services_(services), outcome_{services.userMode, services.menuMusic, services.menuSamples},
      tabs_(new QTabWidget(this)) {
    setObjectName(u"OptionsSheet"_s);
    setWindowTitle(Str(57451));
    setWindowIcon(ProgramIcon());
    setFont(services.look.MenuFont());
    tabs_->setUsesScrollButtons(false);

    AddPage(new GraphicsPage(services_, this), kGraphicsIcon);
    AddPage(new SoundPage(services_, outcome_, this), kSoundIcon);
    AddPage(new KeyboardPage(services_, this), kKeyboardIcon);
    AddPage(new GamepadPage(services_, this), kGamepadIcon);
    AddPage(new ProgramPage(services_, this), kProgramIcon);
    AddPage(new ModePage(services_, outcome_, this), kModeIcon);
    opened_.insert(pages_.first());
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            opened_.insert(pages_[index]);
    });

    // accept() is virtual: OK reaches the sheet's own, which checks and stores the pages.
    QDialogButtonBox* buttons = MakeOkCancelButtons(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // The caption's help button and Shift+F1 show the text of the control clicked; hovering a
    // control shows it as its tooltip.
    ShowHelpOnControls(this, services_.contextHelp);
}

void OptionsSheet::AddPage(TabPage* page, int icon) {
    page->NameAfterDialog();
    const int index = tabs_->addTab(page, TabIcons().Icon(icon), DialogText(page->DialogId(), 0));
    tabs_->setTabToolTip(index, QString(tabs_->tabText(index)).remove(u'&'));
    pages_.append(page);
    page->Load(services_.userMode);
}

TabPage* OptionsSheet::Page(int dialogId) const {
    for (TabPage* page : pages_)
        if (page->DialogId() == dialogId)
            return page;
    return nullptr;
}

void OptionsSheet::accept() {
    // Only the pages the user opened are checked and stored.
    QList<TabPage*> opened;
    for (TabPage* page : pages_)
        if (opened_.contains(page))
            opened.append(page);
    if (CheckAndStorePages(opened, *tabs_, services_.questions))
        QDialog::accept();
}

void OptionsSheet::keyPressEvent(QKeyEvent* event) {
    // F1 shows the help of the control that has the focus, as in the main window; Shift+F1 starts
    // the "What's This?" mode of the caption's help button, so that a click then shows the help
    // of the control clicked. The sheet does not use the main window's application-wide context
    // help: that would take F1 away from the keyboard page's key fields, which must be able to
    // assign it (they receive the keys first).
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::ShiftModifier) {
        QWhatsThis::enterWhatsThisMode();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        if (QWidget* control = focusWidget(); control && !control->whatsThis().isEmpty())
            QWhatsThis::showText(control->mapToGlobal(control->rect().center()),
                                 control->whatsThis(), control);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brixo

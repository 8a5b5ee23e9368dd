// The main window: three page states in a tab control with Back and Next between them.
#include "MainWindow.h"

#include "AboutBox.h"
#include "ContextHelp.h"
#include "EditedRoundWriter.h"
#include "FocusChain.h"
#include "FrontendApp.h"
#include "HelpViewer.h"
#include "LegacyPlayerImport.h"
#include "MenuMusicPlayer.h"
#include "MidiSequencer.h"
#include "OptionsSheet.h"
#include "OptionsView.h"
#include "PlayerListPage.h"
#include "PlayerPropertiesCommand.h"
#include "RoundSelectionPage.h"
#include "RoundStartCommand.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "SkinnedTab.h"
#include "StringTable.h"
#include "TabPage.h"
#include "UserQuestions.h"
#include "WaitCursor.h"
#include "WindowBackground.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedLayout>
#include <QUndoStack>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

constexpr QSize kInitialSize{720, 500};

} // namespace

MainWindow::MainWindow(FrontendApp& app, MidiSequencer* sequencer)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      app_(app) {
    setObjectName(u"dlg136"_s);
    setWindowIcon(ProgramIcon());
    background_.LoadResource(103);
    new WindowBackground(this, &background_);

    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    BuildMenu(menuBar);
    layout->setMenuBar(menuBar);

    tabs_ = new SkinnedTab(&app.Look().TabBackground(), this);
    tabs_->setObjectName(u"1201"_s);
    tabs_->setFont(app.Look().MenuFont());
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);
    // The display area of the tab control: the pages lie on the dialog background in a frame.
    auto* pageFrame = new QFrame(this);
    pageFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    new WindowBackground(pageFrame, &app.Look().DialogBackground());
    pageArea_ = new QStackedLayout(pageFrame);
    pageArea_->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pageFrame, 1);
    BuildButtons();
    connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::OnTabChanged);
    new ContextHelp(this, app.Services().contextHelp);

    // On a small screen (or a large scale factor) the window starts no larger than the screen.
    resize(screen() ? kInitialSize.boundedTo(screen()->availableGeometry().size()) : kInitialSize);
    CentreOnScreen(*this);
    music_ = new MenuMusicPlayer(app, sequencer ? *sequencer : MidiSequencer::Instance(), this);
    roundStart_ = std::make_unique<RoundStartCommand>(
        app, *music_, this,
        RoundStartCommand::WindowUpdates{[this] { PlayerPage().Refill(); },
                                         [this] { ShowReloadedCatalogue(); }});
    music_->Start();
    ShowPlayerSelection();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu(QMenuBar* menuBar) {
    menuBar->setFont(app_.Look().MenuFont());
    QMenu* options = menuBar->addMenu(Str("M156.0"));
    options->addAction(Str("M32775"), this, &MainWindow::OpenOptions)->setObjectName(u"32775"_s);
    options->addSeparator();
    options->addAction(Str("M32774"), this, &MainWindow::ImportLegacyPlayers)
        ->setObjectName(u"32774"_s);
    // Undo and redo of the round options; their actions come with the options view.
    editMenu_ = menuBar->addMenu(Str("X.EditMenu"));
    editMenu_->setObjectName(u"EditMenu"_s);
    QMenu* help = menuBar->addMenu(Str("M156.1"));
    QAction* contents =
        help->addAction(Str("M57667"), this, [this] { app_.Help().ShowContents(); });
    contents->setObjectName(u"57667"_s);
    help->addSeparator();
    help->addAction(Str("M57664"), this, &MainWindow::ShowAbout)->setObjectName(u"57664"_s);
}

void MainWindow::BuildButtons() {
    const Skin& look = app_.Look();
    back_ = look.MakeButton(this, 1196, Str("D136.1196"));
    next_ = look.MakeButton(this, 1197, Str("D136.1197"));
    save_ = look.MakeButton(this, 1199, Str("D136.1199"));
    start_ = look.MakeButton(this, 1200, Str("D136.1200"));
    record_ = new QCheckBox(Str("D136.1198"), this);
    record_->setObjectName(u"1198"_s);
    record_->setFont(look.MenuFont());
    // Enter never moves between the pages or ends the program: Back and Next are no default
    // buttons, and keyPressEvent gives Enter to none.
    back_->setAutoDefault(false);
    next_->setAutoDefault(false);
    save_->hide();
    start_->hide();
    start_->setEnabled(false);

    auto* row = new QHBoxLayout;
    row->addWidget(back_);
    row->addWidget(next_);
    row->addStretch(1);
    row->addWidget(record_);
    row->addWidget(save_);
    row->addWidget(start_);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addSpacing(8);
    column->addLayout(row);
    connect(back_, &QPushButton::clicked, this, &MainWindow::OnBack);
    connect(next_, &QPushButton::clicked, this, &MainWindow::OnNext);
    connect(start_, &QPushButton::clicked, this, &MainWindow::StartRound);
    connect(save_, &QPushButton::clicked, this, &MainWindow::SaveRound);
    // Back and Next have no mnemonics (Start and the record box have); Alt+Left and Alt+Right go
    // back and forth as in a browser. Back on the first page ends the program and is left to its
    // button.
    auto* forth = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(forth, &QShortcut::activated, this, [this] {
        if (next_->isVisible() && next_->isEnabled())
            next_->click();
    });
    auto* backwards = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(backwards, &QShortcut::activated, this, [this] {
        if (state_ != PageState::Players)
            back_->click();
    });
}

void MainWindow::AddPage(QWidget* page) {
    pageArea_->addWidget(page);
    page->hide();
}

PlayerListPage& MainWindow::PlayerPage() {
    if (!playerPage_) {
        playerPage_ = new PlayerListPage(app_.PlayerPages());
        AddPage(playerPage_);
        listPages_.append(playerPage_);
        connect(playerPage_, &PlayerListPage::PropertiesRequested, this, [this](int index) {
            PlayerServices services = app_.PlayerPages();
            RunPlayerProperties(services, index, this);
            playerPage_->Refill();
        });
    }
    return *playerPage_;
}

RoundSelectionPage& MainWindow::RoundPage() {
    if (!roundPage_) {
        roundPage_ = new RoundSelectionPage(app_.RoundPages());
        AddPage(roundPage_);
        listPages_.append(roundPage_);
        // Tab leads from the tree of rounds to what the user does with the chosen round: record
        // it or not, then start it.
        setTabOrder(roundPage_->focusProxy(), record_);
        setTabOrder(record_, start_);
        connect(roundPage_, &RoundSelectionPage::RoundSelected, this,
                &MainWindow::SetSelectedRound);
        // The pop-up menu of the tree does what Start and Next do.
        connect(roundPage_, &RoundSelectionPage::StartRequested, this, [this] {
            if (start_->isEnabled())
                start_->click();
        });
        connect(roundPage_, &RoundSelectionPage::OptionsRequested, this, [this] {
            if (next_->isEnabled())
                ShowRoundOptions();
        });
    }
    return *roundPage_;
}

OptionsView& MainWindow::Options() {
    if (!options_) {
        options_ = new OptionsView(app_.OptionPages());
        AddPage(options_);
        roundWriter_ = std::make_unique<EditedRoundWriter>(app_, *options_);
        connect(options_, &OptionsView::ModifiedChanged, this, &QWidget::setWindowModified);
        AddEditActions();
    }
    return *options_;
}

void MainWindow::AddEditActions() {
    QAction* undo = options_->History().createUndoAction(this, Str("X.UndoNothing"));
    undo->setObjectName(u"Undo"_s);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = options_->History().createRedoAction(this, Str("X.RedoNothing"));
    redo->setObjectName(u"Redo"_s);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addAction(undo);
    editMenu_->addAction(redo);
}

EditedRoundWriter& MainWindow::RoundWriter() {
    Options();
    return *roundWriter_;
}

QWidget* MainWindow::CurrentPage() const {
    if (state_ == PageState::RoundOptions && options_)
        return options_->CurrentPage();
    return currentPage_;
}

void MainWindow::ApplyState(PageState state, const QList<QPair<QString, int>>& tabs) {
    // The history belongs to one visit of the round options: undo never reaches a round left.
    if (options_ && state != PageState::RoundOptions)
        options_->History().clear();
    if (currentPage_)
        currentPage_->hide();
    currentPage_ = nullptr;
    const QSignalBlocker blocker(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    for (const auto& [text, pageNumber] : tabs) {
        const int position = tabs_->addTab(text);
        tabs_->setTabData(position, pageNumber);
    }
    state_ = state;
}

void MainWindow::ShowPage(QWidget* page) {
    pageArea_->setCurrentWidget(page);
    page->show();
    currentPage_ = page;
    // The keyboard starts in the page's list, so the arrow keys work at once.
    if (page->focusProxy())
        page->setFocus();
}

void MainWindow::SetCaption(const QString& title) {
    // The mark of an edited round takes the place of "[*]", as in every desktop editor.
    const bool editing = state_ == PageState::RoundOptions;
    setWindowTitle(Str(57344) + u" - "_s + title + (editing ? u"[*]"_s : QString()));
    setWindowModified(editing && options_ && options_->IsModified());
}

bool MainWindow::MayLeaveRoundOptions() {
    if (state_ != PageState::RoundOptions || !options_ || !options_->IsModified())
        return true;
    // The question lists what would be lost, as "Änderungen anzeigen" does.
    constexpr qsizetype kListedChanges = 12;
    QStringList changes = options_->Changes();
    if (changes.size() > kListedChanges) {
        changes.resize(kListedChanges);
        changes.append(u"…"_s);
    }
    QString question = FormatText(Str("X.RoundModified"), {roundTitle_});
    if (!changes.isEmpty())
        question += u"\n\n"_s + changes.join(u'\n');
    switch (app_.Questions().ShowMessage(this, question, MessageIcon::Question,
                                         MessageButtons::SaveDiscardCancel)) {
    case Answer::Save:
        return SaveRound();
    case Answer::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::reject() {
    if (MayLeaveRoundOptions())
        QDialog::reject();
}

void MainWindow::ShowPlayerSelection() {
    ApplyState(PageState::Players, {{Str(57454), 0}});
    ShowPage(&PlayerPage());
    back_->setText(Str(57459));
    next_->setText(Str(57392));
    next_->show();
    next_->setEnabled(true);
    save_->hide();
    start_->hide();
    SetCaption(Str(57455));
}

void MainWindow::ShowRoundSelection() {
    ApplyState(PageState::Rounds, {{Str(57475), 0}});
    ShowPage(&RoundPage());
    back_->setText(Str(57389));
    next_->setText(Str(57390));
    next_->show();
    save_->hide();
    start_->show();
    UpdateRoundButtons();
    SetCaption(Str(57476));
}

void MainWindow::ShowRoundOptions() {
    bool editable = false;
    {
        const WaitCursor wait;
        editable = app_.SelectRoundForEditing(selectedRound_);
    }
    if (!editable) {
        // Without its working copy the round cannot be edited: the round page stays.
        app_.Questions().ShowMessage(this, Str("D151.s2"), MessageIcon::Exclamation);
        return;
    }
    const WaitCursor wait;
    ApplyState(PageState::RoundOptions, OptionsView::Tabs(app_.UserMode()));
    back_->setText(Str(57391));
    next_->hide();
    save_->show();
    start_->show();
    SetCaption(Str(57474) + u" - "_s + roundTitle_);
    Options().LoadPages(app_.UserMode());
    ChainBehind(tabs_, options_);
    ShowPage(options_);
    ShowOptionTabs();
}

void MainWindow::ShowOptionTabs() {
    if (rememberedTab_ >= tabs_->count())
        rememberedTab_ = 0;
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(rememberedTab_);
    }
    OnTabChanged(rememberedTab_);
}

void MainWindow::SetSelectedRound(int index, bool optionsEditable, const QString& title) {
    selectedRound_ = index;
    optionsEditable_ = optionsEditable;
    roundTitle_ = title;
    if (state_ == PageState::Rounds)
        UpdateRoundButtons();
}

void MainWindow::UpdateRoundButtons() {
    const bool selected = selectedRound_ >= 0;
    next_->setEnabled(selected && optionsEditable_);
    start_->setEnabled(selected);
}

void MainWindow::OnBack() {
    switch (state_) {
    case PageState::Players:
        reject();
        break;
    case PageState::Rounds:
        ShowPlayerSelection();
        break;
    case PageState::RoundOptions:
        if (MayLeaveRoundOptions())
            ShowRoundSelection();
        break;
    }
}

void MainWindow::OnNext() {
    if (state_ == PageState::Players)
        ShowRoundSelection();
    else if (state_ == PageState::Rounds)
        ShowRoundOptions();
}

void MainWindow::OnTabChanged(int position) {
    if (state_ != PageState::RoundOptions || position < 0)
        return;
    Options().ShowPage(tabs_->tabData(position).toInt());
    rememberedTab_ = position;
    // The keyboard goes on in the page that was chosen, unless it is choosing among the tabs.
    if (QWidget* page = options_->CurrentPage(); page && !tabs_->hasFocus())
        FocusFirstControl(page);
}

void MainWindow::ImportLegacyPlayers() {
    brixo::ImportLegacyPlayers(app_, this, [this] {
        PlayerPage().SelectPlayer(-1);
        PlayerPage().Refill();
    });
}

void MainWindow::OpenOptions() {
    OptionsSheet sheet(app_.SettingsPages(), this);
    sheet.exec();
    const SheetOutcome& outcome = sheet.Outcome();
    // The menu music and the click follow the stored switches at once.
    music_->ApplySettings();
    if (outcome.userMode != app_.UserMode()) {
        app_.SetUserMode(outcome.userMode);
        ApplyUserMode();
    }
}

void MainWindow::ApplyUserMode() {
    for (ListPage* page : listPages_)
        page->ApplyUserMode(app_.UserMode());
    if (state_ != PageState::RoundOptions)
        return;
    // The option tabs follow the new mode at once ("Tiere" or "Umwelt", "Komponenten" or not),
    // and the pages show the controls of the new mode.
    ApplyState(PageState::RoundOptions, OptionsView::Tabs(app_.UserMode()));
    Options().ApplyUserMode(app_.UserMode());
    ShowPage(options_);
    ShowOptionTabs();
    update();
}

void MainWindow::ShowAbout() {
    AboutBox about(app_, this);
    about.exec();
}

void MainWindow::StartRound() {
    const bool fromOptions = state_ == PageState::RoundOptions;
    roundStart_->Run({fromOptions, selectedRound_, record_->isChecked()},
                     fromOptions ? &RoundWriter() : nullptr);
}

bool MainWindow::SaveRound() {
    const std::optional<QString> title = RoundWriter().SaveAsNewRound(this);
    if (!title)
        return false;
    // The round page shows the round just saved when it is shown next.
    RoundPage().PreferRound(QString::fromStdString(app_.RoundBeingEdited().round.fileName));
    roundTitle_ = *title;
    SetCaption(Str(57474) + u" - "_s + roundTitle_);
    return true;
}

void MainWindow::ShowReloadedCatalogue() {
    // The catalogue's indices are new: the round page shows the new tree at once (a hidden page
    // refills itself when it is shown next).
    if (state_ == PageState::Rounds)
        RoundPage().Refill();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took (an edit field, a list) is not passed to the dialog, which
    // would press its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brixo

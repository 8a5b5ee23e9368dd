// The round options: the seven pages in one view.
#include "OptionsView.h"

#include "AnimalsPage.h"
#include "ConfigKeys.h"
#include "ContextHelp.h"
#include "ControlHints.h"
#include "DisastersPage.h"
#include "EquipmentPage.h"
#include "FilesPage.h"
#include "GameRulesPage.h"
#include "IdListBox.h"
#include "LandscapePage.h"
#include "RecordChanges.h"
#include "Skin.h"
#include "SkinnedButton.h"
#include "StringTable.h"
#include "UntouchedValues.h"
#include "UserQuestions.h"
#include "ValueBar.h"
#include "WeatherPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// Makes a page of type `Page` in `view`. A page that adds or removes files of the working copy
// at once tells `workingCopyChanged`.
template <typename Page>
TabPage* MakePage(OptionServices& services, QWidget* view,
                  const std::function<void()>& workingCopyChanged) {
    auto* page = new Page(services, view);
    if constexpr (requires { &Page::WorkingCopyChanged; })
        QObject::connect(page, &Page::WorkingCopyChanged, view, workingCopyChanged);
    return page;
}

// A page of the round options.
struct PageKind {
    int dialogId;          // names the page: the tabs carry it as their data
    int tab;               // the place of the page's tab, from the left
    int title;             // the string of the tab's title
    int professionalTitle; // the string of the tab's title in the professional mode
    int shownFrom;         // the lowest user mode whose tabs show the page
    // "Zurücksetzen" takes the page's values back; the files page changes the round's files,
    // which no step of the history takes back.
    bool resettable;
    TabPage* (*make)(OptionServices& services, QWidget* view,
                     const std::function<void()>& workingCopyChanged);
};

constexpr int kEveryMode = 0;
constexpr int kProfessional = config::general::kProfessionalMode;

// The pages in the fixed order in which they load, store and follow a new user mode. The
// landscape and files pages write each change at once and have nothing to store.
constexpr PageKind kPages[] = {
    {GameRulesPage::kDialogId, 0, 57362, 57362, kEveryMode, true, &MakePage<GameRulesPage>},
    {EquipmentPage::kDialogId, 2, 57361, 57361, kEveryMode, true, &MakePage<EquipmentPage>},
    {LandscapePage::kDialogId, 1, 57363, 57363, kEveryMode, true, &MakePage<LandscapePage>},
    {WeatherPage::kDialogId, 4, 57366, 57366, kEveryMode, true, &MakePage<WeatherPage>},
    {AnimalsPage::kDialogId, 3, 57359, 57360, kEveryMode, true, &MakePage<AnimalsPage>},
    {DisastersPage::kDialogId, 5, 57358, 57358, kEveryMode, true, &MakePage<DisastersPage>},
    {FilesPage::kDialogId, 6, 57503, 57503, kProfessional, false, &MakePage<FilesPage>},
};

// The place of the page of `dialogId` in kPages; none when no page has that number.
std::optional<size_t> IndexOfPage(int dialogId) {
    for (size_t index = 0; index < std::size(kPages); ++index)
        if (kPages[index].dialogId == dialogId)
            return index;
    return std::nullopt;
}

QString TabTitle(const PageKind& page, int userMode) {
    return Str(userMode >= kProfessional ? page.professionalTitle : page.title);
}

// One step of the round's history: the round before and after an edit. A drag of one control
// with one press of the mouse button is one step.
class RoundEdit : public QUndoCommand {
public:
    using Restore = std::function<void(const Q7Scenario&)>;

    RoundEdit(const QString& text, const Q7Scenario& before, const Q7Scenario& after,
              const QObject* control, int press, Restore restore)
        : QUndoCommand(text), before_(before), after_(after), control_(control), press_(press),
          restore_(std::move(restore)) {}

    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const RoundEdit*>(other);
        if (press_ < 0 || next->press_ != press_ || next->control_ != control_)
            return false;
        after_ = next->after_;
        return true;
    }
    // The edit is already in the round when the step is recorded.
    void redo() override {
        if (recorded_)
            restore_(after_);
        recorded_ = true;
    }
    void undo() override { restore_(before_); }

private:
    Q7Scenario before_;
    Q7Scenario after_;
    const QObject* control_;
    int press_; // the mouse press the edit belongs to; -1 for a key or anything but a drag
    Restore restore_;
    bool recorded_ = false;
};

// The name of a step in the history (the undo menu shows it): the control's caption.
QString StepName(const QWidget& control) {
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return QString(button->text()).remove(u'&');
    return {};
}

} // namespace

OptionsView::OptionsView(OptionServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), made_(std::size(kPages)),
      history_(new QUndoStack(this)), empty_(new QWidget(this)) {
    setObjectName(u"RoundOptions"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* pageArea = new QWidget(this);
    stack_ = new QStackedLayout(pageArea);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(empty_);
    column->addWidget(pageArea, 1);

    // What the user does with the edits of the page shown: reset them, see all of them.
    reset_ = services_.look.MakeButton(this, 0, Str("X.ResetPage"));
    reset_->setObjectName(u"ResetPage"_s);
    showChanges_ = services_.look.MakeButton(this, 0, Str("X.ShowChanges"));
    showChanges_->setObjectName(u"ShowChanges"_s);
    for (QPushButton* button : {reset_, showChanges_})
        button->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, &OptionsView::ResetCurrentPage);
    connect(showChanges_, &QPushButton::clicked, this, &OptionsView::ShowChanges);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(reset_);
    row->addWidget(showChanges_);
    row->addStretch(1);
    column->addLayout(row);
    // A drag is one step of the history: every press of a mouse button starts a new one.
    QCoreApplication::instance()->installEventFilter(this);
    // Keyboard focus entering the view goes on into the page shown.
    setFocusPolicy(Qt::NoFocus);
}

OptionsView::~OptionsView() {
    // The pages hold the view's services by reference: they go before the services do.
    for (const MadePage& made : made_)
        delete made.scroller;
}

bool OptionsView::eventFilter(QObject* watched, QEvent* event) {
    // Events reach the filter once per receiver on their way up: only the widget's own count.
    if (watched->isWidgetType()) {
        if (event->type() == QEvent::MouseButtonPress) {
            ++press_;
            mouseDown_ = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            mouseDown_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<QPair<QString, int>> OptionsView::Tabs(int userMode) {
    std::vector<const PageKind*> shown;
    for (const PageKind& page : kPages)
        if (userMode >= page.shownFrom)
            shown.push_back(&page);
    std::ranges::sort(shown, {}, &PageKind::tab);
    QList<QPair<QString, int>> tabs;
    for (const PageKind* page : shown)
        tabs.append({TabTitle(*page, userMode), page->dialogId});
    return tabs;
}

void OptionsView::LoadPages(int userMode) {
    if (current_)
        current_->hide();
    current_ = nullptr;
    stack_->setCurrentWidget(empty_);
    userMode_ = userMode;
    history_->clear();
    LoadEachPage();
    // What the pages show now is where the exact store, the question whether the round was
    // edited, the history and the reset of a page start from.
    workingCopyEdited_ = false;
    MarkUnmodified();
    loaded_ = unmodified_;
}

void OptionsView::LoadEachPage() {
    for (size_t index = 0; index < made_.size(); ++index)
        PageAt(index)->Load(userMode_);
    PlaceButtonsLastInTabOrder();
    shown_ = ShownRecord();
}

void OptionsView::PlaceButtonsLastInTabOrder() {
    // Tab leads through the page shown and then to the view's buttons.
    QWidget* last = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (isAncestorOf(widget) && widget != reset_ && widget != showChanges_ &&
            (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    if (!last)
        return;
    setTabOrder(last, reset_);
    setTabOrder(reset_, showChanges_);
}

void OptionsView::ShowPage(int dialogId) {
    const std::optional<size_t> index = IndexOfPage(dialogId);
    TabPage* page = index ? PageAt(*index) : nullptr;
    if (current_ && current_ != page)
        current_->hide();
    current_ = page;
    currentResettable_ = index && kPages[*index].resettable;
    reset_->setEnabled(currentResettable_);
    if (!page) {
        stack_->setCurrentWidget(empty_);
        return;
    }
    stack_->setCurrentWidget(made_[*index].scroller);
    page->show();
}

void OptionsView::StoreEachPage() {
    for (const MadePage& made : made_)
        if (made.page)
            made.page->Store();
}

void OptionsView::StorePages() {
    const Q7Scenario shownNow = ShownRecord();
    services_.scenario = WithUntouchedValues(shownNow);
    shown_ = shownNow;
}

Q7Scenario OptionsView::ShownRecord() {
    Q7Scenario& record = services_.scenario;
    const Q7Scenario before = record;
    StoreEachPage();
    Q7Scenario shown = record;
    record = before;
    return shown;
}

Q7Scenario OptionsView::WithUntouchedValues(Q7Scenario shown) const {
    KeepUntouchedValues(ScenarioNameTable(), shown_, services_.scenario, shown);
    return shown;
}

Q7Scenario OptionsView::StoredRecord() {
    return WithUntouchedValues(ShownRecord());
}

void OptionsView::MarkUnmodified() {
    unmodified_ = StoredRecord();
    committed_ = unmodified_;
    workingCopyEdited_ = false;
    UpdateModified(unmodified_);
}

void OptionsView::NoteEdit(const QObject* control) {
    // Showing a step of the history again is no new edit.
    if (restoring_)
        return;
    const Q7Scenario now = StoredRecord();
    UpdateModified(now);
    if (std::memcmp(&now, &committed_, sizeof now) == 0)
        return;
    const bool dragging = mouseDown_;
    const QString text = StepName(*static_cast<const QWidget*>(control));
    const Q7Scenario before = committed_;
    committed_ = now;
    history_->push(new RoundEdit(text, before, now, control, dragging ? press_ : -1,
                                 [this](const Q7Scenario& state) { Restore(state); }));
}

void OptionsView::Restore(const Q7Scenario& state) {
    const QScopedValueRollback<bool> restoring(restoring_, true);
    services_.scenario = state;
    LoadEachPage();
    committed_ = state;
    UpdateModified(StoredRecord());
}

QStringList OptionsView::Changes() {
    return DescribeChanges(unmodified_, StoredRecord(), [this](int dialogId) {
        const std::optional<size_t> index = IndexOfPage(dialogId);
        return index ? TabTitle(kPages[*index], userMode_) : QString();
    });
}

void OptionsView::ShowChanges() {
    const QStringList changes = Changes();
    const QString text = changes.isEmpty()
                             ? Str("X.NoChanges")
                             : Str("X.ChangesTitle") + u"\n\n"_s + changes.join(u'\n');
    services_.questions.ShowMessage(this, text, MessageIcon::Information);
}

void OptionsView::ResetCurrentPage() {
    if (!currentResettable_)
        return;
    Q7Scenario reset = StoredRecord();
    ResetPageFields(current_->DialogId(), loaded_, reset);
    if (std::memcmp(&reset, &committed_, sizeof reset) == 0)
        return;
    const Q7Scenario before = committed_;
    // The reset is a step of the history like any edit: it is made by redoing it.
    auto* step = new RoundEdit(StepName(*reset_), before, reset, reset_, -1,
                               [this](const Q7Scenario& state) { Restore(state); });
    Restore(reset);
    history_->push(step);
}

void OptionsView::UpdateModified(const Q7Scenario& stored) {
    const bool modified =
        workingCopyEdited_ || std::memcmp(&stored, &unmodified_, sizeof stored) != 0;
    if (modified == modified_)
        return;
    modified_ = modified;
    emit ModifiedChanged(modified);
}

void OptionsView::WatchEdits(TabPage* page) {
    // Any change of a control may be an edit; whether the round differs is then looked up, and
    // an edit becomes a step of the history.
    const auto watch = [this](auto* control, auto signal) {
        connect(control, signal, this, [this, control] { NoteEdit(control); });
    };
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        watch(button, &QAbstractButton::toggled);
    for (QSpinBox* spin : page->findChildren<QSpinBox*>())
        watch(spin, &QSpinBox::valueChanged);
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        watch(combo, &QComboBox::currentIndexChanged);
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        watch(field, &QLineEdit::textChanged);
    // A bar's press, move or key may change value and spread at once: it is one edit.
    for (ValueBar* bar : page->findChildren<ValueBar*>())
        watch(bar, &ValueBar::Edited);
    for (IdListBox* list : page->findChildren<IdListBox*>())
        watch(list, &IdListBox::Changed);
}

void OptionsView::ApplyUserMode(int userMode) {
    userMode_ = userMode;
    for (const MadePage& made : made_)
        if (made.page)
            made.page->ApplyUserMode(userMode);
}

TabPage* OptionsView::Page(int dialogId) {
    const std::optional<size_t> index = IndexOfPage(dialogId);
    return index ? PageAt(*index) : nullptr;
}

TabPage* OptionsView::PageAt(size_t index) {
    MadePage& made = made_[index];
    if (made.page)
        return made.page;
    made.page = kPages[index].make(services_, this, [this] { NoteWorkingCopyChanged(); });
    made.page->NameAfterDialog();
    ShowHelpOnControls(made.page, services_.contextHelp);
    made.page->hide();
    // A page larger than the window scrolls instead of making the window grow.
    made.scroller = new QScrollArea;
    made.scroller->setFrameShape(QFrame::NoFrame);
    made.scroller->setWidgetResizable(true);
    made.scroller->setFocusPolicy(Qt::NoFocus);
    made.scroller->viewport()->setAutoFillBackground(false);
    made.scroller->setWidget(made.page);
    stack_->addWidget(made.scroller);
    WatchEdits(made.page);
    MarkWorkingCopyActions(made.page);
    return made.page;
}

void OptionsView::MarkWorkingCopyActions(TabPage* page) {
    // The static map and the files page change the round's files at once, beyond the history.
    for (const char* id : {"1171", "1168", "1394", "1395"})
        if (auto* button = page->findChild<QWidget*>(QLatin1StringView(id)))
            SetHintLine(button, "undo", Str("X.NotUndoable"));
}

void OptionsView::NoteWorkingCopyChanged() {
    workingCopyEdited_ = true;
    UpdateModified(StoredRecord());
    // The files page lists what the working copy holds now, such as a static map just loaded.
    if (const MadePage& files = made_[*IndexOfPage(FilesPage::kDialogId)]; files.page)
        files.page->ApplyUserMode(userMode_);
}

} // namespace brixo

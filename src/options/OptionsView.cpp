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
#include <cstring>

using namespace Qt::StringLiterals;

namespace brixo {
namespace {

// The orders in which the pages load, store and follow a new user mode.
constexpr int kLoadOrder[] = {OptionsView::kGameRules, OptionsView::kEquipment,
                              OptionsView::kLandscape, OptionsView::kWeather,
                              OptionsView::kAnimals,   OptionsView::kDisasters,
                              OptionsView::kFiles};
constexpr int kStoreOrder[] = {OptionsView::kGameRules, OptionsView::kEquipment,
                               OptionsView::kWeather, OptionsView::kAnimals,
                               OptionsView::kDisasters};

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
    : QWidget(parent), services_(std::move(services)), history_(new QUndoStack(this)),
      empty_(new QWidget(this)) {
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

OptionsView::~OptionsView() = default;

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
    const bool professional = userMode >= config::general::kProfessionalMode;
    QList<QPair<QString, int>> tabs{
        {Str(57362), kGameRules}, {Str(57363), kLandscape},
        {Str(57361), kEquipment}, {Str(professional ? 57360 : 57359), kAnimals},
        {Str(57366), kWeather},   {Str(57358), kDisasters}};
    if (professional)
        tabs.append({Str(57503), kFiles});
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
    for (int pageNumber : kLoadOrder)
        Page(pageNumber)->Load(userMode_);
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

void OptionsView::ShowPage(int pageNumber) {
    TabPage* page = Page(pageNumber);
    if (current_ && current_ != page)
        current_->hide();
    current_ = page;
    currentNumber_ = page ? pageNumber : -1;
    reset_->setEnabled(page && pageNumber != kFiles);
    if (!page) {
        stack_->setCurrentWidget(empty_);
        return;
    }
    stack_->setCurrentWidget(scrollers_[static_cast<size_t>(pageNumber)]);
    page->show();
}

void OptionsView::StoreEachPage() {
    for (int pageNumber : kStoreOrder)
        if (TabPage* page = pages_[static_cast<size_t>(pageNumber)])
            page->Store();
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
    return DescribeChanges(unmodified_, StoredRecord(), [this](int pageNumber) {
        for (const auto& [title, number] : Tabs(userMode_))
            if (number == pageNumber)
                return title;
        return QString();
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
    if (currentNumber_ < 0 || currentNumber_ == kFiles)
        return;
    Q7Scenario reset = StoredRecord();
    ResetPageFields(currentNumber_, loaded_, reset);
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
    for (ValueBar* bar : page->findChildren<ValueBar*>())
        watch(bar, &ValueBar::Changed);
    for (IdListBox* list : page->findChildren<IdListBox*>())
        watch(list, &IdListBox::Changed);
}

void OptionsView::ApplyUserMode(int userMode) {
    userMode_ = userMode;
    for (TabPage* page : pages_)
        if (page)
            page->ApplyUserMode(userMode);
}

TabPage* OptionsView::Page(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount)
        return nullptr;
    TabPage*& page = pages_[static_cast<size_t>(pageNumber)];
    if (!page) {
        page = CreatePage(pageNumber);
        ShowHelpOnControls(page, services_.contextHelp);
        page->hide();
        // A page larger than the window scrolls instead of making the window grow.
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setFocusPolicy(Qt::NoFocus);
        scroller->viewport()->setAutoFillBackground(false);
        scroller->setWidget(page);
        stack_->addWidget(scroller);
        scrollers_[static_cast<size_t>(pageNumber)] = scroller;
        WatchEdits(page);
        MarkWorkingCopyActions(page);
    }
    return page;
}

TabPage* OptionsView::CreatePage(int pageNumber) {
    switch (pageNumber) {
    case kGameRules:
        return new GameRulesPage(services_, this);
    case kEquipment:
        return new EquipmentPage(services_, this);
    case kLandscape: {
        auto* landscape = new LandscapePage(services_, this);
        connect(landscape, &LandscapePage::WorkingCopyChanged, this,
                &OptionsView::NoteWorkingCopyChanged);
        return landscape;
    }
    case kWeather:
        return new WeatherPage(services_, this);
    case kAnimals:
        return new AnimalsPage(services_, this);
    case kDisasters:
        return new DisastersPage(services_, this);
    default: {
        auto* files = new FilesPage(services_, this);
        connect(files, &FilesPage::WorkingCopyChanged, this, &OptionsView::NoteWorkingCopyChanged);
        return files;
    }
    }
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
    if (TabPage* files = pages_[kFiles])
        files->ApplyUserMode(userMode_);
}

} // namespace brixo

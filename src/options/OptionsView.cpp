// The round options: the seven pages in one view.
#include "OptionsView.h"

#include "AnimalsPage.h"
#include "DisastersPage.h"
#include "EquipmentPage.h"
#include "FilesPage.h"
#include "GameRulesPage.h"
#include "IdListBox.h"
#include "LandscapePage.h"
#include "StringTable.h"
#include "UntouchedValues.h"
#include "ValueBar.h"
#include "WeatherPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedLayout>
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

} // namespace

OptionsView::OptionsView(OptionServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), stack_(new QStackedLayout(this)),
      empty_(new QWidget(this)) {
    setObjectName(u"RoundOptions"_s);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(empty_);
    // Keyboard focus entering the view goes on into the page shown.
    setFocusPolicy(Qt::NoFocus);
}

OptionsView::~OptionsView() = default;

QList<QPair<QString, int>> OptionsView::Tabs(int userMode) {
    const bool professional = userMode >= kProfessionalMode;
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
    for (int pageNumber : kLoadOrder)
        Page(pageNumber)->Load(userMode);
    // What the pages show now is where both the exact store and the question whether the round
    // was edited start from.
    Q7Scenario& record = services_.scenario;
    const Q7Scenario loaded = record;
    StoreEachPage();
    shown_ = record;
    record = loaded;
    workingCopyEdited_ = false;
    MarkUnmodified();
}

void OptionsView::ShowPage(int pageNumber) {
    TabPage* page = Page(pageNumber);
    if (current_ && current_ != page)
        current_->hide();
    current_ = page;
    if (!page) {
        stack_->setCurrentWidget(empty_);
        return;
    }
    stack_->setCurrentWidget(page);
    page->show();
}

void OptionsView::StoreEachPage() {
    for (int pageNumber : kStoreOrder)
        if (TabPage* page = pages_[static_cast<size_t>(pageNumber)])
            page->Store();
}

void OptionsView::StorePages() {
    Q7Scenario& record = services_.scenario;
    const Q7Scenario before = record;
    StoreEachPage();
    const Q7Scenario shownNow = record;
    KeepUntouchedValues(ScenarioNameTable(), shown_, before, record);
    shown_ = shownNow;
}

Q7Scenario OptionsView::StoredRecord() {
    Q7Scenario& record = services_.scenario;
    const Q7Scenario before = record;
    StoreEachPage();
    Q7Scenario stored = record;
    record = before;
    KeepUntouchedValues(ScenarioNameTable(), shown_, before, stored);
    return stored;
}

void OptionsView::MarkUnmodified() {
    unmodified_ = StoredRecord();
    workingCopyEdited_ = false;
    UpdateModified();
}

void OptionsView::UpdateModified() {
    const Q7Scenario stored = StoredRecord();
    const bool modified =
        workingCopyEdited_ || std::memcmp(&stored, &unmodified_, sizeof stored) != 0;
    if (modified == modified_)
        return;
    modified_ = modified;
    emit ModifiedChanged(modified);
}

void OptionsView::WatchEdits(TabPage* page) {
    // Any change of a control may be an edit; whether the round differs is then looked up.
    const auto look = [this] { UpdateModified(); };
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::toggled, this, look);
    for (QSpinBox* spin : page->findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::valueChanged, this, look);
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, look);
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, look);
    for (ValueBar* bar : page->findChildren<ValueBar*>())
        connect(bar, &ValueBar::Changed, this, look);
    for (IdListBox* list : page->findChildren<IdListBox*>())
        connect(list, &IdListBox::Changed, this, look);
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
        page->hide();
        stack_->addWidget(page);
        WatchEdits(page);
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

void OptionsView::NoteWorkingCopyChanged() {
    workingCopyEdited_ = true;
    UpdateModified();
    // The files page lists what the working copy holds now, such as a static map just loaded.
    if (TabPage* files = pages_[kFiles])
        files->ApplyUserMode(userMode_);
}

} // namespace brixo

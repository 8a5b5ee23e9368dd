// The round options: the seven pages in one view.
#include "OptionsView.h"

#include "AnimalsPage.h"
#include "DisastersPage.h"
#include "EquipmentPage.h"
#include "FilesPage.h"
#include "GameRulesPage.h"
#include "LandscapePage.h"
#include "StringTable.h"
#include "WeatherPage.h"

#include <QStackedLayout>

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
    for (int pageNumber : kLoadOrder)
        Page(pageNumber)->Load(userMode);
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

void OptionsView::StorePages() {
    for (int pageNumber : kStoreOrder)
        if (TabPage* page = pages_[static_cast<size_t>(pageNumber)])
            page->Store();
}

void OptionsView::ApplyUserMode(int userMode) {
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
    }
    return page;
}

TabPage* OptionsView::CreatePage(int pageNumber) {
    switch (pageNumber) {
    case kGameRules:
        return new GameRulesPage(services_, this);
    case kEquipment:
        return new EquipmentPage(services_, this);
    case kLandscape:
        return new LandscapePage(services_, this);
    case kWeather:
        return new WeatherPage(services_, this);
    case kAnimals:
        return new AnimalsPage(services_, this);
    case kDisasters:
        return new DisastersPage(services_, this);
    default:
        return new FilesPage(services_, this);
    }
}

} // namespace brixo

// Check boxes and radio buttons act by their state, however it changed: assistive technology
// toggles a button without clicking it (the "toggle" action of AT-SPI), and the window must then
// follow as it follows a click. Every check box and radio button of the round options pages, the
// settings sheet and the object selection is tried both ways, each on a window of its own, and the
// two windows must end alike, the round options also in the round they store.
#include "AppTesting.h"
#include "EquipmentPage.h"
#include "GameRulesPage.h"
#include "LandscapePage.h"
#include "MainWindow.h"
#include "ObjectSelectionDialog.h"
#include "OptionsSheet.h"
#include "QtTestSupport.h"
#include "RoundSelectionPage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <cstring>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// What a window shows: for each numbered control whether it is shown and usable, and its state.
QStringList Shown(QWidget* window) {
    QStringList lines;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        bool numbered = false;
        control->objectName().toInt(&numbered);
        if (!numbered)
            continue;
        QString state;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            state = button->isChecked() ? u"on"_s : u"off"_s;
        else if (auto* field = qobject_cast<QLineEdit*>(control))
            state = field->text();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
            state = spin->text();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            state = QString::number(combo->currentIndex());
        else if (auto* stack = qobject_cast<QStackedWidget*>(control))
            state = QString::number(stack->currentIndex());
        else if (auto* list = qobject_cast<QAbstractItemView*>(control))
            state = QString::number(list->model()->rowCount());
        lines.append(control->objectName() + u' ' +
                     (control->isVisibleTo(window) ? u"shown "_s : u"hidden "_s) +
                     (control->isEnabled() ? u"on "_s : u"off "_s) + state);
    }
    return lines;
}

// The check boxes and radio buttons of `window` that the user can use now, by name.
QStringList Boxes(QWidget* window) {
    QStringList names;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        bool numbered = false;
        button->objectName().toInt(&numbered);
        if (numbered && button->isCheckable() && button->isVisibleTo(window) && button->isEnabled())
            names.append(button->objectName());
    }
    return names;
}

void ClickByMouse(QAbstractButton* button) {
    // Where check boxes and radio buttons have their box.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

class AssistiveToggleTest : public ::testing::Test {
protected:
    // A window to try: made over a round record of its own; `store` writes it into that record
    // (none: the window keeps no round).
    struct Window {
        const char* name;
        std::function<std::unique_ptr<QWidget>(Q7Scenario&)> make;
        std::function<void(QWidget*)> store;
    };

    void SetUp() override {
        ASSERT_TRUE(harness.CopyDemoGame());
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", 2);
        ASSERT_TRUE(harness.Make().StartUp());
        main = &harness.app->CreateMainWindow();
        main->show();
        // The round being edited: a cooperative round, whose goal can be chosen.
        main->ShowRoundSelection();
        auto* tree = main->RoundPage().findChild<QAbstractItemView*>(u"1330"_s);
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, u"Goldrausch"_s, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        tree->setCurrentIndex(found.front());
        ASSERT_TRUE(harness.app->SelectRoundForEditing(main->SelectedRound()));
        loaded = harness.app->RoundBeingEdited().round.scenario;
    }

    // The services of the round options pages over `record` instead of the round being edited,
    // kept as long as the test: a page holds its services by reference.
    OptionServices& OptionsOver(Q7Scenario& record) {
        const OptionServices services = harness.app->OptionPages();
        return keptServices.emplace_back(OptionServices{
            services, record, services.definitions, services.workingCopy, services.gamePath,
            services.participantCount, services.chooseObjects, services.random});
    }

    template <typename Page> Window OptionPage(const char* name) {
        return {name,
                [this](Q7Scenario& record) -> std::unique_ptr<QWidget> {
                    auto page = std::make_unique<Page>(OptionsOver(record));
                    page->Load(harness.app->UserMode());
                    return page;
                },
                [](QWidget* page) { static_cast<TabPage*>(page)->Store(); }};
    }

    std::vector<Window> Windows() {
        return {
            OptionPage<GameRulesPage>("Spiel"),
            OptionPage<LandscapePage>("Landschaft"),
            OptionPage<EquipmentPage>("Ausrüstung"),
            {"Optionen",
             [this](Q7Scenario&) -> std::unique_ptr<QWidget> {
                 return std::make_unique<OptionsSheet>(harness.app->SettingsPages(), nullptr);
             },
             {}},
            {"Objektauswahl",
             [this](Q7Scenario&) -> std::unique_ptr<QWidget> {
                 return std::make_unique<ObjectSelectionDialog>(
                     harness.app->Definitions(), harness.app->Config(), harness.skin, nullptr);
             },
             {}},
        };
    }

    AppHarness harness;
    MainWindow* main = nullptr;
    Q7Scenario loaded;
    std::deque<OptionServices> keptServices;
};

TEST_F(AssistiveToggleTest, EveryBoxActsAlikeWhenClickedAndWhenToggledByAssistiveTechnology) {
    int tried = 0;
    for (const Window& kind : Windows()) {
        // The settings sheet shows its pages one at a time: each of its boxes on its own page.
        Q7Scenario probeRecord = loaded;
        const std::unique_ptr<QWidget> probe = kind.make(probeRecord);
        probe->show();
        const auto pages = [](QWidget* window) { return window->findChild<QTabWidget*>(); };
        const int pageCount = pages(probe.get()) ? pages(probe.get())->count() : 1;
        for (int page = 0; page < pageCount; ++page) {
            if (pages(probe.get()))
                pages(probe.get())->setCurrentIndex(page);
            for (const QString& name : Boxes(probe.get())) {
                SCOPED_TRACE(std::string(kind.name) + ", " + name.toStdString());
                Q7Scenario clickedRecord = loaded;
                Q7Scenario toggledRecord = loaded;
                const std::unique_ptr<QWidget> clicked = kind.make(clickedRecord);
                const std::unique_ptr<QWidget> toggled = kind.make(toggledRecord);
                for (QWidget* window : {clicked.get(), toggled.get()}) {
                    if (pages(window))
                        pages(window)->setCurrentIndex(page);
                    window->show();
                }
                ClickByMouse(clicked->findChild<QAbstractButton*>(name));
                ToggleByAssistiveTechnology(toggled->findChild<QAbstractButton*>(name));
                EXPECT_EQ(Shown(toggled.get()), Shown(clicked.get()));
                if (kind.store) {
                    kind.store(clicked.get());
                    kind.store(toggled.get());
                    EXPECT_EQ(std::memcmp(&toggledRecord, &clickedRecord, sizeof loaded), 0);
                }
                ++tried;
            }
        }
    }
    // The windows were really tried: rules, landscape, equipment, settings, object selection.
    EXPECT_GT(tried, 40);
}

} // namespace
} // namespace brixo::test

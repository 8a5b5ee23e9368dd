// Every control that context help can name has help: each window and dialog of the program is
// built on the demo game, and each of its numbered controls must have its paragraph in the demo
// game's German and English help files.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfirmMessageDialog.h"
#include "CrewPropertiesDialog.h"
#include "EvaluationDialog.h"
#include "FontChoiceDialog.h"
#include "HelpViewer.h"
#include "MainWindow.h"
#include "ObjectSelectionDialog.h"
#include "OptionsSheet.h"
#include "PathUtil.h"
#include "PlayerPropertiesSheet.h"
#include "PlayerServices.h"
#include "PromotionDialogs.h"
#include "RoundLog.h"
#include "WelcomeDialog.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Paths are built by plain concatenation (kGame + name), so GAME_DIR must end with a separator.
const QString kGame = QStringLiteral(GAME_DIR);

// Where each numbered control was met first: window, class and text, for the failure message.
using NumberedControls = std::map<int, QString>;

// Only widgets whose object name parses as a whole integer count. Widgets without a "text"
// property contribute an empty text.
void CollectNumbered(const QWidget& window, NumberedControls& controls) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = widget->objectName().toInt(&numbered);
        // emplace keeps the first place an id was met, so a later window that reuses the id does
        // not overwrite it.
        if (numbered)
            controls.emplace(id, window.objectName() + u' ' +
                                     QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                                     widget->property("text").toString());
    }
}

// Builds every window of the program on a full copy of the demo game, including its help files, in
// the harness's temporary folder.
class HelpCoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& name : QDir(kGame).entryList(
                 {u"*.q7g"_s, u"*.q7p"_s, u"*.q7s"_s, u"*.q7f"_s, u"*.html"_s}, QDir::AllEntries))
            ASSERT_TRUE(CopyItem((kGame + name).toStdString(),
                                 (harness.environment.gamePath + name).toStdString()))
                << name.toStdString();
        harness.SkipWelcome();
        // Written before Make(), so the application reads this mode when it starts up.
        harness.config->WriteInt("General", "UserMode", 2);
        ASSERT_TRUE(harness.Make().StartUp());
        // The player dialogs below open player 0 and that player's first crew member, so the
        // roster must not be empty.
        ASSERT_GT(harness.app->Roster().Count(), 0);
    }

    // Every window and dialog of the program, in each of its states, shown once.
    NumberedControls AllNumberedControls() {
        FrontendApp& app = *harness.app;
        NumberedControls controls;
        auto visit = [&](QWidget& window) {
            window.show();
            // Lets pending events run before the controls are collected, then hides the window
            // again, so each window is visited alone.
            QApplication::processEvents();
            CollectNumbered(window, controls);
            window.hide();
        };

        WelcomeDialog welcome(app);
        visit(welcome);
        MainWindow& main = app.CreateMainWindow();
        // The main window is visited in three states (as created, showing round selection, showing
        // round options), because each state can show other controls.
        visit(main);
        main.ShowRoundSelection();
        visit(main);
        main.ShowRoundOptions();
        visit(main);
        OptionsSheet options(app.SettingsPages(), nullptr);
        visit(options);
        FontChoiceDialog fonts(app.Look().MenuFont(), 8, 10, nullptr);
        visit(fonts);
        AboutBox about(app, nullptr);
        visit(about);
        ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
        visit(confirmation);

        PlayerServices services = app.PlayerPages();
        PlayerPropertiesSheet properties(services, 0, nullptr);
        visit(properties);
        const PlayerEntry& player = app.Roster().Entry(0);
        EXPECT_FALSE(player.crew.empty());
        // The crew dialog is only built when the player has a crew member; otherwise the EXPECT
        // above has already failed.
        if (!player.crew.empty()) {
            CrewPropertiesDialog crewMember(player.crew.front().info, app.Definitions(),
                                            services.files.crewRanks, harness.skin, nullptr);
            visit(crewMember);
        }
        EvaluationDialog evaluation(app.Roster(), {0, -1, -1, -1}, harness.skin, nullptr, nullptr);
        visit(evaluation);
        PromotionDialog promotion(u"Befördert"_s, harness.skin, nullptr);
        visit(promotion);
        RankNameDialog rankName(harness.skin, nullptr);
        visit(rankName);
        RoundErrorDialog roundError(u"Die Runde wird nicht gespielt.\n"_s, true, nullptr);
        visit(roundError);
        ObjectSelectionDialog objects(app.Definitions(), *harness.config, harness.skin, nullptr);
        visit(objects);
        return controls;
    }

    AppHarness harness;
};

TEST_F(HelpCoverageTest, EveryNumberedControlHasHelpInGermanAndEnglish) {
    const NumberedControls controls = AllNumberedControls();
    // Far more than any single window holds: the windows were really built.
    ASSERT_GT(controls.size(), 100u);

    // ChooseHelpFile picks the help file for a language code, and the next two lines check which
    // files it chose.
    const HelpViewer german(ChooseHelpFile(kGame, u"DE"_s));
    const HelpViewer english(ChooseHelpFile(kGame, u"EN"_s));
    EXPECT_EQ(german.HelpFile(), kGame + u"Brixo4DE.html"_s);
    EXPECT_EQ(english.HelpFile(), kGame + u"Brixo4EN.html"_s);
    for (const auto& [id, where] : controls) {
        const QString germanText = german.ContextText(id);
        const QString englishText = english.ContextText(id);
        EXPECT_FALSE(germanText.isEmpty()) << id << " (" << where.toStdString() << ")";
        EXPECT_FALSE(englishText.isEmpty()) << id << " (" << where.toStdString() << ")";
        // Both texts must be present and must differ, so an English file that repeats the German
        // paragraph fails.
        EXPECT_NE(germanText, englishText) << id;
    }
}

} // namespace
} // namespace brixo::test

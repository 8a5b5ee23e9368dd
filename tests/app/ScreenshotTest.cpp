// Pictures of the welcome dialog, the main window in each page state, a confirmation, the about
// box, the evaluation and the player properties, on the demo game. They go to $SCREENSHOT_DIR when
// set (scripts/screenshots keeps docs/screenshots current that way), else into the test's own
// folder.
#include "AboutBox.h"
#include "AppTesting.h"
#include "ConfirmMessageDialog.h"
#include "CrewPropertiesDialog.h"
#include "EvaluationDialog.h"
#include "MainWindow.h"
#include "PlayerPropertiesSheet.h"
#include "PlayerServices.h"
#include "PromotionDialogs.h"
#include "RecordIo.h"
#include "SkinnedTab.h"
#include "StringTable.h"
#include "WelcomeDialog.h"

#include <QFile>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString output = qEnvironmentVariable("SCREENSHOT_DIR");
        folder = output.isEmpty() ? harness.Path("shots/") : WithSlash(output);
        QDir().mkpath(folder);
        for (const char* file : {"Objects.q7g", "Brixo4DE.html"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_DIR) + QString::fromLatin1(file),
                                    harness.environment.gamePath + QString::fromLatin1(file)));
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", 2);
        ASSERT_TRUE(harness.Make().StartUp());
    }
    // Saves the picture of `widget` as `name`.png and checks that it shows more than one colour.
    void Save(QWidget& widget, const char* name) {
        widget.show();
        QApplication::processEvents();
        const QImage image = widget.grab().toImage();
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_NE(image.pixel(image.width() / 4, image.height() / 4),
                  image.pixel(image.width() / 2, image.height() - 10))
            << name;
        EXPECT_TRUE(image.save(folder + QString::fromLatin1(name) + u".png"_s)) << name;
    }

    AppHarness harness;
    QString folder;
};

TEST_F(ScreenshotTest, WelcomeDialog) {
    WelcomeDialog welcome(*harness.app);
    EXPECT_EQ(welcome.size(), QSize(550, 413));
    Save(welcome, "welcome");
}

TEST_F(ScreenshotTest, MainWindowInEachPageState) {
    MainWindow& window = harness.app->CreateMainWindow();
    Save(window, "main-players");
    window.ShowRoundSelection();
    window.SetSelectedRound(0, true, u"Duell im Tal"_s);
    Save(window, "main-rounds");
    window.ShowRoundOptions();
    Save(window, "main-round-options");
}

TEST_F(ScreenshotTest, ConfirmationAndAboutBox) {
    ConfirmMessageDialog confirmation(57406, true, false, harness.skin, nullptr);
    Save(confirmation, "confirmation");
    AboutBox about(*harness.app, nullptr);
    Save(about, "about");
}

TEST_F(ScreenshotTest, EvaluationAndPromotion) {
    PlayerRoster& roster = harness.app->Roster();
    for (const char* file : {"Zavize.q7p", "Kunibert.q7p"})
        ASSERT_TRUE(roster.LoadPlayer(QStringLiteral(GAME_DIR) + QString::fromLatin1(file), -1));
    for (int i = 0; i < roster.Count(); ++i) {
        Q7PlayerInfo& info = roster.Entry(i).info;
        SetFieldText(info.LastRoundTitle, "Duell im Tal");
        info.LastRoundDuration = 754;
        info.LastRoundValue = 40 + 25 * i;
        info.LastRoundBonus = 10 - 5 * i;
        info.LastRoundLevel = 80 - 30 * i;
        info.LastRoundPoints = 50 + 20 * i;
    }
    EvaluationDialog evaluation(roster, {0, 1, -1, -1}, harness.skin, nullptr, nullptr);
    Save(evaluation, "evaluation");
    PromotionDialog promotion(FormatText(Str(57458), {u"Zavize"_s, u"Geselle"_s}), harness.skin,
                              nullptr);
    Save(promotion, "promotion");
}

TEST_F(ScreenshotTest, PlayerPropertiesAndCrewMember) {
    PlayerRoster& roster = harness.app->Roster();
    ASSERT_TRUE(roster.LoadPlayer(QStringLiteral(GAME_DIR) + u"Zavize.q7p"_s, -1));
    PlayerEntry& zavize = roster.Entry(roster.Count() - 1);
    ASSERT_FALSE(zavize.crew.empty());
    PlayerServices services = harness.app->Players();
    PlayerPropertiesSheet sheet(services, roster.Count() - 1, nullptr);
    Save(sheet, "player-properties");
    sheet.Tabs().setCurrentIndex(1);
    auto* crewList = sheet.findChild<QTreeView*>(u"1045"_s);
    crewList->setCurrentIndex(crewList->model()->index(0, 0));
    Save(sheet, "player-properties-crew");
    CrewPropertiesDialog crewMember(zavize.crew.front().info, services.files.definitions,
                                    services.files.crewRanks, harness.skin, nullptr);
    Save(crewMember, "crew-properties");
}

} // namespace
} // namespace brixo::test

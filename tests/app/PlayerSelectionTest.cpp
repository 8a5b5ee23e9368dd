// The player selection of the main window on the demo game's players: the list shows them, the
// participants are chosen there, and the settings file holds them when the window closes.
#include "AppTesting.h"
#include "MainWindow.h"
#include "PlayerListPage.h"

#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

class PlayerSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"Zavize.q7p", "Kunibert.q7p", "Mathilda.q7p", "Graphics.q7g"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(GAME_DIR) + QString::fromLatin1(file),
                                    harness.environment.gamePath + QString::fromLatin1(file)));
        harness.SkipWelcome();
        ASSERT_TRUE(harness.Make().StartUp());
    }
    // Confirms the player properties sheet as soon as it is open.
    static void CloseSheetWhenOpen() {
        WhenModalOpens([](QWidget* sheet) { static_cast<QDialog*>(sheet)->accept(); },
                       u"PlayerPropertiesSheet"_s);
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names.append(list->model()->index(row, 0).data().toString());
        return names;
    }
    void ClickRow(const QString& name) const {
        const int row = static_cast<int>(Names().indexOf(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    void Click(QWidget* window, int id) const {
        QTest::mouseClick(window->findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
    }

    AppHarness harness;
    QTableView* list = nullptr;
};

TEST_F(PlayerSelectionTest, DemoPlayersAreListedAndTheChosenParticipantsAreSavedAtTheEnd) {
    MainWindow& window = harness.app->CreateMainWindow();
    PlayerListPage* page = &window.PlayerPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(window.CurrentPage(), page);
    list = page->findChild<QTableView*>(u"PlayerList"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Names(), (QStringList{u"Kunibert"_s, u"Mathilda"_s, u"Zavize"_s}));

    WhenModalOpens([this, page](QWidget* shown) {
        // Zavize takes part from the start; Mathilda joins, and a new player joins too.
        ClickRow(u"Mathilda"_s);
        Click(page, 1286);
        // "Neu" opens the new player's properties; OK keeps the name it was given.
        CloseSheetWhenOpen();
        Click(page, 1285);
        Click(shown, 1196);
    });
    harness.app->RunMainWindow();
    EXPECT_TRUE(QFile::exists(harness.environment.gamePath + u"Neuer Spieler.q7p"_s));
    QStringList participants;
    for (int slot = 0; slot < 4; ++slot)
        participants.append(
            harness.Stored(u"PlayerPage/Participant"_s + QString::number(slot)).toString());
    // In roster order: the files as the folder lists them, then the new player.
    EXPECT_EQ(participants,
              (QStringList{u"Mathilda"_s, u"Zavize"_s, u"Neuer Spieler"_s, QString()}));
}

// Participants that cannot be saved at the end are reported, once, naming the settings file.
TEST_F(PlayerSelectionTest, ParticipantsThatCannotBeSavedAtTheEndAreReported) {
    harness.app->CreateMainWindow();
    const qsizetype shown = harness.Messages().size();
    harness.BlockSettingsFile();
    WhenModalOpens([](QWidget* window) { window->close(); });
    harness.app->RunMainWindow();
    const QStringList messages = harness.Messages().mid(shown);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(harness.SettingsFile())) << messages[0].toStdString();
    EXPECT_EQ(harness.app->Config().ReadText("PlayerPage", "Participant0", ""), "Zavize");
}

} // namespace
} // namespace brixo::test

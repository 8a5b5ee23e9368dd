// The properties command driven through the real sheet: what OK and Cancel leave in the player
// file (loaded back to check), the portrait, the crew changes, the refusals and the messages.
#include "ContextHelp.h"
#include "CrewPage.h"
#include "IconComboBox.h"
#include "PathUtil.h"
#include "PlayerPage.h"
#include "PlayerPropertiesCommand.h"
#include "PlayerPropertiesSheet.h"
#include "PlayerServices.h"
#include "PlayerTesting.h"
#include "QtTestApplication.h"
#include "ScriptedUserQuestions.h"
#include "Skin.h"
#include "SkinnedTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Each test starts from a fresh world holding one player file, Anna.q7p, with 120 points and the
// crew Kurt, Lena and Otto, plus a 6-pixel-wide face.bmp beside it. The roster is loaded from that
// folder, so roster entry 0 is Anna. Tests change the roster entry, the files or readOnly before
// calling Run.
class PlayerPropertiesTest : public ::testing::Test {
protected:
    PlayerPropertiesTest() {
        look.LoadArtwork();
        EXPECT_TRUE(WriteTestPlayer(world.PlayerPath("Anna.q7p"),
                                    {"Anna", 120, {"Kurt", "Lena", "Otto"}}, world.playerRanks));
        writeFile(world.dir.path("face.bmp"), PlayerWorld::SmallBitmap(6));
        // The roster must be loaded after the file is written, or entry 0 would not exist for the
        // sheet to open.
        roster.LoadAllPlayers(world.PlayerFolder());
    }
    // Built anew on each call, so a readOnly set by a test before Run is what the command sees.
    // The help lambda turns a control number into "Hilfe <number>", which the help checks later
    // expect, e.g. 1284 gives "Hilfe 1284".
    PlayerServices Services() {
        return {
            {world.store, questions, look, 0, false, [](int id) { return u"Hilfe %1"_s.arg(id); }},
            roster,
            world.Context(),
            readOnly};
    }
    void Run() {
        PlayerServices services = Services();
        // Opens the properties command for roster entry 0 with no parent window; the sheet is
        // answered by whatever DialogAnswers the test has set up.
        RunPlayerProperties(services, 0, nullptr);
    }
    // Reads the player file back from disk into a fresh entry, so checks see what was really
    // written, not what the roster holds in memory.
    PlayerEntry Reloaded(const std::string& file) {
        PlayerEntry entry;
        entry.path = QString::fromStdString(world.PlayerPath(file));
        // A failed load marks the test as failed but still returns the half-filled entry, so the
        // checks that follow report what is wrong.
        EXPECT_TRUE(entry.LoadPlayerFile());
        return entry;
    }
    QString FacePath() const { return QString::fromStdString(world.dir.path("face.bmp")); }

    PlayerWorld world;
    PlayerRoster roster;
    ScriptedUserQuestions questions;
    Skin look;
    bool readOnly = false;
};

// Selects the rows of the crew list at the given positions, as a user does with Ctrl+click.
void SelectRows(QTreeView* list, std::initializer_list<int> rows) {
    // Without clearing, the rows picked for one button would stay selected for the next; in the
    // first test Lena would then be dismissed along with Otto.
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void Click(QWidget* window, const char* id) {
    // Clicks the button found by its object name, so the sheet reacts as it would to a mouse
    // click.
    window->findChild<QAbstractButton*>(QString::fromLatin1(id))->click();
}

// Keeps the file order of the crew, so comparisons also check that removing a member keeps the
// others in place.
std::vector<std::string> CrewNames(const PlayerEntry& player) {
    std::vector<std::string> names;
    for (const CrewEntry& member : player.crew)
        names.push_back(FieldText(member.info.Name));
    return names;
}

TEST_F(PlayerPropertiesTest, OkTakesThePageAndTheCrewIntoTheRenamedFile) {
    // The queued replies are used in turn: first the picture file that the portrait button asks
    // for, then the Ok that confirms the dismissal.
    questions.Queue(FacePath());
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                sheet->findChild<QLineEdit*>(u"1284"_s)->setText(u"Berta"_s);
                                sheet->findChild<IconComboBox*>(u"1276"_s)->SetValue(3);
                                sheet->findChild<IconComboBox*>(u"1280"_s)->SetValue(2);
                                // The third side button; the check below expects it to be stored
                                // as Side 2.
                                sheet->findChild<QRadioButton*>(u"1307"_s)->click();
                                Click(sheet, "1291");
                                auto* list = sheet->findChild<QTreeView*>(u"1045"_s);
                                SelectRows(list, {1}); // Lena stops taking part
                                // Only Lena is selected here, so only her participation flips,
                                // from 0 to 1, as the checks on crew[1] show.
                                Click(sheet, "1047");
                                SelectRows(list, {2}); // Otto is dismissed
                                Click(sheet, "1044");
                                // OK writes the page and the crew into a file named after the new
                                // name, Berta.q7p, and removes Anna.q7p.
                                Click(sheet, "1");
                            }}});
    Run();

    // The sheet is the only dialog shown; the questions queued above are answered without any
    // further dialog.
    EXPECT_EQ(answers.seen, QStringList{u"PlayerPropertiesSheet"_s});
    EXPECT_FALSE(FileExists(world.PlayerPath("Anna.q7p")));
    const PlayerEntry berta = Reloaded("Berta.q7p");
    EXPECT_EQ(berta.Name(), "Berta");
    EXPECT_EQ(berta.info.Color, 3);
    EXPECT_EQ(berta.info.Control, 2);
    EXPECT_EQ(berta.info.Side, 2);
    // Points are not on the page, so the 120 written in the fixture must come through the rename
    // unchanged.
    EXPECT_EQ(berta.info.Points, 120);
    EXPECT_EQ(berta.portrait.Width(), 6);
    EXPECT_EQ(CrewNames(berta), (std::vector<std::string>{"Kurt", "Lena"}));
    EXPECT_EQ(berta.crew[0].info.Participation, 0);
    EXPECT_EQ(berta.crew[1].info.Participation, 1);
    // Besides the file, the roster entry in memory takes the new portrait and the new path.
    EXPECT_EQ(roster.Entry(0).portrait.Width(), 6);
    EXPECT_EQ(roster.Entry(0).path, QString::fromStdString(world.PlayerPath("Berta.q7p")));
    // A successful run asks no message question at all.
    EXPECT_EQ(questions.Count(u"message"_s), 0);
}

TEST_F(PlayerPropertiesTest, ValuesThatNoPictureOrRadioShowsAreKept) {
    // Color 99 lies beyond the eight colour pictures, and Control and Side also go beyond the
    // choices the tests use, so none of the three values can be shown.
    roster.Entry(0).info.Color = 99;
    roster.Entry(0).info.Control = 9;
    roster.Entry(0).info.Side = 7;
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                // With nothing to show, the colour box reports -1; OK must still
                                // keep 99 rather than store -1.
                                EXPECT_EQ(sheet->findChild<IconComboBox*>(u"1276"_s)->Value(), -1);
                                Click(sheet, "1");
                            }}});
    Run();
    const PlayerEntry anna = Reloaded("Anna.q7p");
    EXPECT_EQ(anna.info.Color, 99);
    EXPECT_EQ(anna.info.Control, 9);
    EXPECT_EQ(anna.info.Side, 7);
}

TEST_F(PlayerPropertiesTest, CancelWritesNothingAndGivesTheCrewBack) {
    // Kept byte for byte, so the check below proves Cancel did not rewrite the file, even with the
    // same content.
    const QByteArray before = ReadAll(QString::fromStdString(world.PlayerPath("Anna.q7p")));
    questions.Queue(FacePath());
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                sheet->findChild<QLineEdit*>(u"1284"_s)->setText(u"Berta"_s);
                                Click(sheet, "1291");
                                auto* list = sheet->findChild<QTreeView*>(u"1045"_s);
                                // All three members have their participation flipped, and then
                                // Kurt and Otto are dismissed, so Cancel has several crew changes
                                // to undo.
                                SelectRows(list, {0, 1, 2});
                                Click(sheet, "1047");
                                SelectRows(list, {0, 2});
                                Click(sheet, "1044");
                                Click(sheet, "2");
                            }}});
    Run();

    EXPECT_EQ(ReadAll(QString::fromStdString(world.PlayerPath("Anna.q7p"))), before);
    EXPECT_FALSE(FileExists(world.PlayerPath("Berta.q7p")));
    const PlayerEntry& anna = roster.Entry(0);
    EXPECT_EQ(anna.Name(), "Anna");
    // Anna had no portrait in the fixture, so the picture chosen on the page must not reach the
    // roster entry.
    EXPECT_FALSE(anna.portrait.IsValid());
    EXPECT_EQ(CrewNames(anna), (std::vector<std::string>{"Kurt", "Lena", "Otto"}));
    for (const CrewEntry& member : anna.crew)
        EXPECT_EQ(member.info.Participation, 0);
}

TEST_F(PlayerPropertiesTest, ChoosingAndThenRemovingThePictureRemovesThePortrait) {
    // Gives Anna a stored portrait first, so the sheet opens with a picture to show and later
    // remove.
    roster.ApplyProperties(0, {"Anna"}, PortraitChange::FromFile(FacePath()), world.Context());
    ASSERT_TRUE(Reloaded("Anna.q7p").portrait.IsValid());
    questions.Queue(FacePath());
    std::vector<bool> shown;
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [&](QDialog* dialog) {
                                auto* sheet = static_cast<PlayerPropertiesSheet*>(dialog);
                                shown.push_back(sheet->Player().ShownPortrait() != nullptr);
                                Click(sheet, "1291");
                                shown.push_back(sheet->Player().ShownPortrait() != nullptr);
                                // Removing follows choosing in the same session, so the chosen
                                // file must not win over the removal.
                                Click(sheet, "1289");
                                shown.push_back(sheet->Player().ShownPortrait() != nullptr);
                                Click(sheet, "1");
                            }}});
    Run();

    // Shown on opening, still shown after choosing a new file, gone after removing.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Reloaded("Anna.q7p").portrait.IsValid());
    EXPECT_FALSE(roster.Entry(0).portrait.IsValid());
}

TEST_F(PlayerPropertiesTest, APictureThatDoesNotLoadStillGoesIntoTheFile) {
    // A file whose bytes are no bitmap at all.
    writeFile(world.dir.path("broken.bmp"), "not a bitmap");
    questions.Queue(QString::fromStdString(world.dir.path("broken.bmp")));
    const Dib* shown = nullptr;
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [&](QDialog* dialog) {
                                auto* sheet = static_cast<PlayerPropertiesSheet*>(dialog);
                                Click(sheet, "1291");
                                shown = sheet->Player().ShownPortrait();
                                // The change is still recorded as coming from a file even though
                                // nothing could be shown.
                                EXPECT_EQ(sheet->Portrait().kind, PortraitChange::Kind::FromFile);
                                Click(sheet, "1");
                            }}});
    Run();
    EXPECT_EQ(shown, nullptr);
    // The roster keeps no portrait because the bytes could not be loaded as a picture.
    EXPECT_FALSE(roster.Entry(0).portrait.IsValid());
    Q7Group file;
    ASSERT_TRUE(file.Open(world.PlayerPath("Anna.q7p")));
    std::vector<uint8_t> portrait;
    // The file's bytes are stored as they are under Portrait.bmp, as the string compared below
    // shows.
    EXPECT_TRUE(file.LoadEntry("Portrait.bmp", portrait));
    file.Close();
    EXPECT_EQ(std::string(portrait.begin(), portrait.end()), "not a bitmap");
}

TEST_F(PlayerPropertiesTest, ReadOnlyMediumRefusesWithoutOpeningTheSheet) {
    // Set before Run, so the command refuses before any sheet is built.
    readOnly = true;
    DialogAnswers answers({});
    Run();
    EXPECT_TRUE(answers.seen.isEmpty());
    // The single question is a message whose text starts with the refusal for a game started from
    // CD.
    ASSERT_EQ(questions.AskedQuestions().size(), 1);
    EXPECT_EQ(questions.AskedQuestions()[0].kind, u"message"_s);
    EXPECT_TRUE(questions.AskedQuestions()[0].text.startsWith(
        u"Wenn das Spiel von CD gestartet wird, können keine Spieler"_s));
}

TEST_F(PlayerPropertiesTest, AFileThatCannotBeMovedKeepsItsNameAndTheUserIsTold) {
    // The file vanished behind the program's back: there is nothing to move.
    EraseItem(world.PlayerPath("Anna.q7p"));
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                sheet->findChild<QLineEdit*>(u"1284"_s)->setText(u"Berta"_s);
                                Click(sheet, "1");
                            }}});
    Run();
    EXPECT_EQ(roster.Entry(0).Name(), "Anna");
    // The player is written back under the old name, matching the message's claim that it was
    // saved in that file.
    EXPECT_EQ(Reloaded("Anna.q7p").Name(), "Anna");
    EXPECT_FALSE(FileExists(world.PlayerPath("Berta.q7p")));
    ASSERT_EQ(questions.AskedQuestions().size(), 1);
    EXPECT_EQ(questions.AskedQuestions()[0].text,
              u"Der Spieler konnte nicht umbenannt werden: Die Datei \"%1\" lässt sich nicht "
              u"verschieben. Der Spieler behält seinen bisherigen Namen und wurde in dieser "
              u"Datei gespeichert."_s.arg(Q(world.PlayerPath("Anna.q7p"))));
}

TEST_F(PlayerPropertiesTest, ASaveThatFailsIsReportedWithTheFileNameAlone) {
    // The player folder has become a plain file: nothing can be written or moved there. A
    // failed rename then does not claim the player was saved under the old name.
    std::filesystem::remove_all(world.dir.path("players"));
    // A plain file where the folder was, so every write and move below it fails.
    writeFile(world.dir.path("players"), "no folder");
    size_t messages = 0;
    // Keeping the name (Anna) and renaming (Berta) must both produce the same save failure, so
    // neither message claims a save under the old name.
    for (const QString& typedName : {u"Anna"_s, u"Berta"_s}) {
        DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [&](QDialog* sheet) {
                                    sheet->findChild<QLineEdit*>(u"1284"_s)->setText(typedName);
                                    Click(sheet, "1");
                                }}});
        Run();
        // Each run adds exactly one message, so the count goes 1, then 2.
        ASSERT_EQ(questions.AskedQuestions().size(), ++messages) << typedName.toStdString();
        EXPECT_EQ(questions.AskedQuestions().back().text,
                  u"Der Spieler konnte nicht gespeichert werden: Die Datei \"%1\" lässt sich "
                  u"nicht schreiben. Die bisherige Datei ist unverändert."_s.arg(
                      Q(world.PlayerPath("Anna.q7p"))));
    }
}

// A rename whose new file cannot be written (every temporary name beside it is taken, as on a
// disk that takes no new file) renames nothing: the old file stays as it was, and the message
// names it.
TEST_F(PlayerPropertiesTest, ARenameThatCannotBeWrittenLeavesTheOldFileAndSaysSo) {
    // Takes all 1000 temporary names, from ~q7000 to ~q7999, in both the Berta. and the Berta.q7p.
    // form, e.g. i = 7 gives Berta.~q7007 and Berta.q7p.~q7007.
    for (int i = 0; i <= 999; ++i) {
        char extension[8];
        // "~q7" plus three digits is 6 characters, plus the terminating zero 7, which fits the
        // 8-byte buffer for every i up to 999.
        std::snprintf(extension, sizeof extension, "~q7%03d", i);
        writeFile(world.PlayerPath("Berta." + std::string(extension)), "taken");
        writeFile(world.PlayerPath("Berta.q7p." + std::string(extension)), "taken");
    }
    const Bytes before = readFile(world.PlayerPath("Anna.q7p"));
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                sheet->findChild<QLineEdit*>(u"1284"_s)->setText(u"Berta"_s);
                                Click(sheet, "1");
                            }}});
    Run();
    EXPECT_EQ(roster.Entry(0).Name(), "Anna");
    // The old file must be unchanged, not merely still present.
    EXPECT_EQ(readFile(world.PlayerPath("Anna.q7p")), before);
    EXPECT_FALSE(FileExists(world.PlayerPath("Berta.q7p")));
    ASSERT_EQ(questions.AskedQuestions().size(), 1);
    EXPECT_EQ(
        questions.AskedQuestions()[0].text,
        u"Der Spieler konnte nicht gespeichert werden: Die Datei \"%1\" lässt sich nicht "
        u"schreiben. Die bisherige Datei ist unverändert."_s.arg(Q(world.PlayerPath("Anna.q7p"))));
}

TEST_F(PlayerPropertiesTest, SheetShowsTheValuesTabsAndHelp) {
    roster.Entry(0).info.Color = 5;
    roster.Entry(0).info.Side = 3;
    roster.Entry(0).info.RoundsWon = 4;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown below as 01:02:05.
    roster.Entry(0).info.TotalPlayTime = 3725;
    PlayerServices services = Services();
    PlayerPropertiesSheet sheet(services, 0, nullptr);
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), u"Spielereigenschaften"_s);
    EXPECT_TRUE(sheet.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    SkinnedTabWidget& tabs = sheet.Tabs();
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(0), u"Spieler"_s);
    EXPECT_EQ(tabs.tabText(1), u"Mannschaft"_s);
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    EXPECT_FALSE(tabs.tabIcon(1).isNull());
    EXPECT_EQ(tabs.currentIndex(), 0);
    // Exactly one button each for "1" and "2", the names the other tests click to accept and to
    // cancel.
    EXPECT_EQ(sheet.findChildren<QAbstractButton*>(u"1"_s).size(), 1);
    EXPECT_EQ(sheet.findChildren<QAbstractButton*>(u"2"_s).size(), 1);

    EXPECT_EQ(sheet.findChild<IconComboBox*>(u"1276"_s)->Value(), 5);
    // Eight colour pictures and five control pictures; the table below checks the first, a middle
    // and the last of each.
    EXPECT_EQ(sheet.findChild<IconComboBox*>(u"1276"_s)->count(), 8);
    EXPECT_EQ(sheet.findChild<IconComboBox*>(u"1280"_s)->count(), 5);
    // Every picture is spoken by its name.
    const struct {
        const char* box;
        int item;
        QString name;
    } pictures[] = {{"1276", 0, u"Blau"_s},
                    {"1276", 5, u"Türkis"_s},
                    {"1276", 7, u"Weiß"_s},
                    {"1280", 0, u"Tastatur, Block 1"_s},
                    {"1280", 3, u"Tastatur, Block 4"_s},
                    {"1280", 4, u"Gamepad"_s}};
    for (const auto& picture : pictures) {
        const auto* box = sheet.findChild<IconComboBox*>(QString::fromLatin1(picture.box));
        EXPECT_EQ(box->model()->index(picture.item, 0).data(Qt::AccessibleTextRole), picture.name)
            << picture.box << ' ' << picture.item;
    }
    // Side 3 checks the button after 1307, which the other tests show stores Side 2.
    EXPECT_TRUE(sheet.findChild<QRadioButton*>(u"1308"_s)->isChecked());
    EXPECT_EQ(sheet.findChild<QLabel*>(u"1302"_s)->text(), u"4"_s);
    // The 120 points written in the fixture, shown as text.
    EXPECT_EQ(sheet.findChild<QLabel*>(u"1304"_s)->text(), u"120"_s);
    EXPECT_EQ(sheet.findChild<QLabel*>(u"1288"_s)->text(), u"01:02:05"_s);
    // The help of a control is the text of its number, also for a part inside the control.
    const auto* help = sheet.findChild<ContextHelp*>();
    ASSERT_NE(help, nullptr);
    auto* name = sheet.findChild<QLineEdit*>(u"1284"_s);
    auto* crew = sheet.findChild<QTreeView*>(u"1045"_s);
    EXPECT_EQ(help->TextOf(help->ControlOf(name)), u"Hilfe 1284"_s);
    // A click inside the list's viewport still finds the list as the control, so its help is that
    // of 1045.
    EXPECT_EQ(help->TextOf(help->ControlOf(crew->viewport())), u"Hilfe 1045"_s);

    // Every control is named for assistive technology.
    for (const char* id : {"1284", "1276", "1280", "1305", "1291", "1289", "1045", "1047"}) {
        QWidget* control = sheet.findChild<QWidget*>(QString::fromLatin1(id));
        ASSERT_NE(control, nullptr) << id;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // Fails if any of these controls has no accessible name.
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << id;
    }
    // A drop-down list is labelled by its caption (its name is what it shows).
    const auto labels = QAccessible::queryAccessibleInterface(sheet.findChild<QWidget*>(u"1276"_s))
                            ->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    // The colour list's label relation points at its caption "Farbe:".
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), u"Farbe:"_s);
}

// The sheet drives its pages as every sheet of tab pages does: each page is named after its
// dialog, loading a page shows the player's values again, and only OK stores what the player
// page shows, leaving the rank alone.
TEST_F(PlayerPropertiesTest, PagesAreLoadedAndStoredByTheSheet) {
    roster.Entry(0).info.Color = 5;
    roster.Entry(0).info.Rank = 3;
    PlayerServices services = Services();
    PlayerPropertiesSheet sheet(services, 0, nullptr);
    sheet.show();
    // Each page object is named "dlg" followed by its dialog id, as the checks below show.
    EXPECT_EQ(sheet.Player().DialogId(), 147);
    EXPECT_EQ(sheet.Crew().DialogId(), 145);
    EXPECT_EQ(sheet.Tabs().widget(0), &sheet.Player());
    EXPECT_EQ(sheet.Tabs().widget(1), &sheet.Crew());
    EXPECT_EQ(sheet.Player().objectName(), u"dlg147"_s);
    EXPECT_EQ(sheet.Crew().objectName(), u"dlg145"_s);

    auto* name = sheet.findChild<QLineEdit*>(u"1284"_s);
    auto* colour = sheet.findChild<IconComboBox*>(u"1276"_s);
    name->setText(u"Berta"_s);
    colour->SetValue(2);
    // Loading again overwrites the typed name and colour with the player's stored values.
    sheet.Player().Load(0);
    EXPECT_EQ(name->text(), u"Anna"_s);
    EXPECT_EQ(colour->Value(), 5);

    name->setText(u"Berta"_s);
    colour->SetValue(2);
    // Editing the page alone does not change Properties; only accept copies the page into it.
    EXPECT_EQ(sheet.Properties().name, "Anna");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(sheet.Properties().name, "Berta");
    EXPECT_EQ(sheet.Properties().color, 2);
    // The rank is not on the page, so the 3 set above survives accept.
    EXPECT_EQ(sheet.Properties().rank, 3);
}

TEST_F(PlayerPropertiesTest, TheWholeFlowWorksByKeyboard) {
    questions.Queue(ConfirmationReply{Answer::Ok, false});
    DialogAnswers answers(
        {{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
              sheet->activateWindow();
              // Key events only reach the sheet once it is the active window; asserting stops the
              // lambda here if it never becomes active.
              ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
              auto* name = sheet->findChild<QLineEdit*>(u"1284"_s);
              // The name field has focus when the sheet opens, so typing needs no click.
              EXPECT_TRUE(name->hasFocus());
              name->selectAll();
              QTest::keyClicks(name, u"Carla"_s);
              // Alt+3 chooses the third side (a mnemonic clicks the button
              // as it is seen to be pressed, a moment later).
              QTest::keyClick(sheet, Qt::Key_3, Qt::AltModifier);
              auto* third = sheet->findChild<QRadioButton*>(u"1307"_s);
              // The button is checked a moment after the key, so the test waits rather than
              // checking at once.
              EXPECT_TRUE(QTest::qWaitFor([&] { return third->isChecked(); }));
              // Ctrl+Tab leads to the crew page.
              QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
              auto* list = sheet->findChild<QTreeView*>(u"1045"_s);
              EXPECT_TRUE(list->isVisible());
              list->setFocus();
              QTest::keyClick(list, Qt::Key_End);
              QTest::keyClick(list, Qt::Key_Space);
              QTest::keyClick(sheet, Qt::Key_L, Qt::AltModifier);
              // Alt+L removes a member after the queued Ok; the list going from three rows to two
              // shows the dismissal ran.
              EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount() == 2; }));
              // Return in the list accepts the whole sheet, writing Carla.q7p.
              QTest::keyClick(list, Qt::Key_Return);
          }}});
    Run();
    const PlayerEntry carla = Reloaded("Carla.q7p");
    EXPECT_EQ(carla.info.Side, 2);
    // Otto, the last row reached with End, is the one dismissed.
    EXPECT_EQ(CrewNames(carla), (std::vector<std::string>{"Kurt", "Lena"}));
}

TEST_F(PlayerPropertiesTest, EscapeCancels) {
    DialogAnswers answers({{u"PlayerPropertiesSheet"_s, [](QDialog* sheet) {
                                sheet->findChild<QLineEdit*>(u"1284"_s)->setText(u"Dora"_s);
                                // Escape cancels like button 2, so the typed name is never
                                // written.
                                QTest::keyClick(sheet, Qt::Key_Escape);
                            }}});
    Run();
    EXPECT_TRUE(FileExists(world.PlayerPath("Anna.q7p")));
    // Nothing was renamed: Anna.q7p still exists and no Dora.q7p was created.
    EXPECT_FALSE(FileExists(world.PlayerPath("Dora.q7p")));
}

} // namespace
} // namespace brixo::test

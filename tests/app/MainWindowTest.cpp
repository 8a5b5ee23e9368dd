// The main window: the three page states with their tabs, captions and buttons, the option tabs
// by user mode, the remembered tab, Back and Next, Enter and Escape, the menu, the context help
// and the about box.
#include "MainWindow.h"

#include "AboutBox.h"
#include "AppTesting.h"
#include "PlayerListPage.h"
#include "RoundSelectionPage.h"
#include "StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QWhatsThis>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Fixture that starts an application with four rounds and opens its main window. Buttons and the
// tab bar are found by their numeric object names, so each id passed to the helpers must be an
// object name the window gives one of its children.
class MainWindowTest : public ::testing::Test {
protected:
    // Adds the rounds A to D with the titles "Runde A" to "Runde D" and skips the welcome dialog.
    // It writes the user mode before StartUp so the started application reads it, then creates and
    // shows the window. Later tests treat index 2 as C.q7s and index 3 as D.q7s. Open is meant to
    // run once per started harness; the user mode test shuts the harness down before calling it
    // again.
    MainWindow& Open(int userMode = 0) {
        for (const char* name : {"A.q7s", "B.q7s", "C.q7s", "D.q7s"})
            EXPECT_TRUE(harness.AddRound(name, std::string("Runde ") + name[0]));
        harness.SkipWelcome();
        harness.config->WriteInt("General", "UserMode", userMode);
        EXPECT_TRUE(harness.Make().StartUp());
        MainWindow& window = harness.app->CreateMainWindow();
        window.show();
        return window;
    }
    // Searches the application's current window, not a stored reference, and returns nullptr when
    // no QPushButton has that number as its object name.
    QPushButton* Button(int id) const {
        return harness.app->Window()->findChild<QPushButton*>(QString::number(id));
    }
    // Looked up again on each call, because the tabs this bar holds change with the page state.
    QTabBar* Tabs() const { return harness.app->Window()->findChild<QTabBar*>(u"1201"_s); }
    // Collects the tab labels in bar order, e.g. {"Spieler"} on the player page.
    QStringList TabTexts() const {
        QStringList texts;
        for (int i = 0; i < Tabs()->count(); ++i)
            texts.append(Tabs()->tabText(i));
        return texts;
    }
    // A real left click at the button's centre, so a disabled button ignores it just as it would
    // ignore the user's click.
    void Click(int id) const { QTest::mouseClick(Button(id), Qt::LeftButton); }

    // Each test gets a new harness; it holds the application, the settings, the log of asked
    // questions and the test directories.
    AppHarness harness;
};

// Walks from players to rounds to round options with Next, then back twice with Back. At each
// state it checks the tab labels, the caption, the current page's name, and which buttons are
// shown and enabled.
TEST_F(MainWindowTest, PageStatesShowTheirTabsCaptionsAndButtons) {
    MainWindow& window = Open();
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
    EXPECT_EQ(TabTexts(), QStringList{u"Spieler"_s});
    EXPECT_EQ(window.windowTitle(), u"Brixo 4 - Spielerwahl"_s);
    EXPECT_EQ(window.CurrentPage()->objectName(), u"dlg144"_s);
    EXPECT_EQ(Button(1196)->text(), u"Beenden"_s);
    EXPECT_EQ(Button(1197)->text(), u"Rundenwahl ->"_s);
    EXPECT_TRUE(Button(1197)->isVisible() && Button(1197)->isEnabled());
    EXPECT_FALSE(Button(1199)->isVisible());
    EXPECT_FALSE(Button(1200)->isVisible());

    Click(1197);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    EXPECT_EQ(TabTexts(), QStringList{u"Runden"_s});
    EXPECT_EQ(window.windowTitle(), u"Brixo 4 - Rundenwahl"_s);
    EXPECT_EQ(window.CurrentPage()->objectName(), u"dlg151"_s);
    EXPECT_FALSE(window.PlayerPage().isVisible());
    EXPECT_EQ(Button(1196)->text(), u"<- Spielerwahl"_s);
    EXPECT_EQ(Button(1197)->text(), u"Rundenoptionen ->"_s);
    // The page selects its first round at once, which may be started and edited.
    EXPECT_EQ(window.SelectedRound(), 0);
    EXPECT_TRUE(Button(1197)->isVisible());
    EXPECT_TRUE(Button(1197)->isEnabled());
    EXPECT_TRUE(Button(1200)->isVisible());
    EXPECT_TRUE(Button(1200)->isEnabled());
    EXPECT_FALSE(Button(1199)->isVisible());

    // Without a selected round neither Next nor Start can be used.
    window.SetSelectedRound(-1, true, {});
    EXPECT_FALSE(Button(1197)->isEnabled());
    EXPECT_FALSE(Button(1200)->isEnabled());

    // The caption of the options page ends with the name passed here ("Duell im Tal"), not with
    // the round's own title "Runde D".
    window.SetSelectedRound(3, true, u"Duell im Tal"_s);
    EXPECT_TRUE(Button(1197)->isEnabled());
    EXPECT_TRUE(Button(1200)->isEnabled());
    Click(1197);
    EXPECT_EQ(window.State(), MainWindow::PageState::RoundOptions);
    EXPECT_EQ(ShownCaption(window), u"Brixo 4 - Rundenoptionen - Duell im Tal"_s);
    EXPECT_EQ(Button(1196)->text(), u"<- Rundenwahl"_s);
    EXPECT_FALSE(Button(1197)->isVisible());
    EXPECT_TRUE(Button(1199)->isVisible());
    EXPECT_TRUE(Button(1200)->isVisible());
    EXPECT_EQ(window.CurrentPage()->objectName(), u"dlg130"_s);

    // Back retraces the two Next steps one at a time: options to rounds, then rounds to players.
    Click(1196);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    Click(1196);
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
}

// A false second argument disables only Next, so the round can still be started. Index -1 disables
// both buttons whatever the flag is.
TEST_F(MainWindowTest, RoundWhoseOptionsAreLockedOnlyStarts) {
    MainWindow& window = Open();
    Click(1197);
    window.SetSelectedRound(0, false, u"Gesperrt"_s);
    EXPECT_FALSE(Button(1197)->isEnabled());
    EXPECT_TRUE(Button(1200)->isEnabled());
    window.SetSelectedRound(-1, true, {});
    EXPECT_FALSE(Button(1197)->isEnabled());
    EXPECT_FALSE(Button(1200)->isEnabled());
}

// D.q7s is deleted from the game directory before it is selected. Next then refuses, the state
// stays Rounds, and the last message is the text D151.s2. Selecting C, whose file is still there,
// goes on: the application edits C's path and writes the working copy to temp.
TEST_F(MainWindowTest, RoundWithoutWorkingCopyStaysOnTheRoundPage) {
    MainWindow& window = Open();
    Click(1197);
    ASSERT_TRUE(QFile::remove(harness.Path("game/D.q7s")));
    window.SetSelectedRound(3, true, u"Runde D"_s);
    Click(1197);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    ASSERT_EQ(harness.questions.Count(u"message"_s), 2); // after the missing definitions
    EXPECT_EQ(harness.questions.AskedQuestions().back().text, Str("D151.s2"));

    window.SetSelectedRound(2, true, u"Runde C"_s);
    Click(1197);
    EXPECT_EQ(window.State(), MainWindow::PageState::RoundOptions);
    EXPECT_EQ(harness.app->RoundBeingEdited().round.fileName,
              harness.Path("game/C.q7s").toStdString());
    EXPECT_TRUE(QFile::exists(harness.Path("temp/~EditRound.tmp")));
}

// Each case starts a new application with its user mode. Modes 0 and 1 give six option tabs. Mode
// 2 gives seven, with "Umwelt" in place of "Tiere" and "Komponenten" added at the end.
TEST_F(MainWindowTest, OptionTabsFollowTheUserMode) {
    const QStringList common{u"Spiel"_s, u"Landschaft"_s, u"Ausrüstung"_s};
    struct Case {
        int userMode;
        QStringList rest;
    };
    for (const Case& c :
         {Case{0, {u"Tiere"_s, u"Wetter"_s, u"Katastrophen"_s}},
          Case{1, {u"Tiere"_s, u"Wetter"_s, u"Katastrophen"_s}},
          Case{2, {u"Umwelt"_s, u"Wetter"_s, u"Katastrophen"_s, u"Komponenten"_s}}}) {
        // The fixture's application moves into `fresh`, which goes out of scope at the end of the
        // iteration. The fixture harness is shut down so that Open can start a new application on
        // it.
        AppHarness fresh;
        std::swap(harness.app, fresh.app);
        MainWindowTest::harness.ShutDown();
        MainWindow& window = Open(c.userMode);
        // Selecting an editable round, then showing the round page and then the options page,
        // reaches the option tabs without any clicks.
        window.SetSelectedRound(0, true, u"Runde"_s);
        window.ShowRoundSelection();
        window.ShowRoundOptions();
        EXPECT_EQ(TabTexts(), common + c.rest) << c.userMode;
        // Every tab shows its own page.
        const QStringList pages{u"dlg130"_s, u"dlg131"_s, u"dlg129"_s, u"dlg128"_s,
                                u"dlg132"_s, u"dlg127"_s, u"dlg158"_s};
        for (int tab = 0; tab < Tabs()->count(); ++tab) {
            Tabs()->setCurrentIndex(tab);
            EXPECT_EQ(window.CurrentPage()->objectName(), pages[tab]) << tab;
            EXPECT_TRUE(window.CurrentPage()->isVisible());
        }
        // The last case's application is shut down here as well, before the fixture itself is torn
        // down.
        harness.ShutDown();
    }
}

// The tab chosen on the options page outlives Back and the choice of a different round. Next
// reopens the page on index 4 and its page "dlg132", the same pair as in the user mode table.
TEST_F(MainWindowTest, OptionsReopenOnTheRememberedTab) {
    MainWindow& window = Open();
    window.SetSelectedRound(1, true, u"Erste"_s);
    window.ShowRoundSelection();
    window.ShowRoundOptions();
    Tabs()->setCurrentIndex(4); // "Wetter"
    Click(1196);
    window.SetSelectedRound(2, true, u"Zweite"_s);
    Click(1197);
    EXPECT_EQ(Tabs()->currentIndex(), 4);
    EXPECT_EQ(window.CurrentPage()->objectName(), u"dlg132"_s);
}

// The record box 1198 is a single widget across the pages. It is checked on the player page and is
// still shown and checked two Next clicks later, on the options page.
TEST_F(MainWindowTest, RecordBoxKeepsItsStateOnEveryPage) {
    MainWindow& window = Open();
    auto* record = window.findChild<QCheckBox*>(u"1198"_s);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->text(), u"&Aufnahme"_s);
    record->setChecked(true);
    window.SetSelectedRound(0, true, u"Runde"_s);
    Click(1197);
    Click(1197);
    EXPECT_TRUE(record->isVisible());
    EXPECT_TRUE(record->isChecked());
}

// exec runs the window modally, and WhenModalOpens clicks Back once the loop has shown it. On the
// player page Back rejects the dialog and hides the window.
TEST_F(MainWindowTest, BackOnThePlayerPageEndsTheWindow) {
    MainWindow& window = Open();
    window.hide(); // the window runs modally, as the application runs it
    WhenModalOpens([this](QWidget*) { Click(1196); });
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

// Reads the four actions by object name in the order of `expected`. The ASSERT stops at the first
// id that has no action.
TEST_F(MainWindowTest, MenuHoldsItsCommands) {
    MainWindow& window = Open();
    const QStringList expected{u"&Optionen..."_s, u"Brixo 3 &Spieler importieren..."_s,
                               u"&Hilfethemen"_s, u"&Über Brixo 4..."_s};
    QStringList texts;
    for (const char* id : {"32775", "32774", "57667", "57664"}) {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(id));
        ASSERT_TRUE(action) << id;
        texts.append(action->text());
    }
    EXPECT_EQ(texts, expected);
}

// Writes a help file into the game directory before any test opens the window. Each paragraph
// starts with an anchor named "ctx" plus a control's object name. As the tests below show, the
// paragraph becomes that control's whatsThis text with its markup dropped and "&auml;" turned into
// "ä". A control without an anchor, such as 1196, gets an empty text.
class ContextHelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        QFile help(harness.Path("game/Brixo4DE.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html><body><p><a name=\"ctx1197\"></a><b>Weiter:</b> zur n&auml;chsten "
                   "Seite.</p><p><a name=\"ctx1284\"></a>Breite der Karte.</p></body></html>");
    }
    // Hides any pop-up that is still shown, so the next test's PopUp() starts with none.
    void TearDown() override { QWhatsThis::hideText(); }

    // The help pop-up on the screen, if one is shown.
    static QWidget* PopUp() {
        // QWhatsThat is Qt's private class for the pop-up, so it can only be found by its class
        // name among the top-level widgets.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("QWhatsThat") && window->isVisible())
                return window;
        return nullptr;
    }
};

// F1 shows the pop-up for a focused control that has a paragraph. For 1196, which has none,
// whatsThis stays empty and no pop-up appears.
TEST_F(ContextHelpTest, F1ShowsTheHelpTextOfTheFocusedControl) {
    MainWindow& window = Open();
    Button(1197)->setFocus();
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(Button(1197)->whatsThis(), u"Weiter: zur nächsten Seite."_s);
    EXPECT_TRUE(PopUp());
    QWhatsThis::hideText();
    Button(1196)->setFocus();
    QTest::keyClick(Button(1196), Qt::Key_F1);
    EXPECT_EQ(Button(1196)->whatsThis(), QString());
    EXPECT_FALSE(PopUp());
}

TEST_F(ContextHelpTest, WhatsThisModeShowsTheHelpOfTheClickedControl) {
    MainWindow& window = Open();
    // A control of a page whose click lands on a part inside it.
    auto* control = new QSpinBox(window.CurrentPage());
    control->setObjectName(u"1284"_s);
    control->show();
    auto* inside = control->findChild<QLineEdit*>();
    ASSERT_TRUE(inside);

    struct Case {
        QWidget* clicked;
        QWidget* control;
        QString text;
    };
    // In each case one click both shows the pop-up and ends the mode.
    for (const Case& c : {Case{Button(1197), Button(1197), u"Weiter: zur nächsten Seite."_s},
                          Case{inside, control, u"Breite der Karte."_s}}) {
        // The title bar's "?" button puts the application into this mode.
        QWhatsThis::enterWhatsThisMode();
        ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(c.clicked, Qt::LeftButton);
        EXPECT_TRUE(PopUp()) << c.control->objectName().toStdString();
        EXPECT_EQ(c.control->whatsThis(), c.text);
        EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
        QWhatsThis::hideText();
    }
    // A control without a help text shows nothing, and its click does not reach it.
    QWhatsThis::enterWhatsThisMode();
    // The click reaches Back while the mode is on. The window neither goes back nor closes, and no
    // pop-up appears.
    QTest::mouseClick(Button(1196), Qt::LeftButton);
    EXPECT_FALSE(PopUp());
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
    EXPECT_TRUE(window.isVisible());
    // Leaves the mode by hand so that it does not carry over into TearDown.
    QWhatsThis::leaveWhatsThisMode();
}

// Shift+F1 turns the mode on. The next click on Next only shows its help; the page stays Players.
TEST_F(ContextHelpTest, ShiftF1StartsTheWhatsThisMode) {
    MainWindow& window = Open();
    Button(1197)->setFocus();
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(Button(1197), Qt::LeftButton);
    EXPECT_TRUE(PopUp());
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
}

// Each of the three states is tried with four focus targets: a new line edit on the page, the tab
// bar, Back and Next. For each, Return and keypad Enter must leave the state and the window's
// visibility unchanged. Show* moves between the states directly, since the keys must not.
TEST_F(MainWindowTest, EnterNeverMovesBetweenPagesOrEndsTheProgram) {
    MainWindow& window = Open();
    window.SetSelectedRound(0, true, u"Runde"_s);
    for (const auto state : {MainWindow::PageState::Players, MainWindow::PageState::Rounds,
                             MainWindow::PageState::RoundOptions}) {
        if (state == MainWindow::PageState::Rounds)
            window.ShowRoundSelection();
        if (state == MainWindow::PageState::RoundOptions)
            window.ShowRoundOptions();
        // Parented to the current page, so the window owns the edit. Each state adds another one.
        auto* edit = new QLineEdit(window.CurrentPage());
        edit->show();
        for (QWidget* focused :
             {static_cast<QWidget*>(edit), static_cast<QWidget*>(Tabs()),
              static_cast<QWidget*>(Button(1196)), static_cast<QWidget*>(Button(1197))}) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Return);
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(window.State(), state) << focused->objectName().toStdString();
            EXPECT_TRUE(window.isVisible());
        }
    }
}

// The mnemonics of what the window shows: its menus, its visible buttons and the labels of its
// fields.
QStringList Mnemonics(const QWidget& window) {
    QStringList keys;
    // QKeySequence::mnemonic takes the key after "&", e.g. "&Aufnahme" gives "Alt+A". A text
    // without "&" adds nothing.
    const auto add = [&keys](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.append(key.toString());
    };
    // Only the menu bar's top-level entries count, not the items inside the menus.
    for (const QAction* menu : window.findChild<QMenuBar*>()->actions())
        add(menu->text());
    // Only visible buttons count, so controls on the pages not shown are left out.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible())
            add(button->text());
    // A label's mnemonic works by moving focus to its buddy, so only labels that have one count.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->buddy())
            add(label->text());
    return keys;
}

// The round page by keyboard alone: Tab leads from the tree to "Aufnahme" and on to "Starten",
// both answer to mnemonics of their own, and Enter in the tree starts the round. No two menus or
// controls of a page share a mnemonic.
TEST_F(MainWindowTest, RoundPageIsWorkedByKeyboardAlone) {
    MainWindow& window = Open();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.SetSelectedRound(0, true, u"Runde"_s);
    // Options comes before Rounds so that the loop ends on the round page, where the keyboard part
    // below runs.
    for (const auto state : {MainWindow::PageState::Players, MainWindow::PageState::RoundOptions,
                             MainWindow::PageState::Rounds}) {
        if (state == MainWindow::PageState::RoundOptions)
            window.ShowRoundOptions();
        if (state == MainWindow::PageState::Rounds)
            window.ShowRoundSelection();
        ASSERT_EQ(window.State(), state);
        const QStringList keys = Mnemonics(window);
        // A repeated mnemonic makes the set smaller than the list, and the message lists every
        // key.
        EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size())
            << keys.join(u' ').toStdString();
    }
    auto* record = window.findChild<QCheckBox*>(u"1198"_s);
    EXPECT_FALSE(QKeySequence::mnemonic(record->text()).isEmpty());
    EXPECT_FALSE(QKeySequence::mnemonic(Button(1200)->text()).isEmpty());

    // The round page's focus proxy is its tree. Showing that page last is what puts the focus
    // there.
    QWidget* tree = window.RoundPage().focusProxy();
    ASSERT_EQ(QApplication::focusWidget(), tree);
    QTest::keyClick(tree, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), record);
    QTest::keyClick(record, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(1200));

    // A mnemonic clicks its button as the mouse does, pressed for a moment.
    QTest::keyClick(&window, QKeySequence::mnemonic(record->text())[0].key(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([record] { return record->isChecked(); }));
    // Unrecorded, so that a start asks for no record file.
    QTest::keyClick(&window, QKeySequence::mnemonic(record->text())[0].key(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([record] { return !record->isChecked(); }));
    // Without participants a start ends in the message that there are too few.
    const auto refusals = [this] {
        return std::count_if(harness.questions.AskedQuestions().begin(),
                             harness.questions.AskedQuestions().end(),
                             [](const auto& asked) { return asked.text == Str(57430); });
    };
    QTest::keyClick(&window, QKeySequence::mnemonic(Button(1200)->text())[0].key(),
                    Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&refusals] { return refusals() == 1; }));
    tree->setFocus();
    // Return in the tree starts the round the way the Start button does. It is counted at once,
    // with no wait, and the page stays Rounds.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
}

// Keyboard alone: each page starts with its list focused, Alt+Right and Alt+Left move between
// the pages as Next and Back do, and Alt+Left on the first page does not end the program.
TEST_F(MainWindowTest, KeyboardMovesBetweenPagesAndFocusesTheirLists) {
    MainWindow& window = Open();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Once the window is active, focus is on the player page's focus proxy, the list named
    // "PlayerList".
    EXPECT_EQ(QApplication::focusWidget(), window.CurrentPage()->focusProxy());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"PlayerList"_s);

    // Alt+Left on the first page does nothing, and the window stays shown.
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    // On the round page the focus moves to the widget named "1330".
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"1330"_s);

    // A round whose options are locked disables Next, and Alt+Right with it.
    window.SetSelectedRound(0, false, u"Runde"_s);
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    window.SetSelectedRound(0, true, u"Runde"_s);
    QTest::keyClick(&window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::RoundOptions);
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::Rounds);
    QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.State(), MainWindow::PageState::Players);
}

// Escape in a line edit on the options page, two pages after the player page, rejects the modal
// window at once instead of going back one page.
TEST_F(MainWindowTest, EscapeEndsTheWindow) {
    MainWindow& window = Open();
    window.SetSelectedRound(0, true, u"Runde"_s);
    window.ShowRoundSelection();
    window.ShowRoundOptions();
    auto* edit = new QLineEdit(window.CurrentPage());
    edit->show();
    edit->setFocus();
    window.hide(); // the window runs modally, as the application runs it
    WhenModalOpens([edit](QWidget*) { QTest::keyClick(edit, Qt::Key_Escape); });
    EXPECT_EQ(window.exec(), QDialog::Rejected);
}

TEST_F(MainWindowTest, AboutBoxTellsTheVersionsOnDoubleClick) {
    MainWindow& window = Open();
    // A program with the version marker stands in for the frontend; the engine is missing.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FRONTEND_PATH), harness.Path("game/brixo4")));
    // Built directly rather than through the menu, so the test gets hold of the box.
    AboutBox about(*harness.app, &window);
    about.show();
    auto* ok = about.findChild<QPushButton*>(u"1"_s);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->y(), 190);
    // OK sits at y 190 and is centred across the box. For example, a box 300 wide with an 80 wide
    // button puts it at x 110.
    EXPECT_EQ(ok->x(), (about.width() - ok->width()) / 2);
    const int before = harness.questions.Count(u"message"_s);
    // A double click at (20, 20) inside the box adds exactly one message, holding two version
    // lines. The engine line ends right after "Engine Version: ".
    QTest::mouseDClick(&about, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(harness.questions.Count(u"message"_s), before + 1);
    EXPECT_EQ(harness.questions.AskedQuestions().last().text,
              u"Menüsystem Version: 4, 1, 0, 14\nEngine Version: "_s);
}

} // namespace
} // namespace brixo::test

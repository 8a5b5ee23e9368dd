// The page "Gamepad": stored buttons and their defaults, the range check on OK, the connected
// pads, and "Test" through SDL2: with no pad it ends by itself, and a virtual pad of SDL's own
// presses a button that lands in the field with the focus.
#include "GamepadPage.h"

#include "GamepadInput.h"
#include "SheetTesting.h"

#include <QLabel>
#include <QLineEdit>
#include <SDL.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// kGamepad is the page id passed to Open and Page. kTest is the id of the "Test" button, which the
// tab-order test expects to come after all ten fields.
constexpr int kGamepad = 142, kTest = 1253;

// Holds one SheetHarness that the helpers read. Tests that loop over several cases build a fresh
// harness per round instead, so no state carries between rounds.
class GamepadPageTest : public ::testing::Test {
protected:
    QLineEdit* Field(int id) const { return h.Find<QLineEdit>(id); }
    // The cast assumes the page registered under kGamepad is a GamepadPage. It gives access to
    // SetTestTimeout and Waiting, which the Test-button cases need.
    GamepadPage* Page() const { return static_cast<GamepadPage*>(h.sheet->Page(kGamepad)); }
    // Both labels are found by object name, so a renamed label makes these helpers return null.
    QLabel* StatusLabel() const { return h.sheet->findChild<QLabel*>(u"TestStatus"_s); }
    QLabel* PadsLabel() const { return h.sheet->findChild<QLabel*>(u"ConnectedPads"_s); }

    SheetHarness h;
};

// A pad of SDL's own virtual joystick driver, attached while the object lives.
class VirtualPad {
public:
    VirtualPad() {
        // This hint keeps SDL from installing its own SIGINT/SIGTERM handlers, and it must be set
        // before the subsystem starts. ready_ records whether init succeeded, so the destructor
        // quits only what was started.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ready_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        if (!ready_)
            return;
        // Zero-initialising leaves every unused field and callback empty. SDL needs the version
        // field to accept the descriptor.
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        // Twelve buttons lets a test press index 11, shown as button 12, which lies beyond the
        // accepted 1–10.
        desc.nbuttons = 12;
        desc.name = "Brixo Testpad";
        // A negative index means the attach failed. joystick_ then stays null and Attached reports
        // false.
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    // Each step is undone only if its own setup succeeded, in reverse order, so a half-built pad
    // tears down without touching what never existed.
    ~VirtualPad() {
        if (joystick_)
            SDL_JoystickClose(joystick_);
        if (index_ >= 0)
            SDL_JoystickDetachVirtual(index_);
        if (ready_)
            SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    bool Attached() const { return joystick_ != nullptr; }
    // Button `button` counted from 0.
    void Press(int button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }

private:
    // ready_ is true only after SDL_InitSubSystem returned 0. An index_ of -1 means no device is
    // attached.
    bool ready_ = false;
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Only command 6 has a stored value (5). Every other field shows its default. After OK, the six
// numbered commands are written and the direction-pad commands 5, 7, 8 and 9 are not.
TEST_F(GamepadPageTest, ShowsStoredButtonsTheirDefaultsAndTheDirectionPad) {
    h.config->WriteInt("Controls", "Pad1Key6", 5);
    h.Open(kGamepad);
    // Pairs of field id and expected text. The four direction-pad fields show a word instead of a
    // number, and 1248 is read-only.
    const QList<QPair<int, QString>> shown{{1243, u"1"_s},           {1245, u"2"_s},
                                           {1246, u"3"_s},           {1247, u"7"_s},
                                           {1249, u"5"_s},           {1244, u"10"_s},
                                           {1248, u"Steuerkreuz"_s}, {1250, u"Steuerkreuz"_s},
                                           {1251, u"Steuerkreuz"_s}, {1252, u"Steuerkreuz"_s}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(Field(id)->text(), text) << id;
    EXPECT_TRUE(Field(1248)->isReadOnly());
    h.Ok();
    // Pairs of command and button. For example, field 1247's default 7 lands in Pad1Key4, and
    // 1249's stored 5 lands in Pad1Key6.
    const QList<QPair<int, int>> stored{{1, 1}, {2, 2}, {3, 3}, {4, 7}, {6, 5}, {10, 10}};
    for (const auto& [command, button] : stored)
        EXPECT_EQ(h.Stored(u"Controls/Pad1Key%1"_s.arg(command)).toInt(), button) << command;
    for (int command : {5, 7, 8, 9})
        EXPECT_FALSE(h.Stored(u"Controls/Pad1Key%1"_s.arg(command)).isValid()) << command;
}

// Above the range (11), below it (0) and empty all get the same refusal message. Then the upper
// bound 10 is accepted, the sheet closes, and the value is written to Pad1Key4.
TEST_F(GamepadPageTest, ButtonOutsideOneToTenKeepsTheSheetOpen) {
    for (const QString& entry : {u"11"_s, u"0"_s, QString()}) {
        SheetHarness fresh;
        fresh.Open(kGamepad);
        QLineEdit* field = fresh.Find<QLineEdit>(1247);
        field->setText(entry);
        fresh.sheet->Tabs()->setCurrentIndex(0); // OK finds the page again
        fresh.Ok();
        EXPECT_TRUE(fresh.sheet->isVisible()) << entry.toStdString();
        EXPECT_EQ(fresh.questions.Count(u"message"_s), 1);
        EXPECT_EQ(fresh.questions.AskedQuestions().first().text,
                  u"Bitte eine ganze Zahl zwischen 1 und 10 eingeben."_s);
        // Even though another tab was current, the refusal brings the gamepad page back and puts
        // the focus on the bad field.
        EXPECT_EQ(fresh.sheet->Tabs()->currentWidget(), fresh.sheet->Page(kGamepad));
        EXPECT_TRUE(field->hasFocus());
        // A refused OK writes no key at all, not even for the fields that are valid.
        EXPECT_TRUE(fresh.StoredKeys().isEmpty());
        field->setText(u"10"_s);
        fresh.Ok();
        EXPECT_FALSE(fresh.sheet->isVisible());
        EXPECT_EQ(fresh.Stored(u"Controls/Pad1Key4"_s).toInt(), 10);
    }
}

// Stored values outside 1–10, including three-digit and negative ones, are shown unclipped. OK
// refuses each of them and leaves the stored value as it was.
TEST_F(GamepadPageTest, StoredValueOutsideOneToTenIsShownWholeAndRefusedOnOk) {
    for (int stored : {123, 100, -4, 0, 11}) {
        SheetHarness fresh;
        fresh.config->WriteInt("Controls", "Pad1Key2", stored);
        fresh.Open(kGamepad);
        QLineEdit* field = fresh.Find<QLineEdit>(1245);
        EXPECT_EQ(field->text(), QString::number(stored));
        fresh.Ok();
        EXPECT_TRUE(fresh.sheet->isVisible()) << stored;
        EXPECT_EQ(fresh.questions.Count(u"message"_s), 1) << stored;
        EXPECT_TRUE(field->hasFocus()) << stored;
        EXPECT_EQ(fresh.Stored(u"Controls/Pad1Key2"_s).toInt(), stored);
    }
}

TEST_F(GamepadPageTest, FieldsTakeDigitsOnly) {
    h.Open(kGamepad);
    QLineEdit* field = Field(1243);
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, u"x4y12"_s);
    // Letters are dropped and only two digits are kept: "x4y12" yields 4 and 1, and the trailing 2
    // is refused.
    EXPECT_EQ(field->text(), u"41"_s);
}

TEST_F(GamepadPageTest, TestWithoutAPadEndsByItself) {
    h.Open(kGamepad);
    EXPECT_EQ(PadsLabel()->text(), u"Kein Gamepad angeschlossen."_s);
    // The wait is cut to 200 ms so it ends on its own inside RunUntil. The status line names the
    // command of the field that has focus, here field 1246.
    Page()->SetTestTimeout(200);
    Field(1246)->setFocus();
    h.Click(kTest);
    EXPECT_TRUE(Page()->Waiting());
    EXPECT_EQ(StatusLabel()->text(), u"Bitte einen Knopf des Gamepads drücken (für „Auswahl "
                                     u"rechts“) ... Erneut „Test“ oder Esc bricht ab."_s);
    ASSERT_TRUE(RunUntil([&] { return !Page()->Waiting(); }));
    EXPECT_EQ(StatusLabel()->text(), u"Kein Knopf gedrückt, der Test ist beendet."_s);
    // After the timeout, "Test" is enabled again and the focused field keeps its value 3.
    EXPECT_TRUE(h.Find<QWidget>(kTest)->isEnabled());
    EXPECT_EQ(Field(1246)->text(), u"3"_s);
}

// Clicking "Test" again and pressing Escape at the focused widget are both ways to cancel. Neither
// may close the sheet, and the field keeps its default 7.
TEST_F(GamepadPageTest, TestAgainOrEscapeEndsTheWaitAndKeepsTheSheet) {
    struct Case {
        const char* name;
        std::function<void(SheetHarness&)> end;
    };
    const Case cases[] = {
        {"Test again", [](SheetHarness& h) { h.Click(kTest); }},
        {"Escape",
         [](SheetHarness& h) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SheetHarness fresh;
        fresh.Open(kGamepad);
        auto* page = static_cast<GamepadPage*>(fresh.sheet->Page(kGamepad));
        fresh.Find<QLineEdit>(1247)->setFocus();
        fresh.Click(kTest);
        ASSERT_TRUE(page->Waiting()) << c.name;
        c.end(fresh);
        EXPECT_FALSE(page->Waiting()) << c.name;
        EXPECT_TRUE(fresh.sheet->isVisible()) << c.name;
        EXPECT_EQ(fresh.sheet->findChild<QLabel*>(u"TestStatus"_s)->text(),
                  u"Der Test ist abgebrochen."_s)
            << c.name;
        EXPECT_EQ(fresh.Find<QLineEdit>(1247)->text(), u"7"_s) << c.name;
    }
}

// While a direction-pad field has focus, "Test" is disabled, so a click starts no wait. Focusing a
// numbered field enables it again.
TEST_F(GamepadPageTest, TestIsOffWhileADirectionPadFieldHasTheFocus) {
    h.Open(kGamepad);
    QWidget* test = h.Find<QWidget>(kTest);
    Field(1249)->setFocus(); // "Graben", stored
    EXPECT_TRUE(test->isEnabled());
    Field(1250)->setFocus(); // "Links", the direction pad
    EXPECT_FALSE(test->isEnabled());
    h.Click(kTest); // no wait begins, so nothing can land in "Graben"
    EXPECT_FALSE(Page()->Waiting());
    Field(1247)->setFocus();
    EXPECT_TRUE(test->isEnabled());
}

TEST_F(GamepadPageTest, TabVisitsTheFieldsInCommandOrderThenTest) {
    h.Open(kGamepad);
    // The order follows command numbers: 1244 holds command 10, so it comes after the
    // direction-pad fields and just before "Test".
    EXPECT_EQ(TabChain(Page()),
              (QStringList{u"1243"_s, u"1245"_s, u"1246"_s, u"1247"_s, u"1248"_s, u"1249"_s,
                           u"1250"_s, u"1251"_s, u"1252"_s, u"1244"_s, u"1253"_s}));
}

// Indices 5 and 3 are both held, since Press never releases. The lowest index, 3, is shown 1-based
// as 4, and OK stores it under Pad1Key6.
TEST_F(GamepadPageTest, ButtonPressedOnAPadLandsInTheFieldWithTheFocus) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    h.Open(kGamepad);
    EXPECT_EQ(PadsLabel()->text(), u"Angeschlossen: Brixo Testpad"_s);
    Field(1249)->setFocus(); // "Graben"
    h.Click(kTest);
    EXPECT_TRUE(Page()->Waiting());
    pad.Press(5);
    pad.Press(3); // the lowest held button counts: button number 4
    ASSERT_TRUE(RunUntil([&] { return !Page()->Waiting(); }));
    EXPECT_EQ(Field(1249)->text(), u"4"_s);
    EXPECT_TRUE(Field(1249)->hasFocus());
    EXPECT_EQ(StatusLabel()->text(), u"Knopf 4 gewählt."_s);
    h.Ok();
    EXPECT_EQ(h.Stored(u"Controls/Pad1Key6"_s).toInt(), 4);
}

// Index 11 is named as button 12 in the status line, but the wait goes on and the field keeps 10.
// Index 1 then ends the wait with "2".
TEST_F(GamepadPageTest, ButtonsBeyondTenAreNamedButNotTaken) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    h.Open(kGamepad);
    Field(1244)->setFocus(); // "Menü"
    h.Click(kTest);
    pad.Press(11);
    // The test waits on the status text because Waiting stays true after a refused button.
    ASSERT_TRUE(RunUntil([&] { return StatusLabel()->text().startsWith(u"Knopf 12"_s); }));
    EXPECT_EQ(StatusLabel()->text(), u"Knopf 12 kann nicht zugeordnet werden (nur 1-10)."_s);
    EXPECT_TRUE(Page()->Waiting());
    EXPECT_EQ(Field(1244)->text(), u"10"_s);
    pad.Press(1);
    ASSERT_TRUE(RunUntil([&] { return !Page()->Waiting(); }));
    EXPECT_EQ(Field(1244)->text(), u"2"_s);
}

// The pad list updates while the sheet is open. Attaching shows the pad's name, and leaving the
// scope detaches the pad and brings the empty text back.
TEST_F(GamepadPageTest, PadsPluggedInLaterAreSeen) {
    h.Open(kGamepad);
    EXPECT_EQ(PadsLabel()->text(), u"Kein Gamepad angeschlossen."_s);
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.Attached());
        ASSERT_TRUE(
            RunUntil([&] { return PadsLabel()->text() != u"Kein Gamepad angeschlossen."_s; }));
        EXPECT_EQ(PadsLabel()->text(), u"Angeschlossen: Brixo Testpad"_s);
    }
    ASSERT_TRUE(RunUntil([&] { return PadsLabel()->text() == u"Kein Gamepad angeschlossen."_s; }));
}

} // namespace
} // namespace brixo::test

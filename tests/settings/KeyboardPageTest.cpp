// The page "Tastatur": plain keys only, the names shown, saving on block switch, the reset to the
// default table, and keys that two commands share.
#include "KeyField.h"
#include "KeyTable.h"
#include "SheetTesting.h"
#include "VirtualKeys.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace brixo::test {
namespace {

// Dialog id of the keyboard page. The tests pass it to SheetHarness::Open and OptionsSheet::Page.
constexpr int kKeyboard = 140;
// The key fields of commands 1..10.
constexpr int kKeyFields[] = {1217, 1221, 1223, 1225, 1227, 1229, 1231, 1233, 1235, 1218};

class KeyboardPageTest : public ::testing::Test {
protected:
    // The command is 1-based. Valid values are 1 to 10, because the array has ten entries and a
    // command of 0 or 11 would index outside it.
    KeyField* Field(int command) const { return h.Find<KeyField>(kKeyFields[command - 1]); }
    // Focuses the field before sending the key. The Tab case further down then checks that focus
    // has left the field.
    void Press(int command, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Field(command)->setFocus();
        QTest::keyClick(Field(command), key, modifiers);
    }
    // Reads the file the way another reader would. A key that was never written gives an invalid
    // QVariant, whose toInt is 0, so 0 here means either "no key" or "not written".
    int Stored(int block, int command) const {
        return h.Stored(u"Controls/Kbd%1Key%2"_s.arg(block).arg(command)).toInt();
    }

    SheetHarness h;
};

// ToQtKey may fold modifier bits into its result. The int is therefore split into key and
// modifiers before FromKeyEvent, and each default code must survive the round trip unchanged.
TEST(VirtualKeysTest, KeysOfTheDefaultTableGoBothWays) {
    for (const auto& block : config::controls::kDefaultKeyboard)
        for (int code : block) {
            const int key = vk::ToQtKey(code);
            ASSERT_NE(key, 0) << code;
            EXPECT_EQ(vk::FromKeyEvent(key & ~Qt::KeyboardModifierMask,
                                       Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask)),
                      code);
        }
}

// Shift and Ctrl+Alt are ignored on a letter, so both A cases give 65. A shifted symbol gives the
// key that yields it: '!' gives 49 and '=' gives 48. The keypad modifier turns both Key_7 and
// Key_Home into 103, while plain Home is 36. Modifier keys alone and Tab give 0.
TEST(VirtualKeysTest, ModifiersAreDroppedAndShiftedSymbolsGiveTheirKey) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::ShiftModifier, 65},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier, 65},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Equal, Qt::ShiftModifier, 48},
        {Qt::Key_Greater, Qt::ShiftModifier, 226},
        {Qt::Key_Odiaeresis, Qt::ShiftModifier, 192},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Home, Qt::KeypadModifier, 103},
        {Qt::Key_Home, Qt::NoModifier, 36},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_Shift, Qt::ShiftModifier, 0},
        {Qt::Key_Control, Qt::ControlModifier, 0},
        {Qt::Key_Tab, Qt::NoModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vk::FromKeyEvent(c.qtKey, c.modifiers), c.code) << c.qtKey;
    // Code 0 has an empty name. A code without a name of its own falls back to "Taste" followed by
    // its number.
    EXPECT_EQ(vk::KeyName(0), QString());
    EXPECT_EQ(vk::KeyName(250), u"Taste 250"_s);
}

// Upper and lower case give the same code. A character no key produces, such as 'ù' or a tab,
// gives 0.
TEST(VirtualKeysTest, LabelCharactersGiveTheirKey) {
    const QPair<char32_t, int> cases[] = {
        {U'a', 65},  {U'A', 65},  {U'7', 55}, {U'0', 48}, {U'ö', 192}, {U'ß', 219},
        {U'<', 226}, {U',', 188}, {U' ', 32}, {U'ù', 0},  {U'\t', 0},
    };
    for (const auto& [character, code] : cases)
        EXPECT_EQ(vk::FromCharacter(character), code) << uint32_t(character);
}

// This test covers block 1, the block the page shows on opening. Shift+A stores 65 and shows "A".
// Keypad 7 stores 103, and Shift+! stores 49, the code of the '1' key.
TEST_F(KeyboardPageTest, ShiftWithAKeyStoresTheKeyAlone) {
    h.Open(kKeyboard);
    Press(1, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(Field(1)->Code(), 65);
    EXPECT_EQ(Field(1)->text(), u"A"_s);
    Press(2, Qt::Key_Shift, Qt::ShiftModifier); // a modifier alone changes nothing
    EXPECT_EQ(Field(2)->Code(), 0);
    Press(3, Qt::Key_7, Qt::KeypadModifier);
    Press(4, Qt::Key_Exclam, Qt::ShiftModifier);
    h.Ok();
    EXPECT_EQ(Stored(1, 1), 65);
    EXPECT_EQ(Stored(1, 2), 0);
    EXPECT_EQ(Stored(1, 3), 103);
    EXPECT_EQ(Stored(1, 4), 49);
}

// The three stored codes are keys a field ignores when pressed, yet it must still name them when
// it reads them from the file.
TEST_F(KeyboardPageTest, KeysAreShownByTheirGermanNames) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString name;
    };
    const Case pressed[] = {
        {Qt::Key_Space, {}, u"Leertaste"_s},
        {Qt::Key_Left, {}, u"Links"_s},
        {Qt::Key_Up, {}, u"Oben"_s},
        {Qt::Key_Delete, {}, u"Entf"_s},
        {Qt::Key_Insert, {}, u"Einfg"_s},
        {Qt::Key_Home, {}, u"Pos1"_s},
        {Qt::Key_PageUp, {}, u"Bild auf"_s},
        {Qt::Key_Print, {}, u"Druck"_s},
        {Qt::Key_7, Qt::KeypadModifier, u"Num 7"_s},
        {Qt::Key_Comma, {}, u"Komma"_s},
        {Qt::Key_Down, Qt::KeypadModifier, u"Num 2"_s},
        {Qt::Key_Odiaeresis, {}, u"Ö"_s},
        {Qt::Key_F5, {}, u"F5"_s},
    };
    // Keys a field does not take but a settings file may hold.
    const QPair<int, QString> stored[] = {{16, u"Umschalt"_s}, {17, u"Strg"_s}, {13, u"Eingabe"_s}};
    // Writes Kbd1Key2 to Kbd1Key4 before Open so the page loads them into fields 2 to 4.
    for (int i = 0; i < 3; ++i)
        h.config->WriteInt("Controls", "Kbd1Key" + std::to_string(i + 2), stored[i].first);
    h.Open(kKeyboard);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Field(i + 2)->text(), stored[i].second);
    // Every press goes to field 1, so each case replaces the name shown by the previous one.
    for (const Case& c : pressed) {
        Press(1, c.key, c.modifiers);
        EXPECT_EQ(Field(1)->text(), c.name) << c.name.toStdString();
    }
}

// The expected order is the four block buttons 1212 to 1215, then the ten fields in command order,
// then the reset button 1216.
TEST_F(KeyboardPageTest, TabVisitsTheBlocksThenTheFieldsInCommandOrderThenReset) {
    h.Open(kKeyboard);
    QStringList expected{u"1212"_s, u"1213"_s, u"1214"_s, u"1215"_s};
    for (int id : kKeyFields)
        expected.append(QString::number(id));
    expected.append(u"1216"_s);
    EXPECT_EQ(TabChain(h.sheet->Page(kKeyboard)), expected);
}

// 0x0200 | 81 is 593. Only the low byte, 81, becomes the field's code. Field 2 has nothing stored,
// so it shows "Keine".
TEST_F(KeyboardPageTest, StoredValuesShowTheirKeyCodeOnly) {
    h.config->WriteInt("Controls", "Kbd1Key1", 0x0200 | 81); // a modifier byte from elsewhere
    h.Open(kKeyboard);
    EXPECT_EQ(Field(1)->Code(), 81);
    EXPECT_EQ(Field(2)->text(), u"Keine"_s);
}

// Backspace clears the field to 0. Tab is not taken as a key: the code stays 0 and focus moves on.
// Escape still reaches the sheet and closes it.
TEST_F(KeyboardPageTest, BackspaceClearsAndDialogKeysKeepTheirMeaning) {
    h.Open(kKeyboard);
    Press(1, Qt::Key_Q);
    Press(1, Qt::Key_Backspace);
    EXPECT_EQ(Field(1)->Code(), 0);
    Press(1, Qt::Key_Tab);
    EXPECT_EQ(Field(1)->Code(), 0);
    EXPECT_FALSE(Field(1)->hasFocus());
    Field(1)->setFocus();
    QTest::keyClick(Field(1), Qt::Key_Escape);
    EXPECT_FALSE(h.sheet->isVisible());
}

// Switching away from a block writes that block to the file at once. Here G goes into block 2, and
// clicking 1214 saves it and loads block 3, whose command 5 is empty. H is then typed in block 3,
// but no switch saves it, so Cancel drops it.
TEST_F(KeyboardPageTest, BlockSwitchSavesEvenWhenTheSheetIsThenCancelled) {
    h.Open(kKeyboard);
    h.Click(1213);
    Press(5, Qt::Key_G);
    h.Click(1214);
    EXPECT_EQ(Field(5)->Code(), 0);
    Press(5, Qt::Key_H); // block 3 is shown but not switched away from
    h.Cancel();
    // The check compares against the character 'G', whose code is 71 and equals the key code.
    EXPECT_EQ(Stored(2, 5), 'G');
    EXPECT_FALSE(h.Stored(u"Controls/Kbd3Key5"_s).isValid());
    // Opening again shows the saved block.
    h.Open(kKeyboard);
    // The new sheet opens on block 1, so block 2 must be picked again to see G.
    h.Click(1213);
    EXPECT_EQ(Field(5)->text(), u"G"_s);
}

// The Z pressed in block 3 must not survive the reset. The queued Ok confirms the question. The
// page then checks the block 1 button and shows block 1's defaults, and OK writes all four blocks
// of kDefaultKeyboard.
TEST_F(KeyboardPageTest, ResetAllWritesTheDefaultTableAndShowsBlockOne) {
    h.Open(kKeyboard);
    h.Click(1214);
    Press(1, Qt::Key_Z);
    h.questions.Queue(Answer::Ok);
    h.Click(1216);
    EXPECT_EQ(h.questions.AskedQuestions().last().text,
              u"Sollen die Tastenbelegungen wirklich auf die Grundeinstellungen zurückgesetzt "
              u"werden?"_s);
    EXPECT_TRUE(h.Find<QAbstractButton>(1212)->isChecked());
    QStringList shown;
    for (int command = 1; command <= 10; ++command)
        shown.append(Field(command)->text());
    EXPECT_EQ(shown, (QStringList{u"Q"_s, u"W"_s, u"E"_s, u"A"_s, u"S"_s, u"D"_s, u"Y"_s, u"X"_s,
                                  u"C"_s, u"<"_s}));
    h.Ok();
    for (int block = 1; block <= 4; ++block)
        for (int command = 1; command <= 10; ++command)
            EXPECT_EQ(Stored(block, command),
                      config::controls::kDefaultKeyboard[size_t(block - 1)][size_t(command - 1)])
                << block << "/" << command;
}

// With no answer queued, the question counts as cancelled. Z stays in the field, and nothing
// reaches the file because neither OK nor a block switch happened.
TEST_F(KeyboardPageTest, ResetAllAnsweredWithCancelChangesNothing) {
    h.Open(kKeyboard);
    Press(1, Qt::Key_Z);
    h.Click(1216); // no answer queued: cancelled
    EXPECT_EQ(Field(1)->Code(), 'Z');
    EXPECT_TRUE(h.StoredKeys().isEmpty());
}

// The default table is written first so that pressed keys can collide with it. The conflict text
// is set as the field's accessible description and also shown in a visible label.
TEST_F(KeyboardPageTest, KeyHeldTwiceIsMarkedWithTheOtherBlockAndCommand) {
    config::WriteDefaultKeyboard(*h.config);
    h.Open(kKeyboard);
    auto conflictOf = [&](int command) { return Field(command)->accessibleDescription(); };
    EXPECT_TRUE(conflictOf(1).isEmpty());
    Press(1, Qt::Key_I); // "I" is "Auswahl links" of block 3
    EXPECT_EQ(conflictOf(1), u"Auch belegt in Block 3: Auswahl links"_s);
    const auto labels = h.sheet->Page(kKeyboard)->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->text() == u"Auch belegt in Block 3: Auswahl links"_s && label->isVisible();
    }));
    // W is already command 2's default in block 1. Pressing W on command 3 marks both fields, each
    // naming the other's caption: command 2 "Auswahl" and command 3 "Auswahl rechts".
    Press(2, Qt::Key_W, Qt::ShiftModifier);
    Press(3, Qt::Key_W);
    EXPECT_EQ(conflictOf(3), u"Auch belegt in Block 1: Auswahl"_s);
    EXPECT_EQ(conflictOf(2), u"Auch belegt in Block 1: Auswahl rechts"_s);
    // The user's choice is stored all the same.
    h.Ok();
    EXPECT_EQ(Stored(1, 1), 'I');
    EXPECT_EQ(Stored(1, 3), 'W');
}

// Uses KeyTable alone, without the sheet. Place is {block, command}. Code 96 at {4, 10} matches
// {2, 10}, and the match is found from either side. A place holding 0 reports no other place.
TEST_F(KeyboardPageTest, ConflictsLookAtEveryBlock) {
    MemoryConfigStore config;
    config::WriteDefaultKeyboard(config);
    KeyTable table;
    table.Load(config);
    EXPECT_FALSE(table.OtherPlaceOfKey({4, 10}));
    table.SetCode(4, 10, 96); // numeric 0 of block 2
    ASSERT_TRUE(table.OtherPlaceOfKey({4, 10}));
    EXPECT_EQ(*table.OtherPlaceOfKey({4, 10}), (KeyTable::Place{2, 10}));
    EXPECT_EQ(*table.OtherPlaceOfKey({2, 10}), (KeyTable::Place{4, 10}));
    table.SetCode(4, 10, 0);
    table.SetCode(4, 9, 0);
    EXPECT_FALSE(table.OtherPlaceOfKey({4, 10})); // no key is no conflict
}

// Command 4's accessible name is its caption, "Werfen", and its value is the shown key name, "A"
// from the default table. Block buttons are named "Block" plus their number.
TEST_F(KeyboardPageTest, FieldsAreNamedByTheirCaptionAndExposeTheKey) {
    config::WriteDefaultKeyboard(*h.config);
    h.Open(kKeyboard);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field(4));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), u"Werfen"_s);
    EXPECT_EQ(field->text(QAccessible::Value), u"A"_s);
    QAccessibleInterface* block =
        QAccessible::queryAccessibleInterface(h.Find<QAbstractButton>(1213));
    EXPECT_EQ(block->text(QAccessible::Name), u"Block 2"_s);
}

} // namespace
} // namespace brixo::test

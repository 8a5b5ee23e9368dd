// The engine's virtual-key codes and Qt's keys, both ways.
#include "VirtualKeys.h"

#include "PageControls.h"
#include "StringTable.h"

#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace brixo::vk {
namespace {

struct KeyCode {
    int code;
    int qtKey;
    bool keypad;
};

// Each code's first row is the key that shows it; later rows are further keys that give the
// same code: the shifted symbols of the German keyboard and the numeric pad without NumLock.
constexpr KeyCode kNamedKeys[] = {
    {19, Qt::Key_Pause, false},
    {32, Qt::Key_Space, false},
    {33, Qt::Key_PageUp, false},
    {34, Qt::Key_PageDown, false},
    {35, Qt::Key_End, false},
    {36, Qt::Key_Home, false},
    {37, Qt::Key_Left, false},
    {38, Qt::Key_Up, false},
    {39, Qt::Key_Right, false},
    {40, Qt::Key_Down, false},
    {44, Qt::Key_Print, false},
    {45, Qt::Key_Insert, false},
    {46, Qt::Key_Delete, false},
    {96, Qt::Key_0, true},
    {97, Qt::Key_1, true},
    {98, Qt::Key_2, true},
    {99, Qt::Key_3, true},
    {100, Qt::Key_4, true},
    {101, Qt::Key_5, true},
    {102, Qt::Key_6, true},
    {103, Qt::Key_7, true},
    {104, Qt::Key_8, true},
    {105, Qt::Key_9, true},
    {106, Qt::Key_Asterisk, true},
    {107, Qt::Key_Plus, true},
    {109, Qt::Key_Minus, true},
    {110, Qt::Key_Comma, true},
    {111, Qt::Key_Slash, true},
    {144, Qt::Key_NumLock, false},
    {145, Qt::Key_ScrollLock, false},
    {186, Qt::Key_Udiaeresis, false},
    {187, Qt::Key_Plus, false},
    {188, Qt::Key_Comma, false},
    {189, Qt::Key_Minus, false},
    {190, Qt::Key_Period, false},
    {191, Qt::Key_NumberSign, false},
    {192, Qt::Key_Odiaeresis, false},
    {219, Qt::Key_ssharp, false},
    {220, Qt::Key_AsciiCircum, false},
    {221, Qt::Key_acute, false},
    {222, Qt::Key_Adiaeresis, false},
    {226, Qt::Key_Less, false},
    // The same keys with Shift on the German keyboard.
    {48, Qt::Key_Equal, false},
    {49, Qt::Key_Exclam, false},
    {50, Qt::Key_QuoteDbl, false},
    {51, Qt::Key_section, false},
    {52, Qt::Key_Dollar, false},
    {53, Qt::Key_Percent, false},
    {54, Qt::Key_Ampersand, false},
    {55, Qt::Key_Slash, false},
    {56, Qt::Key_ParenLeft, false},
    {57, Qt::Key_ParenRight, false},
    {187, Qt::Key_Asterisk, false},
    {188, Qt::Key_Semicolon, false},
    {189, Qt::Key_Underscore, false},
    {190, Qt::Key_Colon, false},
    {191, Qt::Key_Apostrophe, false},
    {219, Qt::Key_Question, false},
    {220, Qt::Key_degree, false},
    {220, Qt::Key_Dead_Circumflex, false},
    {221, Qt::Key_QuoteLeft, false},
    {221, Qt::Key_Dead_Acute, false},
    {221, Qt::Key_Dead_Grave, false},
    {226, Qt::Key_Greater, false},
    // The numeric pad without NumLock.
    {96, Qt::Key_Insert, true},
    {97, Qt::Key_End, true},
    {98, Qt::Key_Down, true},
    {99, Qt::Key_PageDown, true},
    {100, Qt::Key_Left, true},
    {101, Qt::Key_Clear, true},
    {102, Qt::Key_Right, true},
    {103, Qt::Key_Home, true},
    {104, Qt::Key_Up, true},
    {105, Qt::Key_PageUp, true},
    {110, Qt::Key_Delete, true},
    {110, Qt::Key_Period, true},
};

// Letters, digits and function keys, whose codes follow the Qt keys in one run.
struct KeyRun {
    int firstCode;
    int firstQtKey;
    int count;
};
constexpr KeyRun kRuns[] = {{'A', Qt::Key_A, 26}, {'0', Qt::Key_0, 10}, {112, Qt::Key_F1, 24}};

} // namespace

int FromKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyCode& key : kNamedKeys)
        if (key.qtKey == qtKey && key.keypad == keypad)
            return key.code;
    if (keypad)
        return 0;
    for (const KeyRun& run : kRuns)
        if (qtKey >= run.firstQtKey && qtKey < run.firstQtKey + run.count)
            return run.firstCode + (qtKey - run.firstQtKey);
    return 0;
}

int FromCharacter(char32_t character) {
    // Qt names the key of a printable character by its upper-case code point.
    return FromKeyEvent(static_cast<int>(QChar::toUpper(character)), Qt::NoModifier);
}

int ToQtKey(int code) {
    // The runs first: the digits' codes are also those of their shifted symbols.
    for (const KeyRun& run : kRuns)
        if (code >= run.firstCode && code < run.firstCode + run.count)
            return run.firstQtKey + (code - run.firstCode);
    for (const KeyCode& key : kNamedKeys)
        if (key.code == code)
            return key.qtKey | (key.keypad ? int(Qt::KeypadModifier) : 0);
    return 0;
}

QString KeyName(int code) {
    if (code == 0)
        return {};
    // Keys other than letters, digits and function keys are named by the string table, in the
    // interface's language; Qt would name them in English.
    if (const QString name = NumberedText("X.Key", code); !name.isEmpty())
        return name;
    if (const int key = ToQtKey(code))
        return QKeySequence(key).toString(QKeySequence::NativeText);
    return Formatted(DialogLabel(140, 1), code);
}

} // namespace brixo::vk

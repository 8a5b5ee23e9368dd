// The engine's virtual-key codes (the codes the settings store for the keyboard blocks) and the
// keys of Qt's key events, both ways, as on the German keyboard the codes were made for.
#pragma once

#include <QString>
#include <Qt>

namespace brixo::vk {

// The code of the key of a key event, the modifiers left out: Shift+A gives the code of A,
// Shift+1 ("!") the code of the key 1, a key of the numeric pad its own code. 0 for keys that
// cannot be assigned (Shift, Ctrl, Alt alone, Tab, Enter, Escape, unknown keys).
int FromKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers);

// The code of the key labelled with `character` (a letter in either case, a digit, a symbol of
// the German keyboard, shifted or not); 0 when no key of ours has it.
int FromCharacter(char32_t character);

// The Qt key (with the keypad modifier for keys of the numeric pad) that stands for `code`;
// 0 when the code is not one of ours.
int ToQtKey(int code);

// The name of the key as the user knows it, in the interface's language ("Q", "Num 7", "Ö",
// "Leertaste", "Strg"); empty for 0, and "Taste <code>" for codes that have no name.
QString KeyName(int code);

} // namespace brixo::vk

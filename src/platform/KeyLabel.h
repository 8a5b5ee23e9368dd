// What a key of the keyboard shows on its label in the layout the user has chosen, read from the
// X server's current keymap.
#pragma once

#include <QtGlobal>
#include <optional>

namespace brixo {

// The character a key is labelled with in the current keyboard layout, for the key of X keycode
// `nativeScanCode` (what Qt's key events carry on X11): the digit among the key's unshifted and
// shifted characters, else its unshifted character. So the digit row of a French keyboard gives
// its digits (shown on the shifted level), "7" on a US keyboard gives "7" with or without Shift,
// and a letter key gives its lower-case letter, whatever modifiers are held. None where there is no
// X server (the offscreen platform, Wayland), for keycode 0 (synthetic events) and for keys whose
// first level is no character (function keys, dead keys, arrows).
std::optional<char32_t> LabelledCharacter(quint32 nativeScanCode);

} // namespace brixo

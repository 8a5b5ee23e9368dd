// What a key of the keyboard shows on its label, through xkbcommon and the X server's keymap.
#include "KeyLabel.h"

#include <QChar>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <xkbcommon/xkbcommon-x11.h>

namespace brixo {
namespace {

struct ContextFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapFree {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};
struct StateFree {
    void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

// The character of one shift level of a key; 0 when the level has none or several keysyms.
char32_t LevelCharacter(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout,
                        xkb_level_index_t level) {
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms) != 1)
        return 0;
    return xkb_keysym_to_utf32(syms[0]);
}

} // namespace

std::optional<char32_t> LabelledCharacter(quint32 nativeScanCode) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || nativeScanCode == 0)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    if (!xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return std::nullopt;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return std::nullopt;
    // The keymap is read anew for each key: the user may switch layouts at any time, and a key
    // field takes a key now and then, not a stream of them.
    const std::unique_ptr<xkb_context, ContextFree> context(
        xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                       XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context)
        return std::nullopt;
    const std::unique_ptr<xkb_keymap, KeymapFree> keymap(xkb_x11_keymap_new_from_device(
        context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    const std::unique_ptr<xkb_state, StateFree> state(
        xkb_x11_state_new_from_device(keymap.get(), connection, device));
    if (!state)
        return std::nullopt;
    const xkb_keycode_t key = nativeScanCode;
    const xkb_layout_index_t layout = xkb_state_key_get_layout(state.get(), key);
    if (layout == XKB_LAYOUT_INVALID)
        return std::nullopt;
    // A key's label shows its unshifted and its shifted character. A digit among them names the
    // key (the French digit row has symbols unshifted and digits shifted); otherwise the
    // unshifted character does.
    const xkb_level_index_t labelled =
        std::min<xkb_level_index_t>(xkb_keymap_num_levels_for_key(keymap.get(), key, layout), 2);
    for (xkb_level_index_t level = 0; level < labelled; ++level) {
        const char32_t character = LevelCharacter(keymap.get(), key, layout, level);
        if (QChar::isDigit(character))
            return character;
    }
    const char32_t unshifted = LevelCharacter(keymap.get(), key, layout, 0);
    if (unshifted == 0)
        return std::nullopt;
    return unshifted;
}

} // namespace brixo

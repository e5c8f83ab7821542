/*
 * Translates a Qt key combination into the keycode and modifier bits that the X server uses.
 * X11Keyboard takes the server's key symbols and modifier map when it is built, and keyPressFor()
 * and lockVariants() look things up in it. The modifier map is a copy, so a keymap changed later
 * needs a new object. A lookup that finds nothing gives 0, which callers turn into a refusal or a
 * usual default.
 */
#include "X11Keyboard.h"

#include <cstdlib>

#include <xcb/xcb_keysyms.h>

namespace {

constexpr xcb_keysym_t numLockSym = 0xff7f, altSym = 0xffe9, superSym = 0xffeb;
constexpr xcb_keysym_t f1Sym = 0xffbe;

// Letters are tested first because the printable range below holds them too and would give the
// upper-case symbol: Key_A has to become 'a', the symbol of the key without Shift.
std::optional<xcb_keysym_t> keysymOf(Qt::Key key)
{
    // Qt numbers the printable Latin-1 keys as X does, letters in upper case.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t(key - Qt::Key_A + 'a');
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return xcb_keysym_t(key);
    // Both number the function keys without gaps, so F5 is 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return xcb_keysym_t(f1Sym + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_End: return 0xff57;
    default: return std::nullopt;
    }
}

}  // namespace

X11Keyboard::X11Keyboard(xcb_connection_t *connection)
    : symbols_(xcb_key_symbols_alloc(connection))
{
    xcb_get_modifier_mapping_reply_t *reply =
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr);
    // Without a reply the map stays empty with 0 keys per modifier, and modifierMask() then finds
    // nothing.
    if (reply) {
        const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(reply);
        // The keycodes lie inside the reply, so they are copied before it is freed.
        modifierMap_.assign(keys, keys + xcb_get_modifier_mapping_keycodes_length(reply));
        keysPerModifier_ = reply->keycodes_per_modifier;
        std::free(reply);
    }
}

X11Keyboard::~X11Keyboard()
{
    xcb_key_symbols_free(symbols_);
}

xcb_keycode_t X11Keyboard::keycode(xcb_keysym_t keysym) const
{
    // Several keys may give the same symbol; the first in the list is used. The list is allocated
    // for the caller, and null when no key matches.
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols_, keysym);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    std::free(codes);
    return code;
}

quint16 X11Keyboard::modifierMask(xcb_keysym_t keysym) const
{
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < keysPerModifier_; ++i) {
            // The map is eight rows of keysPerModifier_ entries, from Shift to Mod5. With 4 keys
            // per modifier, entry 17 is the second key of row 4, whose mask is 1 << 4 = 16.
            const xcb_keycode_t code = modifierMap_[modifier * keysPerModifier_ + i];
            // A keycode of 0 fills an unused place in a row and is passed over. The symbol may sit
            // on a shifted or second-group position of the key, so four columns are searched.
            for (int column = 0; code && column < 4; ++column) {
                if (xcb_key_symbols_get_keysym(symbols_, code, column) == keysym)
                    return quint16(1 << modifier);
            }
        }
    }
    return 0;
}

std::vector<xcb_keycode_t> X11Keyboard::modifierKeys() const
{
    std::vector<xcb_keycode_t> keys;
    for (xcb_keycode_t code : modifierMap_) {
        if (code)
            keys.push_back(code);
    }
    return keys;
}

std::optional<X11KeyPress> keyPressFor(QKeyCombination keys, const X11Keyboard &keyboard)
{
    const std::optional<xcb_keysym_t> keysym = keysymOf(keys.key());
    const xcb_keycode_t keycode = keysym ? keyboard.keycode(*keysym) : 0;
    // No real key has keycode 0, and in a grab 0 would mean any key, so it must not get through.
    if (!keycode)
        return std::nullopt;
    // The bits add up: Ctrl+Alt gives 4 | 8 = 12 where Alt is Mod1.
    X11KeyPress press{keycode, 0};
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier)
        press.modifiers |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        press.modifiers |= XCB_MOD_MASK_CONTROL;
    // Where the keymap does not say, Alt and Super sit where X usually puts them.
    if (modifiers & Qt::AltModifier) {
        const quint16 alt = keyboard.modifierMask(altSym);
        press.modifiers |= alt ? alt : quint16(XCB_MOD_MASK_1);
    }
    if (modifiers & Qt::MetaModifier) {
        const quint16 super = keyboard.modifierMask(superSym);
        press.modifiers |= super ? super : quint16(XCB_MOD_MASK_4);
    }
    return press;
}

std::vector<quint16> lockVariants(const X11Keyboard &keyboard)
{
    const quint16 numLock = keyboard.modifierMask(numLockSym);
    // With no Num Lock, or with it on the Caps Lock bit, the four variants would repeat
    // themselves, so two are enough. With Num Lock on Mod2 the result is 0, 2, 16 and 18.
    if (!numLock || numLock == XCB_MOD_MASK_LOCK)
        return {0, XCB_MOD_MASK_LOCK};
    return {0, XCB_MOD_MASK_LOCK, numLock, quint16(XCB_MOD_MASK_LOCK | numLock)};
}

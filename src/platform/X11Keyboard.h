#pragma once

#include <QKeyCombination>

#include <optional>
#include <vector>

#include <xcb/xcb.h>

struct _XCBKeySymbols;

// The keyboard as the X server maps it now: the key that gives a symbol, and
// the modifier bit that Alt, Super or Num Lock stand for.
class X11Keyboard
{
public:
    explicit X11Keyboard(xcb_connection_t *connection);
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard &) = delete;
    X11Keyboard &operator=(const X11Keyboard &) = delete;

    // 0 when no key gives `keysym`.
    xcb_keycode_t keycode(xcb_keysym_t keysym) const;
    // 0 when no modifier holds a key that gives `keysym`.
    quint16 modifierMask(xcb_keysym_t keysym) const;
    // Every key that is some modifier (Shift, Control, Alt...).
    std::vector<xcb_keycode_t> modifierKeys() const;

private:
    _XCBKeySymbols *symbols_;
    // The keys of each of the eight modifiers, keysPerModifier_ each.
    std::vector<xcb_keycode_t> modifierMap_;
    int keysPerModifier_ = 0;
};

// A key and the modifier bits held with it, as the server reports a press.
struct X11KeyPress {
    xcb_keycode_t keycode = 0;
    quint16 modifiers = 0;
};

// None when the keyboard has no key for the combination's key.
std::optional<X11KeyPress> keyPressFor(QKeyCombination keys, const X11Keyboard &keyboard);

// The lock states a grab must cover: none, Caps Lock, Num Lock, and both.
std::vector<quint16> lockVariants(const X11Keyboard &keyboard);

#pragma once

#include <string>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

// Key presses made through the X server's XTest extension, as if typed on
// its keyboard: they reach the window that has the focus, and passive grabs.
class FakeKeyboard
{
public:
    explicit FakeKeyboard(const std::string &display);
    ~FakeKeyboard();
    FakeKeyboard(const FakeKeyboard &) = delete;
    FakeKeyboard &operator=(const FakeKeyboard &) = delete;

    // Presses the keys in order and lets them go in the reverse order, all
    // sent at once: a combination such as Control, Alt and space.
    void tap(const std::vector<xcb_keysym_t> &keys);

private:
    xcb_keycode_t keycodeOf(xcb_keysym_t key);

    xcb_connection_t *m_connection = nullptr;
    xcb_key_symbols_t *m_symbols = nullptr;
};

namespace keysym {
inline constexpr xcb_keysym_t kControl = 0xffe3;
inline constexpr xcb_keysym_t kAlt = 0xffe9;
inline constexpr xcb_keysym_t kSpace = 0x0020;
inline constexpr xcb_keysym_t kEscape = 0xff1b;
} // namespace keysym

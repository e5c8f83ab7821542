/*
 * Turns keysyms into keycodes of the server's keyboard and sends them as XTest input over a
 * connection of its own. The constructor opens that connection, makes sure XTest answers, then
 * loads the key table that keycodeOf() looks in for tap().
 */
#include "FakeKeyboard.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <xcb/xtest.h>

FakeKeyboard::FakeKeyboard(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot open the X display " + display);
    }
    const std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
        xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr), &std::free);
    if (!version) {
        // Released by hand, since the destructor does not run when the constructor throws.
        xcb_disconnect(m_connection);
        throw std::runtime_error("the X server " + display + " has no XTest extension");
    }
    m_symbols = xcb_key_symbols_alloc(m_connection);
}

FakeKeyboard::~FakeKeyboard()
{
    xcb_key_symbols_free(m_symbols);
    xcb_disconnect(m_connection);
}

xcb_keycode_t FakeKeyboard::keycodeOf(xcb_keysym_t key)
{
    const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(xcb_key_symbols_get_keycode(m_symbols, key),
                                                                      &std::free);
    // The list ends with XCB_NO_SYMBOL, so one in first place means no key; otherwise the first
    // keycode is taken.
    if (!codes || codes.get()[0] == XCB_NO_SYMBOL)
        throw std::runtime_error("the X server's keyboard has no key for keysym " + std::to_string(key));
    return codes.get()[0];
}

void FakeKeyboard::tap(const std::vector<xcb_keysym_t> &keys)
{
    // Looked up before anything is sent, so a missing key throws with none left pressed.
    std::vector<xcb_keycode_t> codes;
    for (const xcb_keysym_t key : keys)
        codes.push_back(keycodeOf(key));
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Nothing here waits for a reply, so the flush is what sends the keys.
    xcb_flush(m_connection);
}

/*
 * Remembers which window was active and later pastes into it by simulating a key press.
 * activeWindow() is asked before the program takes the focus; paste() then gives the focus back,
 * waits until the user has let go of the modifier keys, and sends the paste key through the XTEST
 * extension. Each step that fails ends paste() with an outcome that tells why the text was only
 * copied. The server is asked afresh at each step, because windows may close at any time.
 */
#include "X11Paster.h"

#include "TerminalClasses.h"
#include "X11Connection.h"
#include "X11Keyboard.h"

#include <QByteArrayList>
#include <QDeadlineTimer>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <xcb/xtest.h>

namespace {

using namespace std::chrono_literals;

constexpr xcb_keysym_t controlSym = 0xffe3, shiftSym = 0xffe1, vSym = 'v', insertSym = 0xff63;

// The type is kept with the bytes because it tells how to read them, as UTF-8 or Latin-1 for a
// title.
struct Property {
    xcb_atom_t type = XCB_ATOM_NONE;
    QByteArray value;
};

std::optional<Property> readProperty(const X11Connection &x, xcb_window_t window, xcb_atom_t name)
{
    xcb_connection_t *c = x.get();
    // The length counts 32-bit units, so up to 16384 bytes are read and a longer value is cut off.
    // The first 0 after the connection leaves the property in place.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr);
    std::optional<Property> property;
    // Type none means that the window lacks the property, and a missing reply that the request
    // failed; both give nullopt. A property that exists but is empty still gives a value.
    if (reply && reply->type != XCB_ATOM_NONE) {
        property = Property{reply->type, QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                                                    xcb_get_property_value_length(reply))};
    }
    std::free(reply);
    return property;
}

QString titleOf(const X11Connection &x, xcb_window_t window)
{
    const xcb_atom_t utf8 = x.atom("UTF8_STRING");
    if (const std::optional<Property> name = readProperty(x, window, x.atom("_NET_WM_NAME")); name && name->type == utf8)
        return QString::fromUtf8(name->value);
    // The older WM_NAME is the fallback, and its type decides between UTF-8 and Latin-1.
    const std::optional<Property> name = readProperty(x, window, XCB_ATOM_WM_NAME);
    if (!name)
        return {};
    return name->type == utf8 ? QString::fromUtf8(name->value) : QString::fromLatin1(name->value);
}

// WM_CLASS holds "instance\0class\0".
QString classOf(const X11Connection &x, xcb_window_t window)
{
    const std::optional<Property> names = readProperty(x, window, XCB_ATOM_WM_CLASS);
    if (!names)
        return {};
    // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty part, so the class is at index 1.
    const QList<QByteArray> parts = names->value.split('\0');
    return parts.size() > 1 ? QString::fromLocal8Bit(parts[1]) : QString();
}

// The top-level window holding `window`, the one that carries the class.
xcb_window_t clientOf(const X11Connection &x, xcb_window_t window)
{
    // The input focus is often on an inner window, so this climbs until a window has a class. It
    // stops below the root and after 32 steps, and then returns the last window reached, class or
    // not.
    for (int depth = 0; depth < 32 && !readProperty(x, window, XCB_ATOM_WM_CLASS); ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        std::free(tree);
        if (parent == XCB_WINDOW_NONE || parent == x.root())
            break;
        window = parent;
    }
    return window;
}

// Checks `condition` now and then until it holds or `bound` has passed.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds bound)
{
    // The condition is tested before the time, so one that already holds returns without a sleep,
    // and it is tested at least once whatever the bound.
    const QDeadlineTimer deadline(bound);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace

X11Paster::X11Paster(const QByteArray &display)
    : connection_(X11Connection::open(display))
{
}

X11Paster::~X11Paster() = default;

std::optional<TargetWindow> X11Paster::activeWindow()
{
    const quint32 window = connection_ ? activeWindowId() : quint32(XCB_WINDOW_NONE);
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    return TargetWindow{window, titleOf(*connection_, window), classOf(*connection_, window)};
}

quint32 X11Paster::activeWindowId() const
{
    const std::optional<Property> active = readProperty(*connection_, connection_->root(), connection_->atom("_NET_ACTIVE_WINDOW"));
    // The window id is the first 32-bit value. An id of 0, no active window, is returned as it is,
    // without a look at the input focus; activeWindow() makes nullopt of it.
    if (active && active->value.size() >= 4) {
        quint32 window = 0;
        std::memcpy(&window, active->value.constData(), sizeof window);
        return window;
    }
    // No window manager that tells: the input focus, which is 0 or 1 when
    // it is on no window or follows the pointer.
    xcb_connection_t *c = connection_->get();
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == connection_->root())
        return XCB_WINDOW_NONE;
    return clientOf(*connection_, window);
}

// A request about a window that is gone is answered with an error, which leaves the reply null.
bool X11Paster::exists(quint32 window) const
{
    xcb_connection_t *c = connection_->get();
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    std::free(attributes);
    return attributes != nullptr;
}

void X11Paster::giveFocusBack(const std::optional<TargetWindow> &target, quint32 timestamp)
{
    if (target && exists(quint32(target->id)))
        giveFocus(quint32(target->id), timestamp);
}

// Tries the window manager first and the plain input focus second. After the second way, true says
// only that the window still exists, not that it has the focus.
bool X11Paster::giveFocus(quint32 window, quint32 timestamp) const
{
    const xcb_atom_t activeAtom = connection_->atom("_NET_ACTIVE_WINDOW");
    // The property on the root window shows that a window manager keeps track of the active
    // window; without it, waiting for a change would only cost two seconds.
    if (readProperty(*connection_, connection_->root(), activeAtom)) {
        // Asked as a pager would (source 2): window managers grant it even
        // when they guard against programs stealing the focus.
        connection_->requestActiveWindow(window, 2, timestamp);
        // The wait also ends when the window closes, so exists() has to tell the two endings
        // apart. If the time runs out, the direct way below is tried.
        if (waitUntil([&] { return activeWindowId() == window || !exists(window); }, 2s))
            return exists(window);
    }
    // No window manager, or one that ignored the request.
    xcb_set_input_focus(connection_->get(), XCB_INPUT_FOCUS_PARENT, window, timestamp ? timestamp : xcb_timestamp_t(XCB_CURRENT_TIME));
    connection_->sync();
    return exists(window);
}

bool X11Paster::modifiersReleased() const
{
    // The keys of the shortcut that opened the program may still be down, and the server would add
    // them to the simulated press: a held Alt would turn Ctrl+V into Ctrl+Alt+V.
    const std::vector<xcb_keycode_t> modifiers = X11Keyboard(connection_->get()).modifierKeys();
    xcb_connection_t *c = connection_->get();
    return waitUntil([&] {
        xcb_query_keymap_reply_t *keymap = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
        bool held = false;
        // The keymap holds one bit for each of 256 keycodes: keycode 37 is bit 5 of byte 4.
        for (xcb_keycode_t key : modifiers)
            held = held || (keymap && (keymap->keys[key / 8] & (1 << (key % 8))));
        std::free(keymap);
        return !held;
    }, 2s);
}

bool X11Paster::hasKeySender() const
{
    // This data belongs to the connection's cache and must not be freed.
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection_->get(), &xcb_test_id);
    return xtest && xtest->present;
}

bool X11Paster::sendPasteKey(bool terminal) const
{
    const X11Keyboard keyboard(connection_->get());
    // Terminals get Shift+Insert, since Ctrl+V commonly reaches the program inside them as a
    // control character.
    const xcb_keycode_t modifier = keyboard.keycode(terminal ? shiftSym : controlSym);
    const xcb_keycode_t key = keyboard.keycode(terminal ? insertSym : vSym);
    // A keymap may lack either key; nothing has been sent by then, so no key is left pressed.
    if (!modifier || !key)
        return false;
    xcb_connection_t *c = connection_->get();
    const auto fake = [&](uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, connection_->root(), 0, 0, 0);
    };
    // The modifier goes down first and up last, so that the key is pressed while it is held. Every
    // press needs its release, or the server would take the key as still held.
    fake(XCB_KEY_PRESS, modifier);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    fake(XCB_KEY_RELEASE, modifier);
    // Makes sure the server has handled all four events before the caller goes on; whether the
    // window acted on them is not known.
    connection_->sync();
    return true;
}

Paster::Outcome X11Paster::paste(const std::optional<TargetWindow> &target, quint32 timestamp)
{
    if (!connection_)
        return Outcome::CopiedNoKeySender;
    // Without a target the focus is left alone and the key goes to whatever window has it.
    if (target && (!exists(quint32(target->id)) || !giveFocus(quint32(target->id), timestamp)))
        return Outcome::CopiedTargetGone;
    if (!modifiersReleased())
        return Outcome::CopiedModifiersHeld;
    if (!hasKeySender())
        return Outcome::CopiedNoKeySender;
    // Waiting for the modifiers may have taken up to two seconds, in which the window may have
    // closed; the key would then land in another one.
    if (target && !exists(quint32(target->id)))
        return Outcome::CopiedTargetGone;
    // With no target the class is unknown, and Ctrl+V is sent.
    const bool terminal = target && isTerminalWindowClass(target->windowClass);
    return sendPasteKey(terminal) ? Outcome::Pasted : Outcome::CopiedNoKeySender;
}

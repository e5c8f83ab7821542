/*
 * Finds a child's window through the properties the window manager and the program set, and
 * follows its state until it is shown, focused, hidden or gone. The waits share one pattern: ask
 * the server for the present state, then sleep in waitForNews() and ask again, so events serve
 * only as wake-ups and their content is dropped. The constructor selects property changes on the
 * root, and shownWindowBy() selects further events on each candidate window; the later waits for
 * focus and hiding rely on that selection to wake promptly.
 */
#include "Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <poll.h>

namespace {

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands out replies made with malloc that the caller must free; a null reply is harmless here,
// since unique_ptr skips its deleter.
template<typename Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

Desktop::Desktop(const std::string &display)
{
    m_connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns a connection object even on failure, and that too must be released.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot open the X display " + display);
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_clientList = atom("_NET_CLIENT_LIST");
    m_pidProperty = atom("_NET_WM_PID");
    m_windowType = atom("_NET_WM_WINDOW_TYPE");
    m_dialogType = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    m_utilityType = atom("_NET_WM_WINDOW_TYPE_UTILITY");
    m_closeWindow = atom("_NET_CLOSE_WINDOW");
    m_wmCheck = atom("_NET_SUPPORTING_WM_CHECK");
    // Every change of the managed windows, and the window manager's arrival,
    // wakes the waits below.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

Desktop::~Desktop()
{
    xcb_disconnect(m_connection);
}

xcb_atom_t Desktop::atom(const char *name)
{
    // The 0 asks the server to create a name it does not know yet, so the atoms are valid even
    // before a window manager has started.
    const auto reply = owned(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::char_traits<char>::length(name)), name), nullptr));
    if (!reply)
        throw std::runtime_error(std::string("cannot intern the atom ") + name);
    return reply->atom;
}

std::vector<uint32_t> Desktop::values(xcb_window_t window, xcb_atom_t property)
{
    // The length counts 32-bit units, so at most 1024 values come back. A window already destroyed
    // gives no reply and an unset property has format 0; both yield an empty list.
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto *first = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 values.
    return std::vector<uint32_t>(first, first + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<xcb_window_t> Desktop::managedWindows()
{
    return values(m_root, m_clientList);
}

Desktop::Kind Desktop::kindOf(xcb_window_t window, pid_t pid)
{
    const std::vector<uint32_t> owner = values(window, m_pidProperty);
    if (owner.empty() || pid_t(owner.front()) != pid)
        return Kind::Other;
    const std::vector<uint32_t> types = values(window, m_windowType);
    const auto has = [&types](xcb_atom_t type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    // Dialog is tested before Utility, so a window that lists both types counts as a dialog. One
    // with neither, or with no type at all, counts as Main.
    return has(m_dialogType) ? Kind::Dialog : has(m_utilityType) ? Kind::Utility : Kind::Main;
}

bool Desktop::isViewable(xcb_window_t window)
{
    const auto reply = owned(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// True means only that the caller should look again: poll's result is ignored, so a timeout or an
// interrupting signal also returns true. After a timeout the caller thus gets one last look, and
// the next call, finding no events, returns false. Less than a whole millisecond left is cut to 0
// and counts as passed.
bool Desktop::waitForNews(int also, Clock::time_point deadline)
{
    // Events already read with a reply are in the queue, not on the socket.
    bool news = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        std::free(event);
        news = true;
    }
    if (news)
        return true;
    // A closed socket stays readable, so without this check the callers would spin until the
    // deadline.
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("the X server closed the connection");
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    // With `also` at -1 only the X connection is polled.
    pollfd descriptors[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {also, POLLIN, 0}};
    poll(descriptors, also >= 0 ? 2 : 1, int(left));
    return true;
}

void Desktop::waitForWindowManager(Clock::time_point deadline)
{
    while (values(m_root, m_wmCheck).empty()) {
        if (!waitForNews(-1, deadline))
            throw std::runtime_error("no window manager runs on the display");
    }
}

xcb_window_t Desktop::waitForShownWindow(const ChildProcess &child, WindowRole role, Clock::time_point deadline)
{
    const xcb_window_t window = shownWindowBy(child, role, deadline);
    if (!window)
        throw std::runtime_error("its window did not show in time");
    return window;
}

// Classifies each managed window once per call, as `examined` keeps the ones already asked about,
// and collects those of the wanted kind. Both lists start empty on each call, so a popup left from
// an earlier call is examined again but returned only if it is viewable.
xcb_window_t Desktop::shownWindowBy(const ChildProcess &child, WindowRole role, Clock::time_point deadline)
{
    const Kind wanted = role == WindowRole::Main ? Kind::Main : Kind::Utility;
    std::vector<xcb_window_t> examined;
    std::vector<xcb_window_t> candidates;
    for (;;) {
        for (const xcb_window_t window : managedWindows()) {
            if (std::find(examined.begin(), examined.end(), window) != examined.end())
                continue;
            examined.push_back(window);
            const Kind kind = kindOf(window, child.pid());
            if (kind == Kind::Dialog)
                throw std::runtime_error("it asked something: a dialog showed before its window");
            if (kind == wanted) {
                // Watched before it is asked, so that no change is missed.
                const uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY
                                    | XCB_EVENT_MASK_FOCUS_CHANGE;
                xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
                candidates.push_back(window);
            }
        }
        // Asked again on every pass, because a window can be in the list before it is mapped. The
        // request for its state also sends the event mask still waiting in xcb's buffer.
        for (const xcb_window_t window : candidates)
            if (isViewable(window))
                return window;
        // Checked after the windows and before sleeping, so an ended child is reported at once
        // rather than at the deadline.
        if (child.hasEnded())
            throw std::runtime_error("it ended before its window showed");
        if (!waitForNews(child.endDescriptor(), deadline))
            return 0;
    }
}

// The focus must be on `window` itself; a focused child window of it does not count. The focus
// events that wake this loop were selected in shownWindowBy().
void Desktop::waitForFocus(xcb_window_t window, Clock::time_point deadline)
{
    for (;;) {
        const auto reply =
            owned(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        if (reply && reply->focus == window)
            return;
        if (!waitForNews(-1, deadline))
            throw std::runtime_error("its window did not take the keyboard focus");
    }
}

// A destroyed window gives no attributes and so counts as hidden, as an unmapped one does.
void Desktop::waitForHidden(xcb_window_t window, Clock::time_point deadline)
{
    while (isViewable(window)) {
        if (!waitForNews(-1, deadline))
            throw std::runtime_error("its window stayed on the screen");
    }
}

void Desktop::askToClose(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_closeWindow;
    message.data.data32[0] = XCB_CURRENT_TIME;
    // From a pager or taskbar, as wmctrl asks.
    message.data.data32[1] = 2;
    // Sent to the root with the substructure masks, which is how the message reaches the window
    // manager instead of the program.
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited, so without the flush the request could stay in the buffer.
    xcb_flush(m_connection);
}

void Desktop::waitForEnd(const ChildProcess &child, Clock::time_point deadline)
{
    while (!child.hasEnded()) {
        if (!waitForNews(child.endDescriptor(), deadline))
            throw std::runtime_error("it did not end after its window was closed");
    }
}

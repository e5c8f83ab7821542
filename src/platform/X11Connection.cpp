/*
 * Opens a connection to the X server, finds the root window of the default screen, and wraps the
 * few requests that its users share. An object exists only for a working connection with a root
 * window, and closes it when destroyed. atom() and sync() wait for an answer from the server;
 * requestActiveWindow() waits only for its atom and then sends its message without learning the
 * outcome.
 */
#include "X11Connection.h"

#include <cstdlib>
#include <cstring>

std::unique_ptr<X11Connection> X11Connection::open(const QByteArray &display)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    // xcb_connect() never returns null: a failed connection is an object too, and has to be
    // disconnected like a good one.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The setup lists the screens in order, so the default one is reached by stepping; `rem` is 0
    // once the list has run out.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(connection, screens.data->root));
}

X11Connection::X11Connection(xcb_connection_t *connection, xcb_window_t root)
    : connection_(connection), root_(root)
{
}

X11Connection::~X11Connection()
{
    xcb_disconnect(connection_);
}

xcb_atom_t X11Connection::atom(const char *name) const
{
    // The 0 has the server create an atom that does not exist yet, so XCB_ATOM_NONE means that the
    // request failed.
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void X11Connection::sync() const
{
    // The focus itself is of no interest: requests are handled in order, so its reply proves that
    // the earlier ones are done.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void X11Connection::requestActiveWindow(xcb_window_t window, quint32 source, quint32 timestamp) const
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = source;
    message.data.data32[1] = timestamp ? timestamp : xcb_timestamp_t(XCB_CURRENT_TIME);
    // The message is about `window` but goes to the root window, with the event masks by which a
    // window manager listens there.
    xcb_send_event(connection_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection_);
}

/*
 * Asks twice over a short-lived connection, through the window manager and then by setting the
 * input focus directly, and syncs before the connection closes.
 */
#include "X11Focus.h"

#include "X11Connection.h"

void askX11Focus(quint32 window, quint32 timestamp)
{
    const std::unique_ptr<X11Connection> connection = X11Connection::open();
    if (!connection)
        return;
    connection->requestActiveWindow(window, 1, timestamp);
    xcb_set_input_focus(connection->get(), XCB_INPUT_FOCUS_PARENT, window,
                        timestamp ? timestamp : xcb_timestamp_t(XCB_CURRENT_TIME));
    connection->sync();
}

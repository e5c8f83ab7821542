#include "X11Focus.h"

#include "X11Connection.h"

void askX11Focus(quint32 window, quint32 timestamp)
{
    const std::unique_ptr<X11Connection> connection = X11Connection::open();
    if (!connection)
        return;
    const xcb_timestamp_t time = timestamp ? timestamp : XCB_CURRENT_TIME;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = connection->atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 1;  // from an application
    message.data.data32[1] = time;
    xcb_send_event(connection->get(), false, connection->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_set_input_focus(connection->get(), XCB_INPUT_FOCUS_PARENT, window, time);
    connection->sync();
}

#pragma once

#include <QByteArray>

#include <memory>

#include <xcb/xcb.h>

// A connection of our own to the X server, whatever platform Qt runs on:
// the key grab and the paste then need nothing of Qt's xcb plugin, and work
// on the offscreen platform too, as long as there is a display.
class X11Connection
{
public:
    // `display` empty: the one DISPLAY names. None when no server answers.
    static std::unique_ptr<X11Connection> open(const QByteArray &display = {});
    ~X11Connection();
    X11Connection(const X11Connection &) = delete;
    X11Connection &operator=(const X11Connection &) = delete;

    xcb_connection_t *get() const { return connection_; }
    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char *name) const;
    // Waits until the server has handled every request sent so far.
    void sync() const;
    // Asks the window manager to give `window` the focus (_NET_ACTIVE_WINDOW),
    // as an application (source 1) or as a pager (source 2); `timestamp`, an
    // X server time or 0, lets it tell the request from focus stealing.
    void requestActiveWindow(xcb_window_t window, quint32 source, quint32 timestamp) const;

private:
    X11Connection(xcb_connection_t *connection, xcb_window_t root);

    xcb_connection_t *connection_;
    xcb_window_t root_;
};

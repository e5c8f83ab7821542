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

private:
    X11Connection(xcb_connection_t *connection, xcb_window_t root);

    xcb_connection_t *connection_;
    xcb_window_t root_;
};

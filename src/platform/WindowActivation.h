#pragma once

#include <QString>

class QWidget;

// Shows `window` and asks the desktop to give it the keyboard focus with
// `token`, the activation token the desktop gave for the request (a global
// shortcut's, or XDG_ACTIVATION_TOKEN of a command started by the desktop;
// empty when there is none). On Wayland a compositor that prevents focus
// stealing moves the focus only with such a token, and only to a window it
// has already mapped, so the request waits for the window's first frame.
// On X11 the token is not used: the window is activated as usual.
void activateWithToken(QWidget *window, const QString &token);

#pragma once

#include <QProcessEnvironment>

// The kind of desktop session the user is in, from the session itself, not
// from Qt's platform: a program forced onto XWayland still runs in a Wayland
// session, where X key grabs only work while an X window has the focus.
enum class SessionKind { X11, Wayland };

SessionKind sessionKind(const QProcessEnvironment &environment);

/*
 * Tells Wayland from X11 by XDG_SESSION_TYPE; any other value, such as "tty", leaves the choice to
 * whether WAYLAND_DISPLAY is set.
 */
#include "DesktopSession.h"

SessionKind sessionKind(const QProcessEnvironment &environment)
{
    const QString type = environment.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    if (type == u"wayland")
        return SessionKind::Wayland;
    if (type == u"x11")
        return SessionKind::X11;
    return environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ? SessionKind::Wayland : SessionKind::X11;
}

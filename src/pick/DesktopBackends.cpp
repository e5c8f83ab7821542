/*
 * Chooses the desktop code for the session, Wayland or otherwise, and moves the keyboard focus to
 * a window. On Wayland the activation token does that; elsewhere Qt is asked first, then the X
 * server, with the time that startupTime can read from a startup id. That X request waits for the
 * window to be exposed if it is not yet.
 */
#include "DesktopBackends.h"

#include "platform/PortalGlobalShortcut.h"
#include "platform/WaylandPaster.h"
#include "platform/WindowActivation.h"
#include "platform/X11Focus.h"
#include "platform/X11GlobalShortcut.h"
#include "platform/X11Paster.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace pick {
namespace {

// Runs once the window is on screen: a focus asked for before the window
// manager has mapped it goes nowhere.
class WhenExposed : public QObject
{
public:
    // The window is the parent, so it deletes this object, and the pending call with it, if it
    // goes before being exposed.
    WhenExposed(QWindow *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            m_then();
            deleteLater();
        }
        // False lets the expose event go on to the window, which still has to paint itself.
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

std::unique_ptr<GlobalShortcut> makeGlobalShortcut(SessionKind session, const QString &description)
{
    if (session == SessionKind::Wayland)
        return std::make_unique<PortalGlobalShortcut>(description);
    return std::make_unique<X11GlobalShortcut>();
}

std::unique_ptr<Paster> makePaster(SessionKind session)
{
    if (session == SessionKind::Wayland)
        return std::make_unique<WaylandPaster>();
    return std::make_unique<X11Paster>();
}

void takeFocus(QWidget *window, SessionKind session, quint32 timestamp, const QString &activationToken)
{
    if (session == SessionKind::Wayland) {
        activateWithToken(window, activationToken);
        return;
    }
    window->activateWindow();
    // Null until Qt has created the native window.
    QWindow *handle = window->windowHandle();
    // Only a window of Qt's own X11 platform has an X window to give.
    if (!handle || QGuiApplication::platformName() != u"xcb")
        return;
    const quint32 id = quint32(handle->winId());
    if (handle->isExposed())
        askX11Focus(id, timestamp);
    else
        new WhenExposed(handle, [id, timestamp] { askX11Focus(id, timestamp); });
}

quint32 startupTime(const QString &startupId)
{
    const qsizetype at = startupId.lastIndexOf(QStringLiteral("_TIME"));
    // The 5 skips "_TIME" itself: "app_TIME250" gives 250. The last match counts, so an earlier
    // "_TIME" in the id does no harm, and toUInt gives 0 when anything but a number follows.
    return at < 0 ? 0 : startupId.mid(at + 5).toUInt();
}

} // namespace pick

#include "WindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

void activateNow(QWidget *window, const QString &token)
{
    // Qt 6.4's Wayland plugin has no public call that takes a token: it sends
    // the one in XDG_ACTIVATION_TOKEN with the next activation request, which
    // activateWindow() makes at once.
    const bool wayland = QGuiApplication::platformName().startsWith(u"wayland");
    if (wayland && !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    window->raise();
    window->activateWindow();
    // A token is good for one request; the programs started later (wtype)
    // must not inherit it.
    if (wayland)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

// Activates the window once it is exposed, after Qt has drawn and committed
// its first frame in answer to the expose.
class ActivateWhenExposed : public QObject
{
public:
    ActivateWhenExposed(QWidget *window, QString token, QObject *parent)
        : QObject(parent), m_window(window), m_token(std::move(token)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(m_window, [window = m_window, token = m_token] {
                if (window)
                    activateNow(window, token);
            }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QString m_token;
};

}  // namespace

void activateWithToken(QWidget *window, const QString &token)
{
    if (window->isVisible()) {
        activateNow(window, token);
        return;
    }
    // Not isExposed(): Qt 6.4 on Wayland reports a window shown again as
    // exposed before the compositor has even configured its new surface.
    window->show();
    window->windowHandle()->installEventFilter(new ActivateWhenExposed(window, token, window->windowHandle()));
}

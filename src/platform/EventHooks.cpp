/*
 * Attaches handlers to a control through event filters, without subclassing it. Each function
 * wraps its handler in a Hook that waits for one event type and runs the handler before the
 * control sees the event.
 */
#include "EventHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace eventhooks {
namespace {

class Hook : public QObject
{
public:
    // The control is the parent, so the hook is deleted along with it and callers keep no pointer.
    Hook(QWidget *control, QEvent::Type type, std::function<void(QEvent *)> handler)
        : QObject(control), m_type(type), m_handler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_handler(event);
        // False passes the event on to the control.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent *)> m_handler;
};

} // namespace

void onKeyPress(QWidget *control, std::function<void(QKeyEvent *)> handler)
{
    new Hook(control, QEvent::KeyPress, [handler](QEvent *e) { handler(static_cast<QKeyEvent *>(e)); });
}

void onFocusIn(QWidget *control, std::function<void()> handler)
{
    new Hook(control, QEvent::FocusIn, [handler](QEvent *) { handler(); });
}

void onMouseClick(QWidget *control, std::function<void()> handler)
{
    new Hook(control, QEvent::MouseButtonRelease, [handler](QEvent *) { handler(); });
}

} // namespace eventhooks

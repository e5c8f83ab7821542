#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>

FirstPaint::FirstPaint(QObject *parent) : QObject(parent) {}

void FirstPaint::watch(QWidget *window)
{
    if (m_window || m_painted)
        return;
    m_window = window;
    window->installEventFilter(this);
}

void FirstPaint::then(QObject *context, std::function<void()> work)
{
    if (!m_holding) {
        work();
        return;
    }
    m_waiting.push_back({context, std::move(work)});
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        m_window->removeEventFilter(this);
        // Queued: the window is on the screen once the event that painted
        // it has returned.
        QMetaObject::invokeMethod(this, &FirstPaint::release, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaint::release()
{
    m_holding = false;
    // In the order given; work run here that asks for more runs it at once.
    std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    for (Waiting &each : waiting)
        if (each.context)
            each.work();
}

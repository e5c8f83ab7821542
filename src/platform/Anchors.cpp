/*
 * Moves or stretches registered controls when their parent is resized, and holds sizes within
 * limits. Each entry pairs a control's place with the parent size it was taken at, and apply()
 * starts from that pair, not from the last result, so repeated resizes add up no error.
 */
#include "Anchors.h"

#include <QEvent>
#include <QWidget>

Anchors::Anchors(QWidget *parent) : QObject(parent), m_parent(parent)
{
    parent->installEventFilter(this);
}

void Anchors::anchor(QWidget *control, int edges)
{
    m_entries.append({control, edges, control->geometry(), m_parent->size()});
}

void Anchors::rememberPlaces()
{
    for (Entry &entry : m_entries) {
        // The QPointer turns null when its control is deleted.
        if (!entry.control)
            continue;
        entry.place = entry.control->geometry();
        entry.parentSize = m_parent->size();
    }
}

void Anchors::apply()
{
    const QSize now = m_parent->size();
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.control)
            continue;
        QRect r = entry.place;
        const int dw = now.width() - entry.parentSize.width();
        const int dh = now.height() - entry.parentSize.height();
        // With a parent grown from 400 to 500, dw is 100: a control on both edges widens from 80
        // to 180, one on the right alone moves from 300 to 400.
        if (entry.edges & AnchorRight) {
            if (entry.edges & AnchorLeft)
                r.setWidth(std::max(0, r.width() + dw));
            else
                r.moveLeft(r.left() + dw);
        }
        if (entry.edges & AnchorBottom) {
            if (entry.edges & AnchorTop)
                r.setHeight(std::max(0, r.height() + dh));
            else
                r.moveTop(r.top() + dh);
        }
        entry.control->setGeometry(r);
    }
}

bool Anchors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parent && event->type() == QEvent::Resize)
        apply();
    // False lets the parent handle its own resize too.
    return false;
}

void SizeLimits::setMaxWidth(int value)
{
    maxWidth = value;
    if (value > 0 && minWidth > value)
        minWidth = value;
}

void SizeLimits::setMinWidth(int value)
{
    minWidth = value;
    if (maxWidth > 0 && maxWidth < value)
        maxWidth = value;
}

void SizeLimits::setMaxHeight(int value)
{
    maxHeight = value;
    if (value > 0 && minHeight > value)
        minHeight = value;
}

static int limited(int wanted, int min, int max)
{
    if (max > 0 && wanted > max)
        wanted = max;
    // The minimum comes last and wins over a contradicting maximum: with 50 and 30, a wanted 40
    // becomes 30, then 50.
    if (min > 0 && wanted < min)
        wanted = min;
    return wanted;
}

int SizeLimits::width(int wanted) const
{
    return limited(wanted, minWidth, maxWidth);
}

int SizeLimits::height(int wanted) const
{
    return limited(wanted, minHeight, maxHeight);
}

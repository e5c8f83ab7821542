/*
 * Works out where a dialog goes over its owner, as plain rectangle arithmetic in centredWithin(),
 * and applies the result to real widgets in centreOnOwner(). The arithmetic counts the window
 * frame as part of the window.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace windowplacement {

QRect centredWithin(const QRect &owner, QSize size, const QRect &screen)
{
    // Cutting the size down first keeps the upper bound of each clamp from falling below its lower
    // one, which std::clamp does not allow.
    QRect placed(QPoint(), size.boundedTo(screen.size()));
    placed.moveCenter(owner.center());
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window 400
    // wide starts at 1520 at most.
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() + 1 - placed.height()));
    return placed;
}

void centreOnOwner(QWidget *window, QWidget *owner)
{
    owner = owner->window();
    // Creates the native window, without which windowHandle() is null before the first show.
    window->winId();
    if (window->windowHandle() && owner->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
    const QScreen *screen = owner->screen();
    if (!screen)
        return;
    // The frame, once the window manager has drawn one, is placed with it.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    const QRect placed = centredWithin(owner->frameGeometry(), window->size() + frame, screen->availableGeometry());
    // resize() takes the size without the frame, while move() places the frame's corner.
    window->resize(placed.size() - frame);
    window->move(placed.topLeft());
}

} // namespace windowplacement

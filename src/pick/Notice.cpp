/*
 * Sets up the look of the picker's notice and places it in the middle of the pointer's screen, or
 * of the primary one.
 */
#include "Notice.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

QPoint screenCentre(QSize size)
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Gives the top left corner: a 200x100 notice in a 1000x800 area at the origin goes to (400,
    // 350).
    return area.center() - QRect(QPoint(), size).center();
}

} // namespace

Notice::Notice(QWidget *parent)
    : PassingNotice(screenCentre, parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PickNotice"));
    setMargin(10);
    setWordWrap(true);
    setMaximumWidth(420);
}

#pragma once

#include <QRect>

class QWidget;

namespace windowplacement {

// A window of `size` centred on `owner`, moved (and made smaller if need be)
// so that it lies inside `screen`.
QRect centredWithin(const QRect &owner, QSize size, const QRect &screen);

// Places `window`, about to be shown, centred on `owner` inside the owner's
// screen, and makes the owner its transient parent: a Wayland compositor,
// which places windows itself, then centres it too.
void centreOnOwner(QWidget *window, QWidget *owner);

} // namespace windowplacement

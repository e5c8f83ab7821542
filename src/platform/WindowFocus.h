#pragma once

#include <QString>

class QWidget;

// The X server time in a startup notification id ("..._TIME<time>"), as a
// desktop gives it to a command it starts; 0 when there is none.
quint32 startupTime(const QString &startupId);

// Gives the shown `window` the keyboard focus as far as the desktop allows a
// program to take it: on X11 with the time of the key press that asked for
// it (0 when unknown), on Wayland with the activation token the desktop gave
// (empty when none).
void takeFocus(QWidget *window, quint32 timestamp, const QString &activationToken);

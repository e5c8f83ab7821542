#pragma once

#include <QtGlobal>

// Asks the window manager, as the application a key press went to, to give
// the mapped `window` the keyboard focus; `timestamp`, the press's X server
// time (0 when unknown), lets it tell the request from focus stealing.
void askX11Focus(quint32 window, quint32 timestamp);

#pragma once

#include <QString>

// Whether a window of this class (WM_CLASS's class, or a Wayland app id) is
// a terminal, which pastes with Shift+Insert rather than Ctrl+V.
bool isTerminalWindowClass(const QString &windowClass);

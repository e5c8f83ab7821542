#pragma once

class QWidget;

namespace focusescape {

// Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next or previous control
// of the window from `control`, which keeps Tab for itself (an editor writes a
// tab), so the keyboard never stays caught in it.
void leaveWithCtrlTab(QWidget *control);

} // namespace focusescape

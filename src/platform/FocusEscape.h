#pragma once

class QWidget;

namespace focusescape {

// Ctrl+Tab and Ctrl+Shift+Tab move the focus to the next or previous control
// of the window from `control`, as Tab and Shift+Tab do; an editor would
// otherwise drop them.
void leaveWithCtrlTab(QWidget *control);

} // namespace focusescape

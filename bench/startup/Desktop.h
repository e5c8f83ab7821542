#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <string>
#include <vector>

#include <xcb/xcb.h>

using Clock = std::chrono::steady_clock;

// The window of a program that a run waits for: its main window (a normal
// one), or a popup (a utility window, as Qt makes a tool window).
enum class WindowRole { Main, Popup };

// The X display the programs show on, seen as a window manager's client sees
// it: the windows it manages (_NET_CLIENT_LIST), the processes that own them
// (_NET_WM_PID), and the close request its close box sends.
class Desktop
{
public:
    explicit Desktop(const std::string &display);
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // Returns once a window manager runs on the display.
    void waitForWindowManager(Clock::time_point deadline);
    // The window of `child` in `role` once the window manager has mapped it,
    // told by the server's events. Throws when the child shows a dialog
    // instead (a question at start-up), ends first, or the deadline passes.
    xcb_window_t waitForShownWindow(const ChildProcess &child, WindowRole role, Clock::time_point deadline);
    // The same, or 0 when the deadline passes.
    xcb_window_t shownWindowBy(const ChildProcess &child, WindowRole role, Clock::time_point deadline);
    // Return once `window`, one of the above, has the keyboard focus, or is
    // no longer viewable; throw when the deadline passes.
    void waitForFocus(xcb_window_t window, Clock::time_point deadline);
    void waitForHidden(xcb_window_t window, Clock::time_point deadline);
    // Asks the window manager to close `window` as its close box does: it
    // sends the program WM_DELETE_WINDOW.
    void askToClose(xcb_window_t window);
    // Returns once `child` has ended; throws when the deadline passes.
    void waitForEnd(const ChildProcess &child, Clock::time_point deadline);

private:
    enum class Kind { Other, Main, Utility, Dialog };

    xcb_atom_t atom(const char *name);
    std::vector<xcb_window_t> managedWindows();
    // A property of 32-bit values: atoms, windows or numbers.
    std::vector<uint32_t> values(xcb_window_t window, xcb_atom_t property);
    Kind kindOf(xcb_window_t window, pid_t pid);
    bool isViewable(xcb_window_t window);
    // Sleeps until the server says something or `also` is readable; false
    // when the deadline passed.
    bool waitForNews(int also, Clock::time_point deadline);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clientList = 0;
    xcb_atom_t m_pidProperty = 0;
    xcb_atom_t m_windowType = 0;
    xcb_atom_t m_dialogType = 0;
    xcb_atom_t m_utilityType = 0;
    xcb_atom_t m_closeWindow = 0;
    xcb_atom_t m_wmCheck = 0;
};

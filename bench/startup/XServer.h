#pragma once

#include "ChildProcess.h"

#include <memory>
#include <string>

// The X display of the runs: the one in DISPLAY when there is one, else a
// private Xvfb with openbox, ended with this object.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    const std::string &display() const { return m_display; }
    // Starts openbox on a display of our own; one that was given keeps the
    // window manager it has.
    void startWindowManager();

private:
    std::string m_display;
    std::unique_ptr<ChildProcess> m_server;
    std::unique_ptr<ChildProcess> m_windowManager;
};

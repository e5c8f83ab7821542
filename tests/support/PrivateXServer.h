#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <memory>

// An X server of the test's own (Xvfb), with a window manager (openbox) when
// asked, ended with the object.
class PrivateXServer
{
public:
    ~PrivateXServer();

    // Waits, bounded, until the server answers and the window manager has
    // taken the screen; false when either did not come up.
    bool start(bool windowManager, const QStringList &serverArguments = {});
    // ":N", for DISPLAY.
    QByteArray display() const { return display_; }

private:
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    QByteArray display_;
};

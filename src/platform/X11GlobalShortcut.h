#pragma once

#include "GlobalShortcut.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class X11Connection;
struct X11KeyPress;

// A passive grab of the combination on the root window, with and without
// Caps Lock and Num Lock, on a connection of its own: the presses come to
// this object alone, read when the connection's socket has data, and never
// reach Qt's own event handling, whatever platform Qt runs on.
class X11GlobalShortcut : public GlobalShortcut
{
    Q_OBJECT
public:
    // `display` empty: the one DISPLAY names.
    explicit X11GlobalShortcut(QObject *parent = nullptr, const QByteArray &display = {});
    ~X11GlobalShortcut() override;

    void bind(QKeyCombination keys) override;
    void release() override;

private:
    void readEvents();
    // Grabs `press` in every lock state; false, with nothing grabbed, when
    // another client holds one of them.
    bool grabAll(const X11KeyPress &press, const std::vector<quint16> &locks);
    void ungrab(const X11KeyPress &press, const std::vector<quint16> &locks);

    std::unique_ptr<X11Connection> connection_;
    QSocketNotifier *notifier_ = nullptr;
    std::unique_ptr<X11KeyPress> grabbed_;
    std::vector<quint16> locks_;
    // The grabbed key is down; the time it was last let go.
    bool keyHeld_ = false;
    quint32 lastRelease_ = 0;
};

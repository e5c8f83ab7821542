#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QString>

// A key combination the desktop gives the program in every window: on X11 a
// grab of the key on the root window, on Wayland the desktop's
// GlobalShortcuts portal.
class GlobalShortcut : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks the desktop for `keys`, replacing any combination bound before.
    // The answer comes as bound() or refused(), at once or later.
    virtual void bind(QKeyCombination keys) = 0;
    // Gives the combination back to the desktop.
    virtual void release() = 0;

signals:
    void bound();
    // In plain words, for the user.
    void refused(const QString &reason);
    // The combination was pressed. `timestamp` is the X server time of the
    // press on X11 (for taking the focus), 0 elsewhere; `activationToken` the
    // token the desktop gave with it on Wayland, empty elsewhere.
    void activated(quint32 timestamp, const QString &activationToken);
};

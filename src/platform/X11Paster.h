#pragma once

#include "Paster.h"

#include <QByteArray>

#include <memory>

class X11Connection;

// Gives the window back its focus through the window manager and types the
// paste key into it with the XTest extension, on a connection of its own.
class X11Paster : public Paster
{
public:
    // `display` empty: the one DISPLAY names.
    explicit X11Paster(const QByteArray &display = {});
    ~X11Paster() override;

    std::optional<TargetWindow> activeWindow() override;
    void giveFocusBack(const std::optional<TargetWindow> &target, quint32 timestamp) override;
    // Waits a moment, bounded, for the focus to come back and for the
    // modifier keys to be let go.
    Outcome paste(const std::optional<TargetWindow> &target, quint32 timestamp) override;

private:
    quint32 activeWindowId() const;
    bool exists(quint32 window) const;
    // False when the window went away meanwhile.
    bool giveFocus(quint32 window, quint32 timestamp) const;
    bool modifiersReleased() const;
    bool hasKeySender() const;
    // False when the keyboard has no key for it.
    bool sendPasteKey(bool terminal) const;

    std::unique_ptr<X11Connection> connection_;
};

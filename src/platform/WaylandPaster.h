#pragma once

#include "Paster.h"

// The paste on Wayland, where a program may neither learn which window has
// the focus nor send keys to it: `wtype` sends Ctrl+V through the virtual
// keyboard protocol of wlroots compositors (sway and others). Elsewhere, or
// without wtype, the text stays on the clipboard for the user.
class WaylandPaster : public Paster
{
public:
    // `keySender` is the program run to send the key, found on PATH;
    // `timeoutMs` bounds each wait for it.
    explicit WaylandPaster(QString keySender = QStringLiteral("wtype"), int timeoutMs = 5000);

    std::optional<TargetWindow> activeWindow() override;
    // The compositor gives the focus back by itself.
    void giveFocusBack(const std::optional<TargetWindow> &, quint32) override {}
    Outcome paste(const std::optional<TargetWindow> &target, quint32 timestamp) override;

private:
    QString m_keySender;
    int m_timeoutMs;
};

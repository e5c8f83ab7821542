#include "WaylandPaster.h"

#include <QProcess>

WaylandPaster::WaylandPaster(QString keySender, int timeoutMs)
    : m_keySender(std::move(keySender)), m_timeoutMs(timeoutMs)
{
}

std::optional<TargetWindow> WaylandPaster::activeWindow()
{
    return std::nullopt;
}

Paster::Outcome WaylandPaster::paste(const std::optional<TargetWindow> &, quint32)
{
    // The compositor gives the focus back to the window the user was typing
    // in when the picker closes; the key goes wherever the focus is.
    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    sender.start(m_keySender, {QStringLiteral("-M"), QStringLiteral("ctrl"), QStringLiteral("v"),
                               QStringLiteral("-m"), QStringLiteral("ctrl")});
    if (!sender.waitForStarted(m_timeoutMs))
        return Outcome::CopiedNoKeySender;
    if (!sender.waitForFinished(m_timeoutMs)) {
        sender.kill();
        sender.waitForFinished(m_timeoutMs);
        return Outcome::CopiedNoKeySender;
    }
    const bool sent = sender.exitStatus() == QProcess::NormalExit && sender.exitCode() == 0;
    return sent ? Outcome::Pasted : Outcome::CopiedNoKeySender;
}

#pragma once

#include "GlobalShortcut.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <functional>

class QDBusError;
class QDBusPendingCall;

// The desktop-wide shortcut on Wayland, through the desktop's
// org.freedesktop.portal.GlobalShortcuts portal. The portal knows the program
// by its desktop entry, which Qt gives it from the application's desktop file
// name; it may ask the user before it binds, so the answer can come late.
class PortalGlobalShortcut : public GlobalShortcut
{
    Q_OBJECT
public:
    // `description` is what the desktop shows the user beside the shortcut.
    explicit PortalGlobalShortcut(const QString &description, QObject *parent = nullptr,
                                  const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~PortalGlobalShortcut() override;

    void bind(QKeyCombination keys) override;
    void release() override;

    // The combination as the portal writes a trigger, e.g.
    // "CTRL+ALT+space"; empty for a key that has no name there.
    static QString triggerFor(QKeyCombination keys);

private slots:
    void onResponse(uint response, const QVariantMap &results);
    void onActivated(const QDBusObjectPath &session, const QString &shortcutId, qulonglong timestamp,
                     const QVariantMap &options);

private:
    using ResponseHandler = std::function<void(uint response, const QVariantMap &results)>;

    // Calls a portal method that answers through a Request object, and hands
    // its Response to `handler`.
    void request(const QString &method, const QList<QVariant> &arguments, const QString &handleToken,
                 ResponseHandler handler);
    void listenToRequest(const QString &path);
    void stopListening();
    void createSession();
    void bindShortcut(const QString &sessionPath);
    void refuse(const QString &reason);
    QString requestPath(const QString &token) const;
    static QString reasonFor(const QDBusError &error);
    static QString newToken();

    QDBusConnection m_bus;
    QString m_description;
    QString m_trigger;
    QString m_session;
    QString m_requestPath;
    ResponseHandler m_pending;
    // A call answered after bind() or release() began anew is ignored.
    quint64 m_generation = 0;
};

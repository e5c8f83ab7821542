#include "PortalGlobalShortcut.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QRandomGenerator>

#include <utility>

// One shortcut as the portal takes and gives it: an id and its properties.
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(PortalShortcutEntry)

static QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcutEntry &entry)
{
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

static const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcutEntry &entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString shortcutId = QStringLiteral("pick");

QString sessionPathFrom(const QVariant &value)
{
    // The portal documents a string; some send an object path.
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

bool listsOurShortcut(const QVariantMap &results)
{
    const QVariant value = results.value(QStringLiteral("shortcuts"));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return false;
    QList<PortalShortcutEntry> shortcuts;
    value.value<QDBusArgument>() >> shortcuts;
    return std::any_of(shortcuts.cbegin(), shortcuts.cend(),
                       [](const PortalShortcutEntry &entry) { return entry.id == shortcutId; });
}

QString keyName(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    // xkbcommon's keysym names.
    static const QHash<int, QString> named = {
        {Qt::Key_Space, QStringLiteral("space")},     {Qt::Key_Return, QStringLiteral("Return")},
        {Qt::Key_Enter, QStringLiteral("KP_Enter")},  {Qt::Key_Tab, QStringLiteral("Tab")},
        {Qt::Key_Escape, QStringLiteral("Escape")},   {Qt::Key_Backspace, QStringLiteral("BackSpace")},
        {Qt::Key_Insert, QStringLiteral("Insert")},   {Qt::Key_Delete, QStringLiteral("Delete")},
        {Qt::Key_Home, QStringLiteral("Home")},       {Qt::Key_End, QStringLiteral("End")},
        {Qt::Key_PageUp, QStringLiteral("Page_Up")},  {Qt::Key_PageDown, QStringLiteral("Page_Down")},
        {Qt::Key_Left, QStringLiteral("Left")},       {Qt::Key_Right, QStringLiteral("Right")},
        {Qt::Key_Up, QStringLiteral("Up")},           {Qt::Key_Down, QStringLiteral("Down")},
        {Qt::Key_Print, QStringLiteral("Print")},     {Qt::Key_Pause, QStringLiteral("Pause")},
        {Qt::Key_Comma, QStringLiteral("comma")},     {Qt::Key_Period, QStringLiteral("period")},
        {Qt::Key_Minus, QStringLiteral("minus")},     {Qt::Key_Slash, QStringLiteral("slash")},
        {Qt::Key_Semicolon, QStringLiteral("semicolon")},
    };
    return named.value(key);
}

}  // namespace

PortalGlobalShortcut::PortalGlobalShortcut(const QString &description, QObject *parent, const QDBusConnection &bus)
    : GlobalShortcut(parent), m_bus(bus), m_description(description)
{
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    m_bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

PortalGlobalShortcut::~PortalGlobalShortcut()
{
    release();
}

QString PortalGlobalShortcut::triggerFor(QKeyCombination keys)
{
    const QString key = keyName(keys.key());
    if (key.isEmpty())
        return {};
    QStringList parts;
    const Qt::KeyboardModifiers modifiers = keys.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << key;
    return parts.join(u'+');
}

void PortalGlobalShortcut::bind(QKeyCombination keys)
{
    // The portal binds a session's shortcuts once: a new combination takes a
    // new session.
    release();
    m_trigger = triggerFor(keys);
    if (m_trigger.isEmpty()) {
        refuse(QStringLiteral("The desktop cannot be given this key as a shortcut."));
        return;
    }
    createSession();
}

void PortalGlobalShortcut::release()
{
    ++m_generation;
    stopListening();
    m_pending = {};
    if (m_session.isEmpty())
        return;
    m_bus.asyncCall(QDBusMessage::createMethodCall(portalService, m_session, QStringLiteral("org.freedesktop.portal.Session"),
                                                   QStringLiteral("Close")));
    m_session.clear();
}

void PortalGlobalShortcut::createSession()
{
    const QString token = newToken();
    const QVariantMap options{{QStringLiteral("handle_token"), token},
                              {QStringLiteral("session_handle_token"), newToken()}};
    request(QStringLiteral("CreateSession"), {options}, token, [this](uint response, const QVariantMap &results) {
        const QString session = sessionPathFrom(results.value(QStringLiteral("session_handle")));
        if (response != 0 || session.isEmpty()) {
            refuse(QStringLiteral("The desktop refused to open a session for global shortcuts."));
            return;
        }
        m_session = session;
        bindShortcut(session);
    });
}

void PortalGlobalShortcut::bindShortcut(const QString &sessionPath)
{
    const QString token = newToken();
    const QList<PortalShortcutEntry> shortcuts{
        {shortcutId,
         {{QStringLiteral("description"), m_description}, {QStringLiteral("preferred_trigger"), m_trigger}}}};
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(sessionPath)), QVariant::fromValue(shortcuts), QString(), options},
            token, [this](uint response, const QVariantMap &results) {
                if (response == 1)
                    refuse(QStringLiteral("The shortcut was cancelled in the desktop's dialog."));
                else if (response != 0)
                    refuse(QStringLiteral("The desktop refused the shortcut."));
                else if (!listsOurShortcut(results))
                    refuse(QStringLiteral("The desktop did not bind the shortcut."));
                else
                    emit bound();
            });
}

void PortalGlobalShortcut::request(const QString &method, const QList<QVariant> &arguments, const QString &handleToken,
                                   ResponseHandler handler)
{
    // Listening before the call, on the path the portal will use, so that a
    // quick Response is not missed.
    const QString expected = requestPath(handleToken);
    listenToRequest(expected);
    m_pending = std::move(handler);
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
    call.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, expected, generation = m_generation] {
                watcher->deleteLater();
                if (generation != m_generation)
                    return;
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                if (reply.isError()) {
                    refuse(reasonFor(reply.error()));
                    return;
                }
                // Portals older than the handle_token option choose their own path.
                if (reply.value().path() != expected && m_pending)
                    listenToRequest(reply.value().path());
            });
}

void PortalGlobalShortcut::listenToRequest(const QString &path)
{
    stopListening();
    m_requestPath = path;
    m_bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalGlobalShortcut::stopListening()
{
    if (m_requestPath.isEmpty())
        return;
    m_bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
    m_requestPath.clear();
}

void PortalGlobalShortcut::onResponse(uint response, const QVariantMap &results)
{
    stopListening();
    if (const ResponseHandler handler = std::exchange(m_pending, {}))
        handler(response, results);
}

void PortalGlobalShortcut::onActivated(const QDBusObjectPath &session, const QString &shortcut, qulonglong,
                                       const QVariantMap &options)
{
    if (m_session.isEmpty() || session.path() != m_session || shortcut != shortcutId)
        return;
    emit activated(0, options.value(QStringLiteral("activation_token")).toString());
}

void PortalGlobalShortcut::refuse(const QString &reason)
{
    release();
    emit refused(reason);
}

QString PortalGlobalShortcut::requestPath(const QString &token) const
{
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return portalPath + QStringLiteral("/request/") + sender + u'/' + token;
}

QString PortalGlobalShortcut::reasonFor(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::Disconnected:
        return QStringLiteral("There is no session bus to reach the desktop's portal on.");
    case QDBusError::ServiceUnknown:
        return QStringLiteral("The desktop has no portal (xdg-desktop-portal is not running).");
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownObject:
        return QStringLiteral("The desktop's portal offers no global shortcuts.");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return QStringLiteral("The desktop's portal did not answer.");
    default:
        return QStringLiteral("The desktop's portal failed: %1").arg(error.message());
    }
}

QString PortalGlobalShortcut::newToken()
{
    return QStringLiteral("tessaloquin%1").arg(QRandomGenerator::global()->generate());
}

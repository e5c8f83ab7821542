/*
 * Runs the global shortcut client against a scripted portal on a D-Bus daemon started for this
 * test alone. The daemon lives for the whole run, while each test or data row gets a new portal
 * and new connections. FakePortal answers the client's calls according to the behaviour chosen and
 * records the sessions and shortcuts it was asked for; the tests wait for the client's signals and
 * then read those records. The portal has to be on the bus before the client binds, and has to be
 * destroyed before its connection is closed.
 */
#include "platform/PortalGlobalShortcut.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// How the fake portal answers.
enum class Portal { Absent, WithoutShortcuts, Grants, DeniesSession, DeniesBind, BindsNothing };

}  // namespace

// One shortcut as it travels on the bus: a structure of a string and a map, (sa{sv}) in D-Bus
// notation. The two operators below must keep the same order of fields, because the wire format
// carries no field names.
struct FakeShortcut {
    QString id;
    QVariantMap properties;
};
// The macro has to stand at global scope, so this type is kept out of the unnamed namespace.
Q_DECLARE_METATYPE(FakeShortcut)

QDBusArgument &operator<<(QDBusArgument &argument, const FakeShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, FakeShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// Makes the enum usable as a column of test data. The unnamed namespace is closed around it
// because the macro needs global scope.
Q_DECLARE_METATYPE(Portal)

namespace {

// The portal's side of the protocol, as xdg-desktop-portal speaks it: each
// call answers with a Request path at once, then a Response signal there.
class FakePortal : public QDBusVirtualObject
{
public:
    FakePortal(const QDBusConnection &bus, Portal behaviour) : m_bus(bus), m_behaviour(behaviour) {}

    QString introspect(const QString &) const override { return {}; }

    // Gets the calls for the portal's path and for every path below it, which is how a Close sent
    // to a session's own path arrives here. Returning false leaves the call unhandled, and QtDBus
    // then answers the caller with an error.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.interface() == u"org.freedesktop.portal.Session" && message.member() == u"Close") {
            closedSessions << message.path();
            // An empty reply, so that a caller waiting for the end of Close is released.
            m_bus.send(message.createReply());
            return true;
        }
        if (message.interface() != shortcutsInterface)
            return false;
        if (message.member() == u"CreateSession")
            return createSession(message);
        if (message.member() == u"BindShortcuts")
            return bindShortcuts(message);
        return false;
    }

    // Sends the signal without checking that the session or the id exists, so a test can also play
    // a foreign session or shortcut. The wrapped types fix the signature on the wire: object path,
    // string, unsigned 64-bit number, map.
    void activate(const QString &session, const QString &id, const QVariantMap &options)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, shortcutsInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1234) << options;
        m_bus.send(signal);
    }

    // Both session lists hold object paths in the order of the calls; a session stays in the first
    // after it is closed. The shortcuts are those of the latest bind only, as reading a list from
    // a D-Bus argument clears it first.
    QStringList sessions;
    QStringList closedSessions;
    QList<FakeShortcut> boundShortcuts;

private:
    bool createSession(const QDBusMessage &message)
    {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(0));
        // A caller :1.7 with the token "abc" gets /org/freedesktop/portal/desktop/session/1_7/abc.
        // Two sessions of one client therefore differ only if their tokens do.
        const QString session = portalPath + QStringLiteral("/session/") + senderElement(message) + u'/' +
                                options.value(QStringLiteral("session_handle_token")).toString();
        sessions << session;
        // The session is recorded and its handle sent even when it is denied; only the response
        // code, 2 instead of 0, tells the client.
        answer(message, options, m_behaviour == Portal::DeniesSession ? 2 : 0,
               {{QStringLiteral("session_handle"), session}});
        return true;
    }

    bool bindShortcuts(const QDBusMessage &message)
    {
        const QList<QVariant> arguments = message.arguments();
        // The list arrives still marshalled inside a QDBusArgument and is unpacked with the
        // operator for FakeShortcut. Argument 1 holds the shortcuts and argument 3 the options
        // with the request's token.
        arguments.value(1).value<QDBusArgument>() >> boundShortcuts;
        const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(3));
        // Stays empty unless the portal grants. BindsNothing thus answers with code 0 and an empty
        // list, a success in form that the client must still report as a refusal.
        QList<FakeShortcut> granted;
        if (m_behaviour == Portal::Grants) {
            for (const FakeShortcut &shortcut : std::as_const(boundShortcuts))
                granted.append({shortcut.id, {{QStringLiteral("trigger_description"), QStringLiteral("Ctrl+Alt+Space")}}});
        }
        answer(message, options, m_behaviour == Portal::DeniesBind ? 2 : 0,
               {{QStringLiteral("shortcuts"), QVariant::fromValue(granted)}});
        return true;
    }

    void answer(const QDBusMessage &message, const QVariantMap &options, uint response, const QVariantMap &results)
    {
        // The path is made of the caller's bus name and its own handle_token, so a client can work
        // it out and listen there before it calls.
        const QString request = portalPath + QStringLiteral("/request/") + senderElement(message) + u'/' +
                                options.value(QStringLiteral("handle_token")).toString();
        // Reply and signal leave back to back on one connection and arrive in that order. A client
        // that begins to listen only once it has the reply can miss the signal.
        m_bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal =
            QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

    static QString senderElement(const QDBusMessage &message)
    {
        // Turns a unique bus name into a path element, where colons and dots are not allowed:
        // ":1.42" becomes "1_42".
        return message.service().mid(1).replace(u'.', u'_');
    }

    // A handle to the connection that startPortal() opened, not a second connection: answers come
    // from the owner of the portal's name.
    QDBusConnection m_bus;
    Portal m_behaviour;
};

}  // namespace

// The client against a fake portal on a private session bus of its own.
class PortalGlobalShortcutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void triggerSyntax_data();
    void triggerSyntax();
    void bindsOrSaysWhyNot_data();
    void bindsOrSaysWhyNot();
    void activationCarriesTheToken_data();
    void activationCarriesTheToken();
    void bindingAgainClosesTheFirstSession();

private:
    // The result belongs to m_portal and is valid until cleanup(); it is null for Portal::Absent.
    FakePortal *startPortal(Portal behaviour);
    QDBusConnection connect(const QString &name);

    QProcess m_daemon;
    QString m_address;
    // The names of the connections opened in the current test, kept so that cleanup() can close
    // them.
    QStringList m_connections;
    std::unique_ptr<FakePortal> m_portal;
};

void PortalGlobalShortcutTest::initTestCase()
{
    // QtDBus can marshal only registered types, and the list needs its own registration beside its
    // element.
    qDBusRegisterMetaType<FakeShortcut>();
    qDBusRegisterMetaType<QList<FakeShortcut>>();
    // With --nofork the daemon stays the child of this QProcess, so that terminate() reaches it;
    // --print-address writes the address to the output read below.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon is missing");
    // Output may come in pieces, so the loop waits for a whole line. Half an address would fail
    // only later, on connecting.
    while (!m_daemon.canReadLine())
        QVERIFY2(m_daemon.waitForReadyRead(30000), "dbus-daemon printed no address");
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

void PortalGlobalShortcutTest::cleanupTestCase()
{
    m_daemon.terminate();
    QVERIFY(m_daemon.waitForFinished(30000));
}

void PortalGlobalShortcutTest::cleanup()
{
    // The portal goes while its bus is still there: a call QtDBus queued for
    // it holds the connection, and dropping that call after the connection
    // went crashed the test's end now and then.
    m_portal.reset();
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_connections.clear();
}

QDBusConnection PortalGlobalShortcutTest::connect(const QString &name)
{
    // connectToBus() hands back the existing connection when a name is already in use, and client
    // and portal would then share one. The counter keeps them apart within a row, the tag between
    // rows: "portal0granted", then "client1granted". Without a data row the tag is null and adds
    // nothing.
    const QString unique = name + QString::number(m_connections.size()) + QString::fromLatin1(QTest::currentDataTag());
    m_connections << unique;
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, unique);
    // QVERIFY returns without a value and so can't be used in a function that returns one; the run
    // is aborted instead.
    if (!bus.isConnected())
        qFatal("cannot reach the test's bus: %s", qPrintable(bus.lastError().message()));
    return bus;
}

FakePortal *PortalGlobalShortcutTest::startPortal(Portal behaviour)
{
    // Opens no connection, so nobody owns the portal's name on the bus.
    if (behaviour == Portal::Absent)
        return nullptr;
    QDBusConnection bus = connect(QStringLiteral("portal"));
    if (!bus.registerService(portalService))
        qFatal("the fake portal cannot take its name");
    m_portal = std::make_unique<FakePortal>(bus, behaviour);
    // Without this object the name is owned but a call to it ends in an error, which is how a
    // portal lacking the interface is played. SubPath brings in the calls made on session paths.
    if (behaviour != Portal::WithoutShortcuts)
        bus.registerVirtualObject(portalPath, m_portal.get(), QDBusConnection::SubPath);
    return m_portal.get();
}

void PortalGlobalShortcutTest::triggerSyntax_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("the default") << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space)
                                 << QStringLiteral("CTRL+ALT+space");
    // Meta is written LOGO and comes after SHIFT, although the combination names it first.
    QTest::newRow("a letter is lower case")
        << QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_P) << QStringLiteral("SHIFT+LOGO+p");
    QTest::newRow("a function key") << QKeyCombination(Qt::ControlModifier, Qt::Key_F12) << QStringLiteral("CTRL+F12");
    QTest::newRow("page down") << QKeyCombination(Qt::AltModifier, Qt::Key_PageDown) << QStringLiteral("ALT+Page_Down");
    // A key that can't be named gives an empty trigger, not a lone "CTRL+".
    QTest::newRow("a key without a name") << QKeyCombination(Qt::ControlModifier, Qt::Key_Dead_Grave) << QString();
}

void PortalGlobalShortcutTest::triggerSyntax()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, trigger);
    QCOMPARE(PortalGlobalShortcut::triggerFor(keys), trigger);
}

void PortalGlobalShortcutTest::bindsOrSaysWhyNot_data()
{
    QTest::addColumn<Portal>("portal");
    // Empty when the shortcut must be bound, otherwise the beginning of the message expected with
    // the refusal.
    QTest::addColumn<QString>("reason");
    QTest::newRow("granted") << Portal::Grants << QString();
    QTest::newRow("no portal") << Portal::Absent << QStringLiteral("The desktop has no portal");
    QTest::newRow("no shortcuts in the portal") << Portal::WithoutShortcuts
                                                << QStringLiteral("The desktop's portal offers no global shortcuts");
    QTest::newRow("session denied") << Portal::DeniesSession << QStringLiteral("The desktop refused to open a session");
    QTest::newRow("bind denied") << Portal::DeniesBind << QStringLiteral("The desktop refused the shortcut");
    QTest::newRow("nothing bound") << Portal::BindsNothing << QStringLiteral("The desktop did not bind the shortcut");
}

void PortalGlobalShortcutTest::bindsOrSaysWhyNot()
{
    QFETCH(Portal, portal);
    QFETCH(QString, reason);
    FakePortal *fake = startPortal(portal);
    PortalGlobalShortcut shortcut(QStringLiteral("Show the quick picker"), nullptr, connect(QStringLiteral("client")));
    QSignalSpy bound(&shortcut, &GlobalShortcut::bound);
    QSignalSpy refused(&shortcut, &GlobalShortcut::refused);
    shortcut.bind(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    // Waits for either signal, so that a wrong outcome fails in the checks below at once and not
    // after the full timeout.
    QTRY_VERIFY_WITH_TIMEOUT(bound.size() + refused.size() > 0, 30000);

    if (reason.isEmpty()) {
        QCOMPARE(refused.size(), 0);
        // The portal can be used here without a null check: the only row with an empty reason is
        // the one that grants.
        QCOMPARE(fake->boundShortcuts.size(), 1);
        const FakeShortcut &asked = fake->boundShortcuts.first();
        QCOMPARE(asked.id, QStringLiteral("pick"));
        QCOMPARE(asked.properties.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+space"));
        QCOMPARE(asked.properties.value(QStringLiteral("description")).toString(), QStringLiteral("Show the quick picker"));
    } else {
        QCOMPARE(bound.size(), 0);
        // Only the beginning is compared, which leaves room for details after the reason.
        const QString said = refused.first().first().toString();
        QVERIFY2(said.startsWith(reason), qPrintable(said));
    }
}

void PortalGlobalShortcutTest::activationCarriesTheToken_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("token");
    QTest::newRow("with a token") << QVariantMap{{QStringLiteral("activation_token"), QStringLiteral("token-42")}}
                                  << QStringLiteral("token-42");
    // A missing token must not hold back the activation; it arrives as an empty string.
    QTest::newRow("without") << QVariantMap{} << QString();
}

void PortalGlobalShortcutTest::activationCarriesTheToken()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, token);
    FakePortal *fake = startPortal(Portal::Grants);
    PortalGlobalShortcut shortcut(QStringLiteral("Show the quick picker"), nullptr, connect(QStringLiteral("client")));
    QSignalSpy bound(&shortcut, &GlobalShortcut::bound);
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    shortcut.bind(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    // The session exists and is bound from here on; an activation sent earlier would have no
    // session to name.
    QVERIFY(bound.wait(30000));

    // Another shortcut, or another program's session, is not ours; the
    // signals arrive in order, so the last one tells the first was ignored.
    const QString session = fake->sessions.last();
    // Right session, wrong id. Were it let through, its token "no" would be the first one recorded
    // and fail the last comparison.
    fake->activate(session, QStringLiteral("other"), {{QStringLiteral("activation_token"), QStringLiteral("no")}});
    fake->activate(session + QStringLiteral("x"), QStringLiteral("pick"), {});
    fake->activate(session, QStringLiteral("pick"), options);
    QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, 30000);
    QCOMPARE(activated.first().at(0).toUInt(), 0u);
    QCOMPARE(activated.first().at(1).toString(), token);
}

void PortalGlobalShortcutTest::bindingAgainClosesTheFirstSession()
{
    FakePortal *fake = startPortal(Portal::Grants);
    PortalGlobalShortcut shortcut(QStringLiteral("Show the quick picker"), nullptr, connect(QStringLiteral("client")));
    QSignalSpy bound(&shortcut, &GlobalShortcut::bound);
    shortcut.bind(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    QVERIFY(bound.wait(30000));
    shortcut.bind(QKeyCombination(Qt::ControlModifier, Qt::Key_F9));
    QTRY_COMPARE_WITH_TIMEOUT(bound.size(), 2, 30000);
    QCOMPARE(fake->sessions.size(), 2);
    // Checked without another wait, so it holds only if the first session's Close reaches the
    // portal before the second bind is reported.
    QCOMPARE(fake->closedSessions, QStringList{fake->sessions.first()});
    // The second bind replaced the recorded list, so its first entry is the new shortcut and not
    // CTRL+ALT+space.
    QCOMPARE(fake->boundShortcuts.first().properties.value(QStringLiteral("preferred_trigger")).toString(),
             QStringLiteral("CTRL+F9"));

    shortcut.release();
    // Close travels over the bus, so its arrival has to be waited for after release() returns.
    QTRY_COMPARE_WITH_TIMEOUT(fake->closedSessions.size(), 2, 30000);
    QCOMPARE(fake->closedSessions.last(), fake->sessions.last());
}

QTEST_GUILESS_MAIN(PortalGlobalShortcutTest)
#include "tst_portalglobalshortcut.moc"

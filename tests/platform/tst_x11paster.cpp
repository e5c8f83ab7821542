/*
 * Checks pasting through X11 from the clipboard of this process into windows of other programs.
 * main() starts a private X server with a window manager and points DISPLAY at it before any Qt or
 * X11 object is made. The main test notes the target while it is active, moves the focus to a
 * decoy window, pastes, and reads what arrived from a file the target writes. The other tests
 * cover targets that are gone, held modifiers, and servers without a window manager or without
 * XTEST, the last two on servers of their own.
 */
#include "ClipboardText.h"
#include "PrivateXServer.h"
#include "platform/TerminalClasses.h"
#include "platform/X11Connection.h"
#include "platform/X11Paster.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Pastes into other programs' windows on a real X server with a window
// manager: the text, accents and line breaks included, must arrive there.
// The test is a Qt program on that server, since it owns the clipboard.
class TestX11Paster : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pasteReachesTarget_data();
    void pasteReachesTarget();
    void goneTargetIsNotPastedInto();
    void heldModifiersAreWaitedFor();
    void focusWithoutWindowManager();
    void serverWithoutXTest();

private:
    static QString readText(const QString &path);

    // Lives as long as the test object, so the file "received" can still hold the text of an
    // earlier row. Each row therefore needs a text of its own, or old content could pass for a new
    // paste.
    QTemporaryDir folder_;
    // Used again for each row, so cleanup() has to end one target before the next can start.
    QProcess target_;
    QLineEdit decoy_;
    X11Paster paster_;
};

static void xdotool(const QStringList &arguments)
{
    // A failure here marks the test as failed but leaves only this helper; the calling test runs
    // on.
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// A window the test makes on `x`, with a class and a title.
static xcb_window_t makeWindow(const X11Connection &x, const QByteArray &title)
{
    xcb_connection_t *c = x.get();
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x.root(), 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // WM_CLASS is two strings, instance and class, each with its closing zero: 6 + 6 = 12 bytes.
    // The length is given because the first zero would otherwise end the text.
    const QByteArray windowClass("probe\0Probe\0", 12);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, windowClass.size(),
                        windowClass.constData());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"), 8,
                        title.size(), title.constData());
    xcb_map_window(c, window);
    // The tests look at the window through other connections too, so the server must have dealt
    // with these requests before the window is handed out.
    x.sync();
    return window;
}

QString TestX11Paster::readText(const QString &path)
{
    QFile file(path);
    // A file not written yet reads as empty text, which lets the caller keep polling.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestX11Paster::init()
{
    // Where the focus goes if the paste does not give it back.
    decoy_.clear();
    decoy_.setWindowTitle(QStringLiteral("decoy"));
    decoy_.show();
    // A loaded machine maps windows slowly: wait long rather than fail.
    QVERIFY(QTest::qWaitForWindowExposed(&decoy_, 30000));
}

void TestX11Paster::cleanup()
{
    // Does nothing in the tests that start no target, and the wait then returns at once.
    target_.terminate();
    target_.waitForFinished(10000);
}

void TestX11Paster::pasteReachesTarget_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<QString>("text");
    const QString target = QStringLiteral(TESSALOQUIN_PASTE_TARGET);
    // %1: the file the target writes what it received to.
    const QString output = QStringLiteral("%1");
    QTest::newRow("line edit") << target << QStringList{"line", "line target", output} << "line target" << false
                               << QStringLiteral("Écrit à l'été");
    QTest::newRow("multi-line editor") << target << QStringList{"lines", "lines target", output} << "lines target"
                                       << false << QStringLiteral("Écrit à l'été\nligne 2");
    // The shell writes the two lines once it has read both.
    const QString shell = QStringLiteral("IFS= read -r a; IFS= read -r b; printf '%s\\n%s\\n' \"$a\" \"$b\" > %1.part; "
                                         "mv %1.part %1").arg(output);
    // The text ends with a line break because each read needs one to finish; without it the second
    // would wait forever. The shell writes to a .part file and renames it, so the test never reads
    // half a result.
    QTest::newRow("terminal") << "xterm"
                              << QStringList{"-u8", "-title", "terminal target", "-e", "sh", "-c", shell}
                              << "terminal target" << true << QStringLiteral("Écrit à l'été\nligne 2\n");
}

void TestX11Paster::pasteReachesTarget()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(bool, terminal);
    QFETCH(QString, text);
    const QString received = folder_.filePath(QStringLiteral("received"));
    // Only arguments with the marker go through arg(), which warns when it finds none. In the
    // shell command it fills in all the places at once.
    for (QString &argument : arguments)
        argument = argument.contains(QLatin1String("%1")) ? argument.arg(received) : argument;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Makes the terminal and its shell treat text as UTF-8 whatever the machine's locale, or the
    // accents could be lost.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    target_.setProcessEnvironment(environment);
    target_.start(program, arguments);

    // A new window takes the focus; that is the one the user was typing in.
    std::optional<TargetWindow> window;
    // The condition is tried until the target's window has opened and become active. The
    // assignment inside it keeps that last answer for the paste below.
    QTRY_VERIFY_WITH_TIMEOUT((window = paster_.activeWindow()) && window->title == title, 20000);
    QCOMPARE(isTerminalWindowClass(window->windowClass), terminal);
    // With the focus on the decoy, the paste can only succeed by bringing the target back itself.
    xdotool({QStringLiteral("windowactivate"), QString::number(decoy_.winId())});
    QTRY_VERIFY_WITH_TIMEOUT(paster_.activeWindow() && paster_.activeWindow()->id == decoy_.winId(), 20000);

    // paste() is not given the text, so it has to be on offer before the call.
    putOnClipboardAndSelection(text);
    QCOMPARE(paster_.paste(window, 0), Paster::Outcome::Pasted);
    QTRY_COMPARE_WITH_TIMEOUT(readText(received), text, 20000);
    QVERIFY(decoy_.text().isEmpty());
}

void TestX11Paster::goneTargetIsNotPastedInto()
{
    const std::unique_ptr<X11Connection> x = X11Connection::open();
    const xcb_window_t window = makeWindow(*x, "closing");
    const TargetWindow target{window, QStringLiteral("closing"), QStringLiteral("Probe")};
    xcb_destroy_window(x->get(), window);
    // The window must be gone on the server before the paster, on its own connection, looks for
    // it.
    x->sync();
    putOnClipboardAndSelection(QStringLiteral("texte"));
    QCOMPARE(paster_.paste(target, 0), Paster::Outcome::CopiedTargetGone);
}

void TestX11Paster::heldModifiersAreWaitedFor()
{
    xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
    const Paster::Outcome held = paster_.paste(std::nullopt, 0);
    // Let go before the result is compared: a failed comparison leaves the test, and Control would
    // stay down for those that follow.
    xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
    QCOMPARE(held, Paster::Outcome::CopiedModifiersHeld);
    // Let go, the same paste goes through.
    QCOMPARE(paster_.paste(std::nullopt, 0), Paster::Outcome::Pasted);
}

void TestX11Paster::focusWithoutWindowManager()
{
    PrivateXServer bare;
    QVERIFY(bare.start(false));
    const std::unique_ptr<X11Connection> x = X11Connection::open(bare.display());
    const xcb_window_t window = makeWindow(*x, "Sonde à l'été");
    // With no window manager to announce an active window, only the input focus tells which one it
    // is. X accepts the focus only for a window that is showing, which is why makeWindow() maps
    // it.
    xcb_set_input_focus(x->get(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    x->sync();

    X11Paster paster(bare.display());
    const std::optional<TargetWindow> active = paster.activeWindow();
    QVERIFY(active);
    QCOMPARE(active->id, window);
    QCOMPARE(active->title, QStringLiteral("Sonde à l'été"));
    // The second string of WM_CLASS is expected, not the instance name "probe".
    QCOMPARE(active->windowClass, QStringLiteral("Probe"));
}

void TestX11Paster::serverWithoutXTest()
{
    PrivateXServer bare;
    // XTEST is the extension that lets a client send key presses; without it there is no way to
    // press the paste keys.
    QVERIFY(bare.start(false, {QStringLiteral("-extension"), QStringLiteral("XTEST")}));
    X11Paster paster(bare.display());
    QCOMPARE(paster.paste(std::nullopt, 0), Paster::Outcome::CopiedNoKeySender);
}

int main(int argc, char *argv[])
{
    // Declared first so that it is destroyed last, after the test object and the application have
    // closed their connections.
    PrivateXServer server;
    if (!server.start(true))
        qFatal("no X server with a window manager");
    // Has to come before QApplication, which connects to the display as it is built, and before
    // the test object with its paster.
    qputenv("DISPLAY", server.display());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    TestX11Paster test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11paster.moc"

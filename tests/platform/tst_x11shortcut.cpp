/*
 * Checks that a global shortcut reacts to its keys in any state of Caps Lock and Num Lock, and
 * that it is refused when another client holds the combination. One private X server with a window
 * manager serves the whole run; initTestCase() starts it and sets DISPLAY, which the shortcuts and
 * xdotool then use. The tests bind through X11GlobalShortcut, watch its signals, and use a
 * connection of their own to read the lock state or to hold a competing grab.
 */
#include "PrivateXServer.h"
#include "platform/X11Connection.h"
#include "platform/X11GlobalShortcut.h"
#include "platform/X11Keyboard.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>

// The grab on a real X server, pressed as a user would through xdotool.
// Qt runs offscreen here: the grab needs only the DISPLAY.
class TestX11Shortcut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pressActivates_data();
    void pressActivates();
    void takenCombinationIsRefused();
    void partlyTakenCombinationIsRefused();

private:
    bool locksAre(bool capsLock, bool numLock);
    void setLocks(bool capsLock, bool numLock);

    PrivateXServer server_;
    // Declared after the server, so the connection is closed before the server goes away.
    std::unique_ptr<X11Connection> x_;
    quint16 numLockMask_ = 0;
};

static void xdotool(const QStringList &arguments)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

void TestX11Shortcut::initTestCase()
{
    QVERIFY(server_.start(true));
    qputenv("DISPLAY", server_.display());
    x_ = X11Connection::open();
    QVERIFY(x_);
    // X has no fixed modifier bit for Num Lock; it depends on the keyboard map and is looked up
    // here. With a mask of 0, locksAre() could never see Num Lock on, hence the check that
    // follows.
    numLockMask_ = X11Keyboard(x_->get()).modifierMask(0xff7f);
    QVERIFY(numLockMask_);
}

bool TestX11Shortcut::locksAre(bool capsLock, bool numLock)
{
    xcb_query_pointer_reply_t *pointer =
        xcb_query_pointer_reply(x_->get(), xcb_query_pointer(x_->get(), x_->root()), nullptr);
    // The pointer's mask also carries the modifiers and locks in force. Without a reply both locks
    // count as off.
    const quint16 state = pointer ? pointer->mask : 0;
    // xcb allocates replies with malloc and leaves them to the caller; freeing null does nothing.
    std::free(pointer);
    return bool(state & XCB_MOD_MASK_LOCK) == capsLock && bool(state & numLockMask_) == numLock;
}

void TestX11Shortcut::setLocks(bool capsLock, bool numLock)
{
    // The key toggles the lock, so it is pressed only when the lock is wrong. Trying both Num Lock
    // values tests Caps Lock alone: to turn it on when both are off, neither (on, off) nor (on,
    // on) fits, so the key is pressed.
    if (!locksAre(capsLock, false) && !locksAre(capsLock, true))
        xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    if (!locksAre(false, numLock) && !locksAre(true, numLock))
        xdotool({QStringLiteral("key"), QStringLiteral("Num_Lock")});
    // The lock state may change a little after xdotool has ended, so it is polled.
    QTRY_VERIFY_WITH_TIMEOUT(locksAre(capsLock, numLock), 20000);
}

void TestX11Shortcut::pressActivates_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<bool>("numLock");
    // X compares the modifiers of a grab exactly, locks included. Ctrl+Alt+Space with Num Lock on
    // is therefore another combination than without it, and the rows go through all four states.
    const QKeyCombination space(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space);
    QTest::newRow("Ctrl+Alt+Space") << space << "ctrl+alt+space" << false << false;
    QTest::newRow("Num Lock on") << space << "ctrl+alt+space" << false << true;
    QTest::newRow("Caps Lock on") << space << "ctrl+alt+space" << true << false;
    QTest::newRow("both locks on") << space << "ctrl+alt+space" << true << true;
    QTest::newRow("a letter") << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_P) << "ctrl+alt+p"
                              << false << true;
    QTest::newRow("a function key") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F9) << "shift+F9" << false << false;
}

void TestX11Shortcut::pressActivates()
{
    QFETCH(QKeyCombination, keys);
    QFETCH(QString, pressed);
    QFETCH(bool, capsLock);
    QFETCH(bool, numLock);
    X11GlobalShortcut shortcut;
    QSignalSpy bound(&shortcut, &GlobalShortcut::bound);
    QSignalSpy refused(&shortcut, &GlobalShortcut::refused);
    QSignalSpy activated(&shortcut, &GlobalShortcut::activated);
    shortcut.bind(keys);
    // Compared without waiting: bind() must have given its answer by the time it returns.
    QCOMPARE(refused.count(), 0);
    QCOMPARE(bound.count(), 1);
    // Set after binding, so the shortcut has to cover the state without being bound again.
    setLocks(capsLock, numLock);

    xdotool({QStringLiteral("key"), pressed});
    QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 1, 20000);
    QVERIFY(activated.at(0).at(0).value<quint32>() != 0);
    QVERIFY(activated.at(0).at(1).toString().isEmpty());
    // The server is shared, so the locks are turned off again for whatever runs next.
    setLocks(false, false);
}

void TestX11Shortcut::takenCombinationIsRefused()
{
    const QKeyCombination keys(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space);
    X11GlobalShortcut first, second;
    QSignalSpy firstBound(&first, &GlobalShortcut::bound);
    QSignalSpy secondBound(&second, &GlobalShortcut::bound);
    QSignalSpy refused(&second, &GlobalShortcut::refused);
    first.bind(keys);
    QCOMPARE(firstBound.count(), 1);
    second.bind(keys);
    QCOMPARE(refused.count(), 1);
    // A refusal must come with a text that says something.
    QVERIFY(!refused.at(0).at(0).toString().isEmpty());
    QCOMPARE(secondBound.count(), 0);

    // Once given back, the combination is free again, in every lock state.
    first.release();
    // The object that was refused is used again: a refusal must not keep it from binding later.
    second.bind(keys);
    QCOMPARE(secondBound.count(), 1);
}

void TestX11Shortcut::partlyTakenCombinationIsRefused()
{
    // Another client holds the combination only with Num Lock on: ours would
    // fail whenever Num Lock is on, so it is refused, and leaves no grab.
    const std::unique_ptr<X11Connection> other = X11Connection::open();
    const X11Keyboard keyboard(other->get());
    const std::optional<X11KeyPress> press =
        keyPressFor(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space), keyboard);
    QVERIFY(press);
    const quint16 numLock = numLockMask_;
    // The checked request waits for the server's answer, so the grab is in place before the
    // shortcut tries its own. A null error means it was granted.
    xcb_generic_error_t *error = xcb_request_check(
        other->get(), xcb_grab_key_checked(other->get(), 0, other->root(), press->modifiers | numLock, press->keycode,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    QVERIFY(!error);

    X11GlobalShortcut shortcut;
    QSignalSpy refused(&shortcut, &GlobalShortcut::refused);
    shortcut.bind(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    QCOMPARE(refused.count(), 1);
    // What it grabbed before the refusal was given back: the plain
    // combination is free for a third client.
    X11GlobalShortcut third;
    QSignalSpy thirdRefused(&third, &GlobalShortcut::refused);
    // With this grab gone, only a leftover of the refused shortcut, which still exists, could
    // stand in the third one's way.
    xcb_ungrab_key(other->get(), press->keycode, other->root(), press->modifiers | numLock);
    // The release must reach the server before the third shortcut asks over another connection, or
    // it could be refused for the wrong reason.
    other->sync();
    third.bind(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    QCOMPARE(thirdRefused.count(), 0);
}

QTEST_GUILESS_MAIN(TestX11Shortcut)
#include "tst_x11shortcut.moc"

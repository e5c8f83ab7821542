/*
 * Grabs a key combination on the root window and reports its presses as activated(). bind() drops
 * the old grab, translates the combination for the current keyboard, and grabs it once per lock
 * state; it ends in either bound() or refused(). From then on the socket notifier calls
 * readEvents(), which compares each event with grabbed_ and locks_, the record of what is held.
 * After a refusal nothing is grabbed.
 */
#include "X11GlobalShortcut.h"

#include "X11Connection.h"
#include "X11Keyboard.h"

#include <QSocketNotifier>

#include <cstdlib>

X11GlobalShortcut::X11GlobalShortcut(QObject *parent, const QByteArray &display)
    : GlobalShortcut(parent), connection_(X11Connection::open(display))
{
    if (!connection_)
        return;
    // Without a connection there is no notifier, so readEvents() runs only when connection_ is
    // set.
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_->get()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &X11GlobalShortcut::readEvents);
}

X11GlobalShortcut::~X11GlobalShortcut()
{
    release();
}

void X11GlobalShortcut::bind(QKeyCombination keys)
{
    release();
    if (!connection_) {
        emit refused(QStringLiteral("There is no X display to take the key combination from."));
        return;
    }
    // The keyboard is read anew for each bind(), so a changed keymap counts from the next one on.
    const X11Keyboard keyboard(connection_->get());
    const std::optional<X11KeyPress> press = keyPressFor(keys, keyboard);
    if (!press) {
        emit refused(QStringLiteral("No key of this keyboard gives that combination."));
        return;
    }
    const std::vector<quint16> locks = lockVariants(keyboard);
    if (!grabAll(*press, locks)) {
        emit refused(QStringLiteral("Another program already uses that key combination."));
        return;
    }
    // Stored only after every grab succeeded, so release() never ungrabs a combination that was
    // refused.
    grabbed_ = std::make_unique<X11KeyPress>(*press);
    locks_ = locks;
    emit bound();
    // Waiting for the grab's answers may have queued presses the socket
    // will not announce again.
    QMetaObject::invokeMethod(this, &X11GlobalShortcut::readEvents, Qt::QueuedConnection);
}

void X11GlobalShortcut::release()
{
    if (!grabbed_)
        return;
    ungrab(*grabbed_, locks_);
    grabbed_.reset();
    locks_.clear();
}

bool X11GlobalShortcut::grabAll(const X11KeyPress &press, const std::vector<quint16> &locks)
{
    xcb_connection_t *c = connection_->get();
    // All grabs are sent before the first answer is awaited, which spares a round trip to the
    // server for each lock state.
    std::vector<xcb_void_cookie_t> cookies;
    for (quint16 lock : locks) {
        cookies.push_back(xcb_grab_key_checked(c, 0, connection_->root(), press.modifiers | lock, press.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool all = true;
    for (xcb_void_cookie_t cookie : cookies) {
        // A null result means the grab was granted; an error belongs to the caller and is freed
        // here.
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            all = false;
            std::free(error);
        }
    }
    // Some variants may have been granted before another was refused; they are given back so that
    // no half-working shortcut remains.
    if (!all)
        ungrab(press, locks);
    return all;
}

void X11GlobalShortcut::ungrab(const X11KeyPress &press, const std::vector<quint16> &locks)
{
    // Ungrabbing a combination another client holds leaves that grab alone.
    for (quint16 lock : locks)
        xcb_ungrab_key(connection_->get(), press.keycode, connection_->root(), press.modifiers | lock);
    xcb_flush(connection_->get());
}

void X11GlobalShortcut::readEvents()
{
    xcb_connection_t *c = connection_->get();
    while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
        // The top bit only marks events sent by another client, so it is masked off to get the
        // type.
        const uint8_t type = event->response_type & 0x7f;
        const auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
        if ((type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) && grabbed_ && key->detail == grabbed_->keycode) {
            // A release counts whatever its modifiers, since the user may let go of Ctrl before
            // the key.
            if (type == XCB_KEY_RELEASE) {
                keyHeld_ = false;
                lastRelease_ = key->time;
            } else {
                // A key held down repeats: as presses alone, or as a release
                // and a press at the same time. Only the first one counts.
                const bool repeated = keyHeld_ || key->time == lastRelease_;
                keyHeld_ = true;
                // The lock bits are taken out before comparing, and 0xff drops the mouse buttons.
                // With locks_ {0, 2, 16, 18} the union is 18; a press of Ctrl with both locks on
                // has state 22, and 22 without 18 is 4, the Control bit.
                quint16 locks = 0;
                for (quint16 lock : locks_)
                    locks |= lock;
                if (!repeated && (key->state & 0xff & ~locks) == grabbed_->modifiers)
                    emit activated(key->time, QString());
            }
        }
        std::free(event);
    }
    // A server that went away leaves a socket that is always readable.
    if (xcb_connection_has_error(c))
        notifier_->setEnabled(false);
}

/*
 * Runs Xvfb, and openbox on request, as child processes for a test. start() first learns the
 * display number from the server's output, then hands it to the window manager through DISPLAY and
 * polls the display until the manager shows itself. A start that fails leaves its processes to the
 * destructor, which ends whatever still runs.
 */
#include "PrivateXServer.h"

#include "platform/X11Connection.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cstdlib>

namespace {

bool hasWindowManager(const QByteArray &display)
{
    const std::unique_ptr<X11Connection> x = X11Connection::open(display);
    if (!x)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        x->get(), xcb_get_property(x->get(), 0, x->root(), x->atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    // A window manager that follows the EWMH convention keeps a window id in this property of the
    // root window: one 32-bit value, so 4 bytes. An absent property has length 0.
    const bool has = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return has;
}

void end(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills after ten seconds, so a stuck process cannot hold up the test
    // for good.
    process->terminate();
    if (!process->waitForFinished(10000))
        process->kill();
    process->waitForFinished(10000);
}

}  // namespace

PrivateXServer::~PrivateXServer()
{
    // The window manager is a client of the server, so it goes first.
    end(windowManager_.get());
    end(server_.get());
}

bool PrivateXServer::start(bool windowManager, const QStringList &serverArguments)
{
    // -displayfd: the server picks a free display and writes its number
    // once it accepts clients.
    server_ = std::make_unique<QProcess>();
    server_->setStandardErrorFile(QProcess::nullDevice());
    server_->start(QStringLiteral("Xvfb"), QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                       QStringLiteral("-screen"), QStringLiteral("0"),
                                                       QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                                       QStringLiteral("tcp")} + serverArguments);
    // The number may arrive in pieces; only a full line is sure to hold all of it.
    while (!server_->canReadLine()) {
        if (!server_->waitForReadyRead(30000))
            return false;
    }
    // The line "99\n" becomes ":99".
    display_ = ':' + server_->readLine().trimmed();
    if (!windowManager)
        return true;
    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    windowManager_->setProcessEnvironment(environment);
    windowManager_->start(QStringLiteral("openbox"), QStringList());
    const QDeadlineTimer deadline(30000);
    while (!hasWindowManager(display_)) {
        // A window manager that has already exited ends the wait early.
        if (deadline.hasExpired() || windowManager_->state() == QProcess::NotRunning)
            return false;
        QThread::msleep(20);
    }
    return true;
}

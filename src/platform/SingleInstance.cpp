/*
 * Lets one copy hold a lock file and listen on a local socket, both named after the user and the
 * settings folder. A later start connects to that socket, sends the activation request and gives
 * up its claim. The listening side checks the sender's user and the exact request before it emits
 * the signal.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray kActivateRequest = "activate\n";
constexpr int kConnectTimeoutMs = 500;
constexpr int kClaimAttempts = 30;

// The canonical path makes different spellings of one folder give one name. A folder that does not
// exist has no canonical path, so its path is hashed as given.
QString serverNameFor(const QString &settingsFolder)
{
    const QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((canonical.isEmpty() ? settingsFolder : canonical).toUtf8(),
                                                     QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tessaloquin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// The kernel supplies these credentials, so the peer cannot state another user itself.
bool peerIsSameUser(QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const int fd = int(socket->socketDescriptor());
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0
        && credentials.uid == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent),
      m_name(serverNameFor(settingsFolder)),
      m_lock(QDir::temp().filePath(m_name + QStringLiteral(".lock")))
{
    // Zero stops a lock from going stale by age alone, as a copy may run for days.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    // The lock settles a race between two starts; the socket of a crashed copy
    // is stale once we hold the lock, so it is removed before listening.
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        // Asked again on each attempt: a copy that has the lock but is not listening yet can be
        // reached on a later one.
        if (askRunningCopy())
            return false;
        if (m_lock.tryLock(0)) {
            QLocalServer::removeServer(m_name);
            m_server = new QLocalServer(this);
            // Must come before listen, which applies the access option when it creates the socket.
            m_server->setSocketOptions(QLocalServer::UserAccessOption);
            connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
            m_server->listen(m_name);
            return true;
        }
        QThread::msleep(100);
    }
    return true;
}

bool SingleInstance::askRunningCopy() const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kActivateRequest);
    // Sends the request out before the local socket is destroyed; no answer is awaited.
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Connected before the user check, so that a refused socket is deleted too.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Reads up to one byte more than the request, so a longer message does not compare
            // equal.
            const QByteArray request = socket->read(kActivateRequest.size() + 1);
            if (request == kActivateRequest)
                emit activationRequested();
            socket->disconnectFromServer();
        });
    }
}

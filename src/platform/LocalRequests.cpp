#include "LocalRequests.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool addressOf(const QString &path, sockaddr_un *address)
{
    const QByteArray bytes = QFile::encodeName(path);
    *address = {};
    address->sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Waits until `fd` is ready for `events`, at most until `deadline`.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd waiting{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready > 0)
            return (waiting.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool peerIsSameUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

} // namespace

bool localrequests::send(const QString &path, const QByteArray &request, int timeoutMs)
{
    sockaddr_un address;
    if (!addressOf(path, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (!connected && (errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    qsizetype written = 0;
    while (connected && written < request.size()) {
        const ssize_t sent = ::send(fd, request.constData() + written, size_t(request.size() - written), MSG_NOSIGNAL);
        if (sent > 0)
            written += sent;
        else if (sent < 0 && errno != EINTR && !(errno == EAGAIN && waitFor(fd, POLLOUT, deadline)))
            break;
    }
    ::close(fd);
    return connected;
}

LocalRequestServer::LocalRequestServer(qsizetype longestRequest, QObject *parent)
    : QObject(parent), m_longest(longestRequest)
{
}

LocalRequestServer::~LocalRequestServer()
{
    for (auto &[fd, connection] : m_connections)
        ::close(fd);
    if (m_listening >= 0) {
        ::close(m_listening);
        ::unlink(QFile::encodeName(m_path).constData());
    }
}

bool LocalRequestServer::listen(const QString &path)
{
    sockaddr_un address;
    if (m_listening >= 0 || !addressOf(path, &address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    ::unlink(address.sun_path);
    // Made reachable by its user alone from the moment it exists.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    m_listening = fd;
    m_path = path;
    m_acceptNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_acceptNotifier.get(), &QSocketNotifier::activated, this, &LocalRequestServer::accept);
    return true;
}

void LocalRequestServer::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!peerIsSameUser(fd)) {
            ::close(fd);
            continue;
        }
        Connection &connection = m_connections[fd];
        connection.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(connection.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { read(fd); });
    }
}

void LocalRequestServer::read(int fd)
{
    Connection &connection = m_connections.at(fd);
    char buffer[512];
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            connection.bytes.append(buffer, qsizetype(got));
            // One line a connection; more than a request may hold is
            // answered as it stands, and refused by its reader.
            if (connection.bytes.contains('\n') || connection.bytes.size() > m_longest)
                return finish(fd);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return;
        return finish(fd);
    }
}

void LocalRequestServer::finish(int fd)
{
    const auto found = m_connections.find(fd);
    QByteArray request = std::move(found->second.bytes);
    // Called from the notifier's own signal: it goes once that returns.
    found->second.notifier->setEnabled(false);
    found->second.notifier.release()->deleteLater();
    m_connections.erase(found);
    ::close(fd);
    if (!request.isEmpty())
        emit received(request.left(m_longest + 1));
}

/*
 * Makes sure that one copy runs per user and settings folder, and carries short text requests to
 * it over a local socket. The socket and the lock file take their names from the same hash of the
 * folder, so separate processes find each other without sharing anything else. claim() first tries
 * to reach a running copy and only then takes the lock and listens; what arrives goes through
 * answer(), which turns it into signals.
 */
#include "SingleInstance.h"

#include "LocalRequests.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QByteArray kActivateRequest = "activate\n";
// "pick\n", or "pick TOKEN\n" with the desktop's activation token.
const QByteArray kPickRequest = "pick";
constexpr qsizetype kLongestRequest = 512;
constexpr int kConnectTimeoutMs = 500;
constexpr int kClaimAttempts = 30;

QString serverNameFor(const QString &settingsFolder)
{
    // The canonical path gives one name to a folder reached through different links. It is empty
    // for a folder that does not exist, and then the path as given is hashed.
    const QString canonical = QFileInfo(settingsFolder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash((canonical.isEmpty() ? settingsFolder : canonical).toUtf8(),
                                                     QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tessaloquin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// What an activation token may hold: the desktops' tokens are printable and
// have no blank.
bool isToken(const QByteArray &text)
{
    // Bytes of 0x80 and above fail whether char is signed or not. Empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// Where the running copy listens: the temporary folder, under the name.
QString socketPathFor(const QString &serverName)
{
    return QDir::temp().filePath(serverName);
}

bool send(const QString &serverName, const QByteArray &request)
{
    return localrequests::send(socketPathFor(serverName), request, kConnectTimeoutMs);
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent),
      m_name(serverNameFor(settingsFolder)),
      m_socketPath(socketPathFor(m_name)),
      m_lockPath(QDir::temp().filePath(m_name + QStringLiteral(".lock")))
{
}

SingleInstance::~SingleInstance()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

bool SingleInstance::tryLock()
{
    // Close-on-exec matters here: a child process inheriting the descriptor would keep the lock
    // alive after this copy has ended.
    const int fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor must stay open, since closing it gives up the lock.
    m_lock = fd;
    return true;
}

bool SingleInstance::claim()
{
    // The lock settles a race between two starts; the socket of a crashed copy
    // is stale once we hold the lock, so it is removed before listening.
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        // Asked again in each round: the copy that won the lock may not be listening yet, and 30
        // rounds give it about three seconds of pauses.
        if (askRunningCopy())
            return false;
        if (tryLock()) {
            m_server = new LocalRequestServer(kLongestRequest, this);
            connect(m_server, &LocalRequestServer::received, this, &SingleInstance::answer);
            m_server->listen(m_socketPath);
            return true;
        }
        QThread::msleep(100);
    }
    return true;
}

bool SingleInstance::askRunningCopy() const
{
    return send(m_name, kActivateRequest);
}

bool SingleInstance::askToPick(const QString &settingsFolder, const QString &activationToken)
{
    const QByteArray token = activationToken.toUtf8();
    QByteArray request = kPickRequest;
    // The token has at most 503 bytes, so "pick ", token and newline make 509, within the limit of
    // 512. A token that does not fit or pass is dropped, and the request goes without it.
    if (!token.isEmpty() && token.size() < kLongestRequest - 8 && isToken(token))
        request += ' ' + token;
    return send(serverNameFor(settingsFolder), request + '\n');
}

void SingleInstance::answer(const QByteArray &request)
{
    if (request == kActivateRequest) {
        emit activationRequested();
        return;
    }
    // Exactly one newline, at the end: a cut-off request or two run together are ignored.
    if (!request.endsWith('\n') || request.count('\n') != 1)
        return;
    const QByteArray line = request.chopped(1);
    if (line == kPickRequest)
        emit pickRequested({});
    else if (line.startsWith(kPickRequest + ' ') && isToken(line.mid(kPickRequest.size() + 1)))
        emit pickRequested(QString::fromUtf8(line.mid(kPickRequest.size() + 1)));
}

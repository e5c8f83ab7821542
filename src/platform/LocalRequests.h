#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QSocketNotifier;

// One-line requests between copies of the program over a Unix socket, with
// the system's calls alone: Qt's network module would cost every start a
// dozen libraries for this.
namespace localrequests {

// Sends `request` to whoever listens on `path`; false when nobody accepted
// it within `timeoutMs`.
bool send(const QString &path, const QByteArray &request, int timeoutMs);

} // namespace localrequests

// Listens on a socket that only its user may reach, and tells each request
// received from a process of that user: one a connection, at most
// `longestRequest` bytes, ended by a line break or by the peer closing.
class LocalRequestServer : public QObject
{
    Q_OBJECT
public:
    LocalRequestServer(qsizetype longestRequest, QObject *parent = nullptr);
    ~LocalRequestServer() override;

    // Replaces whatever lies at `path` (the caller makes sure no other copy
    // listens there).
    bool listen(const QString &path);

signals:
    void received(const QByteArray &request);

private:
    struct Connection {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray bytes;
    };

    void accept();
    void read(int fd);
    void finish(int fd);

    qsizetype m_longest;
    int m_listening = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_acceptNotifier;
    std::map<int, Connection> m_connections;
};

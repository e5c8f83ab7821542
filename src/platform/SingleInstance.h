#pragma once

#include <QObject>
#include <QString>

#include <memory>

class LocalRequestServer;

// One running copy per user and settings folder, whose settings it alone
// writes. A second start asks the running copy to come to the front and ends;
// the picker command asks it to show its picker.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy; it then listens for activation
    // requests. False when a running copy was found and asked to come forward.
    bool claim();

    // The socket the running copy listens on.
    QString socketPath() const { return m_socketPath; }

    // Asks the copy running on `settingsFolder` to show its picker, passing
    // on the desktop's activation token (empty for none); false when no copy
    // answered.
    static bool askToPick(const QString &settingsFolder, const QString &activationToken);

signals:
    void activationRequested();
    void pickRequested(const QString &activationToken);

private:
    bool tryLock();
    bool askRunningCopy() const;
    void answer(const QByteArray &request);

    QString m_name;
    QString m_socketPath;
    QString m_lockPath;
    // Held with flock() while this copy runs: the system lets go of it
    // however the process ends, and taking it writes nothing to the disk.
    int m_lock = -1;
    LocalRequestServer *m_server = nullptr;
};

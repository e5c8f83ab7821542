#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// One running copy per user and settings folder, whose settings it alone
// writes. A second start asks the running copy to come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy; it then listens for activation
    // requests. False when a running copy was found and asked to come forward.
    bool claim();

    QString serverName() const { return m_name; }

signals:
    void activationRequested();

private:
    bool askRunningCopy() const;
    void acceptConnection();

    QString m_name;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

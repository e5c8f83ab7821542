#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP into a Qt signal on the GUI thread, so that the
// program can close the way its close box does instead of dropping edits.
class TerminationRequests : public QObject
{
    Q_OBJECT
public:
    // Catches the signals at once; they are reported once listen() is called.
    explicit TerminationRequests(QObject *parent = nullptr);
    ~TerminationRequests() override;

    void listen();

signals:
    void requested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

// Turns Qt's accessibility on, as a screen reader's bridge does, and keeps
// the names that the events sent to it tell, while the object lives.
class AccessibilityEvents
{
public:
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents &) = delete;
    AccessibilityEvents &operator=(const AccessibilityEvents &) = delete;

    // The names told of `object` by its name-changed events, in order.
    QStringList namesTold(const QObject *object) const;

private:
    struct Told {
        QPointer<QObject> object;
        QString name;
    };
    static void record(QAccessibleEvent *event);

    QList<Told> m_told;
    QAccessible::UpdateHandler m_previous = nullptr;
};

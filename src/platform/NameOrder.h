#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

// The order in which the window's lists show names: the user's collation,
// ignoring case, so that accented letters stand with their base letters.
// Names it cannot tell apart go by case, then by code points, so one locale
// always gives one order whatever order the names came in.
class NameOrder
{
public:
    // The collation of the locale in force now (LC_COLLATE on Unix).
    NameOrder();
    explicit NameOrder(const QLocale &locale);

    // True when `a` comes before `b`.
    bool operator()(const QString &a, const QString &b) const;
    void sort(QStringList &names) const;

private:
    QCollator m_ignoringCase;
    QCollator m_withCase;
};

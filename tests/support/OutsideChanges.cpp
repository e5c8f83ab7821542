/*
 * Changes a test's files from outside the program; a failed step ends the test run through qFatal.
 */
#include "OutsideChanges.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace outside {

void change(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot change %s", qPrintable(path));
}

void replace(const QString &path, const QByteArray &bytes)
{
    // In the same folder, so rename() stays within one file system and swaps old for new in one
    // step.
    const QString temporary = path + QStringLiteral(".syncing");
    change(temporary, bytes);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        qFatal("cannot rename over %s", qPrintable(path));
}

void remove(const QString &path)
{
    if (!QFile::remove(path))
        qFatal("cannot remove %s", qPrintable(path));
}

QStringList withoutDates(QStringList contents)
{
    static const QRegularExpression stamp(QStringLiteral(R"(\d{4}-\d\d-\d\d \d\dh\d\d)"));
    for (QString &row : contents)
        row.replace(stamp, QStringLiteral("DATE"));
    // Sorted only after the replacement, as the dates would otherwise sway the order.
    contents.sort();
    return contents;
}

} // namespace outside

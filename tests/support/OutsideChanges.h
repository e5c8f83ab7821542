#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What other programs, machines and sync tools do to a store's files.
namespace outside {

// Writes the file in place, as an editor does.
void change(const QString &path, const QByteArray &bytes);
// Writes a new file beside it and renames it over the old one, as sync tools
// and careful editors do.
void replace(const QString &path, const QByteArray &bytes);
void remove(const QString &path);

// `contents` ("name=content" rows) with the date and time of conflict copies
// replaced by "DATE", sorted, so rows can be compared whatever the clock.
QStringList withoutDates(QStringList contents);

} // namespace outside

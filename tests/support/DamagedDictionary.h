#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Writes the dictionary `id` into `folder` with a word count that is no
// number, so that the spell checker refuses to load it.
inline bool writeDamagedDictionary(const QDir &folder, const QString &id)
{
    QFile aff(folder.filePath(id + QStringLiteral(".aff")));
    QFile dic(folder.filePath(id + QStringLiteral(".dic")));
    return aff.open(QIODevice::WriteOnly) && aff.write("SET UTF-8\nSFX A Y 1\n") > 0
        && dic.open(QIODevice::WriteOnly) && dic.write("pas un nombre\n") > 0;
}

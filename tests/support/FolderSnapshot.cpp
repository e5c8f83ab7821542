#include "FolderSnapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

FolderSnapshot takeSnapshot(const QString &folder)
{
    FolderSnapshot files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders and special files are entries too, but only regular files
        // are read: a named pipe would block.
        QByteArray content = it.fileInfo().isDir() ? QByteArray("<folder>") : QByteArray("<special>");
        QFile file(path);
        if (it.fileInfo().isFile())
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        files.insert(base.relativeFilePath(path), content);
    }
    return files;
}

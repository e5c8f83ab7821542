#include "FileIO.h"

#include "FileError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

FileError FileError::fromErrno(const QString &path, int errorNumber)
{
    return FileError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errorNumber)));
}

namespace fileio {

QByteArray readAll(const QString &path)
{
    // Opening a named pipe would block the program until someone writes it.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw FileError(path + QStringLiteral(": not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int error = errno;
        throw FileError::fromErrno(path, error ? error : ENOENT);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(path + QStringLiteral(": ") + file.errorString());
    return bytes;
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::access(nativePath.constData(), F_OK) == 0 && ::access(nativePath.constData(), W_OK) != 0)
        throw FileError::fromErrno(path, errno);
    // The rename would fail too, with a reason that does not say why.
    if (QFileInfo(path).isDir())
        throw FileError::fromErrno(path, EISDIR);

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        throw error ? FileError::fromErrno(path, error)
                    : FileError(path + QStringLiteral(": ") + file.errorString());
    }
    // The explicit flush matters: commit() does not look at the error of
    // the flush it makes itself, and would put a truncated file in place
    // when the disk fills up. A short write leaves Qt's reason unset, so the
    // system's one ("No space left on device") is the message.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const int error = errno;
        const FileError failure = error ? FileError::fromErrno(path, error)
                                        : FileError(path + QStringLiteral(": ") + file.errorString());
        file.cancelWriting();
        throw failure;
    }
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

bool isDirectory(const QString &path)
{
    return QFileInfo(path).isDir();
}

} // namespace fileio

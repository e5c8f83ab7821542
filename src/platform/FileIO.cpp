#include "FileIO.h"

#include "FileError.h"
#include "TargetReplacement.h"
#include "TemporaryFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileError FileError::fromErrno(const QString &path, int errorNumber)
{
    return FileError(path, causeOf(errorNumber), QString::fromLocal8Bit(std::strerror(errorNumber)));
}

FileError::Cause FileError::causeOf(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return Cause::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return Cause::NoSpace;
    case EROFS:
        return Cause::ReadOnlyFileSystem;
    case ENOENT:
    case ENOTDIR:
        return Cause::FolderGone;
    case ENAMETOOLONG:
        return Cause::NameTooLong;
    case EFBIG:
        return Cause::TooBig;
    default:
        return Cause::Other;
    }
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

void writeAtomically(const QString &path, const QByteArray &bytes, const ChangeGuard &guard, const SaveSeams &seams)
{
    const QByteArray nativePath = QFile::encodeName(path);
    if (::access(nativePath.constData(), F_OK) == 0 && ::access(nativePath.constData(), W_OK) != 0)
        throw FileError::fromErrno(path, errno);
    // The rename would fail too, with a reason that does not say why.
    if (QFileInfo(path).isDir())
        throw FileError::fromErrno(path, EISDIR);

    // A link keeps pointing at its file, which takes the new content.
    const QFileInfo info(path);
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray nativeTarget = QFile::encodeName(target);
    struct stat targetInfo {};
    const bool replacing = ::stat(nativeTarget.constData(), &targetInfo) == 0;
    {
        // A file that is replaced keeps its mode, as an edit in place would.
        TemporaryFile file(folder, replacing ? std::optional<mode_t>(targetInfo.st_mode) : std::nullopt);
        if (!file.isOpen())
            throw FileError::fromErrno(path, file.error());
        seams.reach(path, SaveStep::Created);
        // A short write sets errno ("No space left on device"). The bytes are
        // on disk before the target is looked at for the last time, so that
        // nothing slow lies between that look and the replacement.
        if (!file.write(bytes) || !file.finish())
            throw FileError::fromErrno(path, errno ? errno : EIO);
        seams.reach(path, SaveStep::Synced);
        replaceTarget(file, nativeTarget, path, guard, seams);
        // The replaced version goes with the temporary name, before the sync.
    }
    if (const int error = syncFolder(folder))
        throw FileError::fromErrno(path, error);
}

int syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    return synced || error == EINVAL ? 0 : error;
}

int syncFolderOf(const QString &path)
{
    return syncFolder(QFileInfo(path).absolutePath());
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace fileio

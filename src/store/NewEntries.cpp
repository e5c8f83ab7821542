/*
 * Each entry is made by one system call that itself fails on a name in use, so no other program
 * can slip in between check and creation; only success syncs.
 */
#include "NewEntries.h"

#include "platform/FileIO.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
int createEmptyFile(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return errno;
    ::close(file);
    fileio::syncFolderOf(path);
    return 0;
}

int createFolder(const QString &path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
        return errno;
    fileio::syncFolderOf(path);
    return 0;
}

} // namespace store

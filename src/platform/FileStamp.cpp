/*
 * Turns what stat gives for a file into a comparable stamp; a failed stat gives the default one,
 * whose size is -1.
 */
#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

namespace fileio {

FileStamp stampOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? stampFrom(info) : FileStamp();
}

FileStamp stampFrom(const struct stat &info)
{
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            quint64(info.st_ino)};
}

} // namespace fileio

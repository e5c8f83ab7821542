#include "NoReplaceRename.h"

#include "platform/FileIO.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

bool moveFileByLink(const char *from, const char *to)
{
    if (::link(from, to) != 0)
        return false;
    if (::unlink(from) == 0)
        return true;
    const int error = errno;
    ::unlink(to);
    errno = error;
    return false;
}

bool moveFolderOntoPlaceholder(const char *from, const char *to)
{
    // mkdir fails when the name is in use, so the empty folder that the
    // rename then replaces is the one made here.
    if (::mkdir(to, 0700) != 0)
        return false;
    if (::rename(from, to) == 0)
        return true;
    const int error = errno;
    ::rmdir(to);
    errno = error;
    return false;
}

} // namespace

bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const bool renamed =
        ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0
        || ((errno == EINVAL || errno == ENOSYS) && renameNoReplaceWithoutFlag(from, to));
    if (!renamed)
        return false;
    // The folder the entry left, when another, holds a change as well.
    fileio::syncFolderOf(to);
    if (QFileInfo(from).absolutePath() != QFileInfo(to).absolutePath())
        fileio::syncFolderOf(from);
    return true;
}

bool renameNoReplaceWithoutFlag(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat info;
    if (::lstat(source.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) ? moveFolderOntoPlaceholder(source.constData(), target.constData())
                                 : moveFileByLink(source.constData(), target.constData());
}

} // namespace store

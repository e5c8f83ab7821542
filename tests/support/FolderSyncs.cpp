#include "FolderSyncs.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::function<void(const QString &)> &folderSyncWatcher()
{
    static std::function<void(const QString &)> watcher;
    return watcher;
}

QString folderOf(int descriptor)
{
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 ? QFile::decodeName(QByteArray(target, length)) : QString();
}

} // namespace

void watchFolderSyncs(std::function<void(const QString &folder)> seen)
{
    folderSyncWatcher() = std::move(seen);
}

// Linked into the executable, this definition wins over the C library's for
// every call the program makes.
extern "C" int fsync(int descriptor)
{
    const int result = int(::syscall(SYS_fsync, descriptor));
    if (result == 0 && folderSyncWatcher()) {
        const int error = errno;
        if (const QString folder = folderOf(descriptor); !folder.isEmpty())
            folderSyncWatcher()(folder);
        errno = error;
    }
    return result;
}

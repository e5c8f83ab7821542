#include "FolderSyncs.h"

#include <QFile>

#include <mutex>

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

// The program syncs from its worker threads too (the settings are written
// in the background): the watcher hears one sync at a time.
std::mutex &watcherTurn()
{
    static std::mutex turn;
    return turn;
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
    const std::lock_guard lock(watcherTurn());
    folderSyncWatcher() = std::move(seen);
}

// Linked into the executable, this definition wins over the C library's for
// every call the program makes.
extern "C" int fsync(int descriptor)
{
    const int result = int(::syscall(SYS_fsync, descriptor));
    if (result == 0) {
        const int error = errno;
        const std::lock_guard lock(watcherTurn());
        if (folderSyncWatcher())
            if (const QString folder = folderOf(descriptor); !folder.isEmpty())
                folderSyncWatcher()(folder);
        errno = error;
    }
    return result;
}

#include "ForumListing.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>
#include <time.h>

namespace store {
namespace {

// What an entry made, removed or renamed in a folder changes of the folder
// itself.
struct FolderStamp {
    bool exists = false;
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    friend bool operator==(const FolderStamp &, const FolderStamp &) = default;
};

FolderStamp stampOf(const QByteArray &folder)
{
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0)
        return {};
    return {true,          qint64(info.st_dev),          qint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
}

// A change made within the file system's time resolution of another (two
// seconds on FAT) may leave the folder's time as it was. A listing taken
// that soon after the folder's last change is used once and then taken
// again, until the folder has been still long enough to trust its time.
constexpr qint64 kTimeResolutionSeconds = 2;

bool stillSince(const FolderStamp &stamp, const timespec &listed)
{
    const qint64 sinceChange = (qint64(listed.tv_sec) - stamp.seconds) * 1000000000LL
                               + (qint64(listed.tv_nsec) - stamp.nanoseconds);
    return !stamp.exists || sinceChange >= kTimeResolutionSeconds * 1000000000LL;
}

struct Kept {
    FolderStamp stamp;
    // False for a listing that must be taken again at the next question.
    bool trusted = false;
    std::shared_ptr<const ForumEntries> entries;
};

QMutex keptLock;
QHash<QString, Kept> kept;

} // namespace

std::shared_ptr<const ForumEntries> listedForum(const QString &forumFolder)
{
    QString key = forumFolder;
    while (key.size() > 1 && key.endsWith(u'/'))
        key.chop(1);
    const QByteArray encoded = QFile::encodeName(key);
    const FolderStamp before = stampOf(encoded);
    {
        const QMutexLocker locker(&keptLock);
        if (const auto found = kept.constFind(key);
            found != kept.constEnd() && found->trusted && found->stamp == before)
            return found->entries;
    }
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto entries = std::make_shared<const ForumEntries>(forumEntries(key));
    // A change during the listing may or may not be in it.
    const bool trusted = stampOf(encoded) == before && stillSince(before, now);
    const QMutexLocker locker(&keptLock);
    if (before.exists)
        kept.insert(key, {before, trusted, entries});
    else
        kept.remove(key);
    return entries;
}

} // namespace store

#include "FolderTree.h"

#include "platform/FileIO.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool removeEntry(int parent, const char *name);

bool goneOrRemoved(int result)
{
    return result == 0 || errno == ENOENT;
}

// Deletes every entry of the open folder `folder`, which it closes.
bool emptyFolder(int folder)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return false;
    }
    // Names first: deleting while reading the listing may skip entries.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    bool everything = true;
    for (const std::string &name : names)
        everything = removeEntry(::dirfd(listing), name.c_str()) && everything;
    ::closedir(listing);
    return everything;
}

bool removeEntry(int parent, const char *name)
{
    struct stat info;
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return goneOrRemoved(::unlinkat(parent, name, 0));
    // O_NOFOLLOW: a folder swapped for a link meanwhile is not entered.
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool emptied = emptyFolder(folder);
    return goneOrRemoved(::unlinkat(parent, name, AT_REMOVEDIR)) && emptied;
}

} // namespace

bool DeleteFolderTree(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const bool removed = removeEntry(AT_FDCWD, native.constData());
    // A deleted forum must not come back after a power cut.
    fileio::syncFolderOf(path);
    return removed;
}

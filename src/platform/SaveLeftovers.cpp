/*
 * Clears one folder of temporary files that interrupted saves left in it. Each entry must pass a
 * test of its name, then its type, then its age before it is unlinked.
 */
#include "SaveLeftovers.h"

#include "TemporaryFile.h"

#include <QFile>

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saveleftovers {
namespace {

constexpr time_t kOldAfterSeconds = 60 * 60;

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLeftoverName(std::string_view name)
{
    const std::string_view prefix(fileio::kTemporaryPrefix);
    // The exact length is required, so a longer name that merely starts with the prefix is kept.
    if (name.size() != prefix.size() + fileio::kTemporaryRandomLength || !name.starts_with(prefix))
        return false;
    for (const char c : name.substr(prefix.size()))
        if (!isLetterOrDigit(c))
            return false;
    return true;
}

} // namespace

bool isLeftoverName(const QString &name)
{
    const QByteArray bytes = QFile::encodeName(name);
    return isLeftoverName(std::string_view(bytes.constData(), size_t(bytes.size())));
}

int removeOld(const QString &folder)
{
    // A folder that cannot be opened counts as nothing removed.
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (!isLeftoverName(std::string_view(entry->d_name)))
            continue;
        // Never through a link, never a folder: only a file that is ours.
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        // A file exactly 3600 seconds old stays. Both calls work relative to the open folder, and
        // only a successful unlink is counted.
        if (now - info.st_mtim.tv_sec > kOldAfterSeconds && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace saveleftovers

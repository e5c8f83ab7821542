#include "StoreLayout.h"

#include "CannedFile.h"

#include "platform/NameOrder.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace store {
namespace {

struct Entry {
    QString name;
    bool isFolder;
};

// Every entry of a folder, hidden ones included, in no particular order.
// Names are read straight from the directory, so a listing costs no file
// status call for entries whose type the directory already tells. A name that
// is not valid UTF-8 cannot be spelled back to the same file: it is left out,
// so nothing is ever read from or written to another name.
std::vector<Entry> entries(const QString &folder)
{
    std::vector<Entry> result;
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return result;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || !textcodec::isValidUtf8(name))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info {};
            isFolder = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        result.push_back({QString::fromUtf8(name.data(), qsizetype(name.size())), isFolder});
    }
    ::closedir(dir);
    return result;
}

QStringList sorted(QStringList names)
{
    // Listings come in the order the lists show, whatever order the file
    // system keeps.
    NameOrder().sort(names);
    return names;
}

// The file of a canned speech that a folder entry is, if any.
std::optional<CannedFile> cannedFileOf(const Entry &entry)
{
    return entry.isFolder ? std::nullopt : CannedFile::fromFileName({}, entry.name);
}

QStringList titlesAmong(const std::vector<Entry> &folderEntries)
{
    QStringList titles;
    for (const Entry &entry : folderEntries)
        if (const std::optional<CannedFile> file = cannedFileOf(entry); file && !file->isSubcat())
            titles.append(file->title());
    return titles;
}

} // namespace

QString slach(const QString &path)
{
    qsizetype begin = 0;
    qsizetype end = path.size();
    while (begin < end && path.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && path.at(end - 1).unicode() <= 32)
        --end;
    QString result = path.mid(begin, end - begin);
    if (!result.endsWith(u'/'))
        result += u'/';
    return result;
}

bool isHiddenName(const QString &name)
{
    return name.startsWith(u'.');
}

bool isForumName(const QString &name)
{
    // "." and ".." are hidden names too.
    return !name.isEmpty() && !name.contains(u'/') && !isHiddenName(name);
}

QStringList forumFolders(const QString &root)
{
    QStringList names;
    for (const Entry &entry : entries(root))
        if (entry.isFolder && isForumName(entry.name))
            names.append(entry.name);
    return sorted(names);
}

QStringList cannedTitles(const QString &forumFolder)
{
    return sorted(titlesAmong(entries(forumFolder)));
}

QStringList subcatNames(const QString &forumFolder, const QString &title)
{
    const QString prefix = title + u'.';
    QStringList files;
    for (const Entry &entry : entries(forumFolder))
        if (!entry.isFolder && entry.name.startsWith(prefix))
            files.append(entry.name);
    QStringList names;
    for (const QString &name : sorted(files))
        if (const std::optional<CannedFile> file = CannedFile::fromFileName({}, name); file->isSubcat())
            names.append(file->subcat());
    return names;
}

ForumEntries forumEntries(const QString &forumFolder)
{
    const std::vector<Entry> folderEntries = entries(forumFolder);
    ForumEntries files{sorted(titlesAmong(folderEntries)), {}};
    for (const Entry &entry : folderEntries)
        if (const std::optional<CannedFile> file = cannedFileOf(entry); file && file->isSubcat())
            files.subcats[file->title()].append(file->subcat());
    const NameOrder order;
    for (QStringList &names : files.subcats)
        if (names.size() > 1)
            order.sort(names);
    return files;
}

QList<CannedEntry> cannedEntries(const QString &forumFolder)
{
    const ForumEntries files = forumEntries(forumFolder);
    QList<CannedEntry> canned;
    canned.reserve(files.titles.size());
    for (const QString &title : files.titles)
        canned.append({title, files.subcats.value(title)});
    return canned;
}

} // namespace store

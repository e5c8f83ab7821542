#include "CannedFiles.h"

#include "CannedFile.h"
#include "NameLimits.h"
#include "NoReplaceRename.h"
#include "StoreLayout.h"

#include "platform/FileIO.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

bool entryExists(const QString &path)
{
    // lstat does not follow links, so a dangling link still counts as an entry holding the name.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool removeFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
}

// A file of `title` in `forumFolder`: its main file when `subcat` is empty.
QString pathOf(const QString &forumFolder, const QString &title, const QString &subcat = {})
{
    return CannedFile({}, title, subcat).pathIn(forumFolder);
}

} // namespace

QStringList ownSubcatNames(const QString &forumFolder, const QString &title)
{
    QStringList names;
    for (const QString &name : subcatNames(forumFolder, title))
        if (!names.contains(name) && entryExists(pathOf(forumFolder, title, name)))
            names.append(name);
    return names;
}

bool deleteCannedFiles(const QString &forumFolder, const QString &title)
{
    for (const QString &name : ownSubcatNames(forumFolder, title))
        removeFile(pathOf(forumFolder, title, name));
    const bool removed = removeFile(pathOf(forumFolder, title));
    // A deleted text must not come back after a power cut.
    fileio::syncFolder(forumFolder);
    return removed;
}

bool renameCannedFiles(const QString &forumFolder, const QString &from, const QString &to)
{
    // The main file (no subcategory) first.
    QStringList subcats = ownSubcatNames(forumFolder, from);
    subcats.prepend(QString());
    for (const QString &subcat : subcats)
        if (entryExists(pathOf(forumFolder, to, subcat)) || !nameFits(forumFolder, CannedFile({}, to, subcat).fileName()))
            return false;
    // When the main file cannot move, nothing has moved.
    if (!renameNoReplace(pathOf(forumFolder, from), pathOf(forumFolder, to)))
        return false;
    for (const QString &subcat : subcats.mid(1))
        renameNoReplace(pathOf(forumFolder, from, subcat), pathOf(forumFolder, to, subcat));
    return true;
}

} // namespace store

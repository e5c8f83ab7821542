#include "CannedFiles.h"

#include "NameLimits.h"
#include "NoReplaceRename.h"
#include "StoreLayout.h"

#include "platform/FileIO.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace store {
namespace {

QString pathOf(const QString &forumFolder, const QString &title, const QString &extension)
{
    return forumFolder + u'/' + title + u'.' + extension;
}

bool entryExists(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool removeFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0;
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
    const bool removed = removeFile(pathOf(forumFolder, title, QStringLiteral("txt")));
    // A deleted text must not come back after a power cut.
    fileio::syncFolder(forumFolder);
    return removed;
}

bool renameCannedFiles(const QString &forumFolder, const QString &from, const QString &to)
{
    QStringList extensions = ownSubcatNames(forumFolder, from);
    extensions.prepend(QStringLiteral("txt"));
    for (const QString &extension : extensions)
        if (entryExists(pathOf(forumFolder, to, extension)) || !nameFits(forumFolder, to + u'.' + extension))
            return false;
    // The main file first: when it cannot move, nothing has moved.
    if (!renameNoReplace(pathOf(forumFolder, from, extensions.first()), pathOf(forumFolder, to, extensions.first())))
        return false;
    for (const QString &extension : extensions.mid(1))
        renameNoReplace(pathOf(forumFolder, from, extension), pathOf(forumFolder, to, extension));
    return true;
}

} // namespace store

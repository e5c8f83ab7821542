#include "StoreLayout.h"

#include <QDir>

#include <algorithm>

namespace store {
namespace {

constexpr auto kEveryEntry = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QStringList entryNames(const QString &folder, QDir::Filters kinds)
{
    const QDir dir(folder);
    QStringList names = dir.entryList(kinds | kEveryEntry, QDir::Unsorted);
    // A name that is not valid UTF-8 cannot be spelled back to the same file:
    // it is left out, so nothing is ever read from or written to another name.
    names.removeIf([&dir](const QString &name) { return !QFileInfo::exists(dir.filePath(name)); });
    // Listings come in one stable order, whatever order the file system keeps.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList nonFolderNames(const QString &folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QString &name : entryNames(folder, QDir::AllEntries))
        if (!QFileInfo(dir.filePath(name)).isDir())
            names.append(name);
    return names;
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

bool isForumName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && name != QLatin1String(".") && name != QLatin1String("..");
}

QStringList forumFolders(const QString &root)
{
    QStringList names;
    const QDir dir(root);
    for (const QString &name : entryNames(root, QDir::AllEntries))
        if (QFileInfo(dir.filePath(name)).isDir())
            names.append(name);
    return names;
}

QStringList cannedTitles(const QString &forumFolder)
{
    QStringList titles;
    for (const QString &name : nonFolderNames(forumFolder))
        if (name.endsWith(QLatin1String(".txt")))
            titles.append(name.left(name.size() - 4));
    return titles;
}

QStringList subcatNames(const QString &forumFolder, const QString &title)
{
    QStringList names;
    const QString prefix = title + u'.';
    for (const QString &name : nonFolderNames(forumFolder)) {
        if (!name.startsWith(prefix))
            continue;
        const QString extension = name.mid(name.lastIndexOf(u'.') + 1);
        if (extension != QLatin1String("txt"))
            names.append(extension);
    }
    return names;
}

} // namespace store

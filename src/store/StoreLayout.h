#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// How the store lies on disk: forums are the folders of the store root, canned
// speeches the ".txt" files of a forum folder, and the files "title.name"
// beside a canned speech its subcategories (see CannedFile).
namespace store {

// `path` without surrounding blanks and control characters, ending with "/".
QString slach(const QString &path);

// A name that begins with a dot is hidden on this system. Such folders in a
// store belong to sync tools, version control or the desktop's trash
// (".stfolder", ".git", ".Trash-1000"): tools that do not carry what is put
// there to the other machines, so they are never forums.
bool isHiddenName(const QString &name);

// A name that can stand for a forum: a folder directly inside the store root
// that is not hidden.
bool isForumName(const QString &name);

// Names of the forum folders in `root`.
QStringList forumFolders(const QString &root);

// Titles of the canned speeches of a forum folder: every file whose name ends
// exactly in ".txt", without those four characters.
QStringList cannedTitles(const QString &forumFolder);

// Subcategory names of a canned speech: for each file named `title` + "." +
// anything, the text after its last dot, unless that is exactly "txt".
// In the order of their names.
QStringList subcatNames(const QString &forumFolder, const QString &title);

// A canned speech with the subcategory files it really has: title.name for
// each name, never "txt".
struct CannedEntry {
    QString title;
    QStringList subcats;
};

// The files of a forum folder from one listing: the titles of its canned
// speeches in order, and for each title that has subcategory files (its main
// file there or not) their names in order, as CannedFile takes them apart.
struct ForumEntries {
    QStringList titles;
    QHash<QString, QStringList> subcats;
};
ForumEntries forumEntries(const QString &forumFolder);

// Every canned speech of a forum folder with its own subcategories, in the
// order of their titles, from one listing of the folder: what cannedTitles
// and, title by title, the real files of subcatNames give.
QList<CannedEntry> cannedEntries(const QString &forumFolder);

} // namespace store

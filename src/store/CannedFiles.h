#pragma once

#include <QString>
#include <QStringList>

// The files of one canned speech in its forum folder: the main file
// title.txt and its subcategory files title.name.
namespace store {

// Names of the subcategory files that `title` really has on disk. The listing
// of subcategories also shows, under their last extension, the files of a
// canned speech titled `title` + "." + more; those are left out here.
QStringList ownSubcatNames(const QString &forumFolder, const QString &title);

// Deletes the subcategory files of `title`, going on past failures, then its
// main file. True when the main file went.
bool deleteCannedFiles(const QString &forumFolder, const QString &title);

// Gives the main file and every subcategory file of `from` the title `to`.
// Nothing moves when one of the new names is taken, so no file is ever handed
// over to another canned speech, or too long for the file system, so no
// subcategory is left behind. True when the main file moved.
bool renameCannedFiles(const QString &forumFolder, const QString &from, const QString &to);

} // namespace store

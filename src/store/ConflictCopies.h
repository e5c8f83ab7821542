#pragma once

#include "CannedFile.h"

#include <QDateTime>
#include <QString>

// Conflict copies: the version of a file changed elsewhere, kept beside it
// under a new name before the file takes the editor's text.
namespace store {

// What marks the copies made at `when`: "conflit 2026-12-16 10h32", with
// `word` in the user's language.
QString conflictStamp(const QString &word, const QDateTime &when);

// A copy is a file of a canned speech like any other, without its forum.
// Makes an empty file under a free name for a copy of the file of `title`
// named by `subcat` (empty: the main file): its name followed by " (stamp)",
// " (stamp 2)" and so on, the name cut short so that the file name fits in
// the folder, the stamp and number whole. The copy of a subcategory whose
// title leaves no room for that is a canned speech of its own. Throws
// FileError when no such file can be made.
CannedFile reserveConflictCopy(const QString &forumFolder, const QString &title, const QString &subcat,
                               const QString &stamp);

} // namespace store

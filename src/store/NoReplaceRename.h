#pragma once

#include <QString>

// Renames that never replace what is already there: a rename onto a name in
// use fails with EEXIST and leaves both entries as they were.
namespace store {

// Renames a file, link or folder within one file system, and syncs the
// folders so that the rename survives a power cut. False, with errno set,
// when nothing was renamed.
bool renameNoReplace(const QString &from, const QString &to);

// The same without the kernel's no-replace flag, for file systems that refuse
// it: a file is linked under its new name and then unlinked under the old
// one; a folder takes the place of an empty folder made for it, which only
// this rename can have made.
bool renameNoReplaceWithoutFlag(const QString &from, const QString &to);

} // namespace store

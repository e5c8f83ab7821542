#pragma once

#include <QString>
#include <QtGlobal>

// Where the system cannot watch a file or folder, changes made elsewhere are
// found by comparing stamps taken now and then.
namespace store {

// A digest of what a change made elsewhere alters. For a file: whether it is
// there, its size, its time of change and its inode (a file replaced by a
// rename is another inode). For a folder: the same of the folder itself and of
// every entry directly in it, so that a file written in place, which leaves
// its folder untouched, shows too.
quint64 changeStamp(const QString &path);

} // namespace store

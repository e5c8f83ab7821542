#pragma once

#include <QString>
#include <QtGlobal>

// Where the system cannot watch a file or folder, changes made elsewhere are
// found by comparing stamps taken now and then.
namespace store {

// A digest of what a change made elsewhere alters. For a file: whether it is
// there, its size, its times and its inode (a file replaced by a rename is
// another inode). For a folder: the same of the folder itself, and the names
// of its entries. As with a watch of the folder, a file of it written in
// place does not show in the folder's stamp: the open text has a stamp of
// its own.
quint64 changeStamp(const QString &path);

} // namespace store

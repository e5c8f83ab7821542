#pragma once

#include <QString>

// The file system's limits on names: an entry's name holds at most the
// folder's limit of bytes as it is stored (UTF-8 here; most file systems take
// 255), and a whole path at most the system's limit. A name is checked against
// them before anything is made under it, so that no command fails halfway.
namespace store {

bool nameFits(const QString &folder, const QString &name);

// The longest start of `cut`, ending between two characters, such that
// `lead` + that start + `tail` is a name that fits in `folder`; empty when
// not one character of `cut` finds room.
QString longestFittingStart(const QString &folder, const QString &lead, const QString &cut, const QString &tail);

} // namespace store

#pragma once

#include "FileIO.h"

#include <QByteArray>
#include <QString>

namespace fileio {

class TemporaryFile;

// Puts the written temporary file in the place of `target`, with `guard`
// looking at the version it replaces. The exchanging rename leaves that
// version under the temporary name, where it is read; where the file system
// has no such rename, a hard link holds on to it while a plain rename goes
// over it; where it has no hard links either, the target is read just before
// the rename, and only a write landing between the two is missed. A new file
// never replaces one made meanwhile where the file system can tell.
// `shownPath` names the file in messages. Throws FileError.
void replaceTarget(TemporaryFile &file, const QByteArray &target, const QString &shownPath, const ChangeGuard &guard,
                   const SaveSeams &seams);

} // namespace fileio

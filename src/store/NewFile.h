#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Writes `bytes` to a file that must not exist yet, so that no file is ever
// replaced: 0 when written, EEXIST when the name is in use. Throws FileError
// when it cannot be written, and leaves no file then.
int writeNewFile(const QString &path, const QByteArray &bytes);

// Writes `bytes` to the empty file that reserved `path`; a failed write
// removes it, so no empty copy is left behind.
void fillReservedFile(const QString &path, const QByteArray &bytes);

} // namespace store

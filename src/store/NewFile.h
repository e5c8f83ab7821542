#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// Writes `bytes` to a file that must not exist yet, so that no file is ever
// replaced: 0 when written, EEXIST when the name is in use. Throws FileError
// when it cannot be written, and leaves no file then.
int writeNewFile(const QString &path, const QByteArray &bytes);

} // namespace store

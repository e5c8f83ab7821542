#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and atomic writes. Failures throw FileError.
namespace fileio {

// Refuses anything but a regular file: folders, pipes, devices.
QByteArray readAll(const QString &path);

// Writes through a temporary file in the same folder that is then renamed over
// the target, so a crash leaves the old content or the new one. A target that
// exists and is not writable is refused, as a direct write would be.
void writeAtomically(const QString &path, const QByteArray &bytes);

bool exists(const QString &path);

} // namespace fileio

#include "NewFile.h"

#include "NewEntries.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <QFile>

#include <cerrno>

namespace store {

int writeNewFile(const QString &path, const QByteArray &bytes)
{
    // The empty file reserves the name; the text then replaces it whole.
    const int error = createEmptyFile(path);
    if (error == EEXIST)
        return error;
    if (error != 0)
        throw FileError::fromErrno(path, error);
    fillReservedFile(path, bytes);
    return 0;
}

void fillReservedFile(const QString &path, const QByteArray &bytes)
{
    try {
        fileio::writeAtomically(path, bytes);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

} // namespace store

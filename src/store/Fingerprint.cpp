/*
 * Takes fingerprints of files read or written and compares bytes with them.
 */
#include "Fingerprint.h"

#include "platform/FileIO.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace fingerprint {
namespace {

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

Fingerprint of(const QByteArray &bytes, const struct stat &info)
{
    // The size is that of the bytes in hand, not of the stat; a time of 2 s and 5 ns becomes
    // 2000000005.
    return {true, bytes.size(), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, hashOf(bytes)};
}

} // namespace

DiskFile read(const QString &path)
{
    struct stat info {};
    // Only ENOENT means no file; after any other error the read below still runs and can report
    // the failure.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
        return {};
    DiskFile file;
    file.bytes = fileio::readAll(path);
    file.fingerprint = of(file.bytes, info);
    return file;
}

Fingerprint ofWritten(const QString &path, const QByteArray &bytes)
{
    // Zeroed first, so a failed stat yields a time of 0 instead of garbage.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return of(bytes, info);
}

bool holds(const Fingerprint &fingerprint, const QByteArray &bytes)
{
    return fingerprint.exists && fingerprint.size == bytes.size() && fingerprint.hash == hashOf(bytes);
}

} // namespace fingerprint

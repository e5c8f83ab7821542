#pragma once

#include <QByteArray>
#include <QString>

// What a file held when the program last read or wrote it: enough to tell
// whether another program or machine has changed it since.
struct Fingerprint {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QByteArray hash;

    // The same bytes; a file touched without a change of content counts as
    // unchanged.
    bool sameContent(const Fingerprint &other) const
    {
        return exists == other.exists && size == other.size && hash == other.hash;
    }
};

// A file's bytes as found on disk, with their fingerprint; `fingerprint.exists`
// is false, with no bytes, when there is no file.
struct DiskFile {
    QByteArray bytes;
    Fingerprint fingerprint;
};

namespace fingerprint {

// Throws FileError when the file is there but cannot be read.
DiskFile read(const QString &path);

// The fingerprint of a file just written with `bytes`, without reading them
// back.
Fingerprint ofWritten(const QString &path, const QByteArray &bytes);

// Whether `bytes` are the content `fingerprint` was taken of.
bool holds(const Fingerprint &fingerprint, const QByteArray &bytes);

} // namespace fingerprint

#pragma once

#include <QString>
#include <QtGlobal>

struct stat;

namespace fileio {

// What identifies the content of a file on disk, from one stat: writing the
// file again, in place or through a new file renamed over it, changes it.
struct FileStamp {
    qint64 size = -1;  // -1: no file
    qint64 modified = 0;  // nanoseconds
    quint64 inode = 0;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at `path`.
FileStamp stampOf(const QString &path);
// The stamp in what stat() or fstatat() gave.
FileStamp stampFrom(const struct stat &info);

} // namespace fileio

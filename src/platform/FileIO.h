#pragma once

#include "SaveSeams.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file reads and atomic writes. Failures throw FileError.
namespace fileio {

// Refuses anything but a regular file: folders, pipes, devices.
QByteArray readAll(const QString &path);

// What a write does with the version it replaces when that is not the one
// the caller last saw: a change made elsewhere while the write ran.
struct ChangeGuard {
    // Whether bytes found in the target are the version the caller last saw.
    std::function<bool(const QByteArray &bytes)> expected;
    // Keeps another version, say as a conflict copy. It is called while that
    // version is still on disk: when it throws, the version goes back in
    // place and the write fails.
    std::function<void(const QByteArray &bytes)> keep;
};

// Writes through a temporary file in the same folder that then takes the
// target's place, so a crash leaves the old content or the new one, and syncs
// the folder so that the new content survives a power cut. A target that
// exists and is not writable is refused, as a direct write would be. With a
// `guard`, the version that the write replaces is read back and kept when it
// is not the expected one; a file deleted meanwhile has nothing to keep.
// `seams` are for tests alone.
void writeAtomically(const QString &path, const QByteArray &bytes, const ChangeGuard &guard = {},
                     const SaveSeams &seams = {});

// Makes the entries made, renamed or removed in `folder` durable, as a save
// or a new entry reported done must survive a power cut. Gives the system's
// error number when the sync failed, 0 when it was done or cannot be done
// here (a folder that cannot be opened, a file system that does not sync
// folders).
int syncFolder(const QString &folder);
// The same for the folder that holds the entry `path`.
int syncFolderOf(const QString &path);

bool exists(const QString &path);

} // namespace fileio

#pragma once

#include <QString>

#include <functional>

namespace fileio {

// The moments of a save: its temporary file was made (nothing written yet),
// its bytes are on disk, and the target is about to be replaced.
enum class SaveStep { Created, Synced, Replacing };

// Where a test steps into a save: another writer racing it, a file system
// without exchanging renames or hard links. A save given none runs as it is;
// the program gives none.
struct SaveSeams {
    std::function<void(const QString &target, SaveStep step)> reached;
    // Renames with flags (exchange, no-replace) and hard links fail as on a
    // file system that has none (EINVAL, EPERM).
    bool refuseRenameFlags = false;
    bool refuseLinks = false;

    void reach(const QString &target, SaveStep step) const
    {
        if (reached)
            reached(target, step);
    }
};

} // namespace fileio

#pragma once

#include <QString>

#include <functional>

// Where tests step into the file operations: another writer racing a save, a
// file system without exchanging renames or hard links, the folder syncs that
// make renames durable. Nothing is hooked in the program itself.
namespace fileio::seams {

// The moments of a save: its temporary file was made (nothing written yet),
// its bytes are on disk, and the target is about to be replaced.
enum class SaveStep { Created, Synced, Replacing };

using SaveStepHook = std::function<void(const QString &target, SaveStep step)>;
void setSaveStepHook(SaveStepHook hook);
void reach(const QString &target, SaveStep step);

// Makes renames with flags (exchange, no-replace) and hard links fail as on
// a file system that has none (EINVAL, EPERM).
void refuseRenames(bool flags, bool links);
bool renameFlagsRefused();
bool linksRefused();

// Told the folder after each of its syncs.
using FolderSyncHook = std::function<void(const QString &folder)>;
void setFolderSyncHook(FolderSyncHook hook);
void folderSynced(const QString &folder);

} // namespace fileio::seams

/*
 * Keeps the process-wide hooks and refusal switches that file operations consult. Each setter
 * replaces the earlier state, and an empty function takes a hook out again. Without a hook, reach
 * and folderSynced do nothing.
 */
#include "SaveSeams.h"

namespace fileio::seams {
namespace {

// A local static is built at first use, so the hook can be set during static initialisation too.
SaveStepHook &saveStepHook()
{
    static SaveStepHook hook;
    return hook;
}

FolderSyncHook &folderSyncHook()
{
    static FolderSyncHook hook;
    return hook;
}

bool flagsAreRefused = false;
bool linksAreRefused = false;

} // namespace

void setSaveStepHook(SaveStepHook hook)
{
    saveStepHook() = std::move(hook);
}

void reach(const QString &target, SaveStep step)
{
    if (saveStepHook())
        saveStepHook()(target, step);
}

void refuseRenames(bool flags, bool links)
{
    flagsAreRefused = flags;
    linksAreRefused = links;
}

bool renameFlagsRefused()
{
    return flagsAreRefused;
}

bool linksRefused()
{
    return linksAreRefused;
}

void setFolderSyncHook(FolderSyncHook hook)
{
    folderSyncHook() = std::move(hook);
}

void folderSynced(const QString &folder)
{
    if (folderSyncHook())
        folderSyncHook()(folder);
}

} // namespace fileio::seams

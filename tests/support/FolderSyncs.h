#pragma once

#include <QString>

#include <functional>

// Tells `seen` of every folder that this process syncs, after the sync
// succeeded; an empty function stops. It is told by the test's own fsync(),
// which stands in front of the C library's for the whole test executable, so
// the program under test needs no hook of its own.
void watchFolderSyncs(std::function<void(const QString &folder)> seen);

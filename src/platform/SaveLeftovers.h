#pragma once

#include <QString>

// Files that saves killed between creating their temporary file and renaming
// it left behind. Every sync tool would carry them to every machine, so the
// program clears its own away; another program (or another copy of this one
// on a shared store) may be saving right now, so a young one is left alone.
namespace saveleftovers {

// The name a save gives its temporary file: "~tessaloquin-" and ten letters
// or digits, no dot, so that no listing of the store ever takes it for a text.
bool isLeftoverName(const QString &name);

// Removes from `folder` (not its subfolders) the regular files named as
// leftovers whose last change is more than an hour old. Gives how many went.
int removeOld(const QString &folder);

} // namespace saveleftovers

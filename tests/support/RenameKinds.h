#pragma once

#include "platform/SaveSeams.h"

#include <QMetaType>
#include <QTest>

// The ways a file system lets a save replace a file, from the best to the
// least: an exchanging rename, a hard link kept aside while a plain rename
// goes over the file, or a last look at the file just before that rename.
enum class Renames { Exchange, LinkAside, LastLook };
Q_DECLARE_METATYPE(Renames)

// Seams that make a save replace its file the given way.
fileio::SaveSeams seamsFor(Renames renames);

// One row named "`name`, way" per way, with the way as its first column;
// `more` adds the row's other columns.
void addRenameRows(const char *name, const std::function<void(QTestData &)> &more = {});

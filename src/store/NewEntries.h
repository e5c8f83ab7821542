#pragma once

#include <QString>

// Creating store entries without ever replacing one, durably: the folder is
// synced after. Each gives 0 when the entry was made, else the system's error
// number (EEXIST when the name is in use).
namespace store {

int createEmptyFile(const QString &path);
// One level: the parent folder must exist.
int createFolder(const QString &path);

} // namespace store

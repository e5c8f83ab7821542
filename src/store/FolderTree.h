#pragma once

#include <QString>

// Deletes the folder at `path` with everything in it, for good. Symbolic links
// are removed as links, so nothing outside the folder is ever touched; when
// `path` itself is a link, only the link goes. Goes on past entries it cannot
// delete and gives true only when everything went; a path that is already
// gone counts as deleted.
bool DeleteFolderTree(const QString &path);

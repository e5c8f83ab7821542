#pragma once

#include <QString>

#include <functional>

namespace store {

// Gives `take` every text of a forum folder as the editor would show it: each
// canned speech's main file, then its subcategory files. A file that cannot
// be read, or is too large for the editor, is passed over: the caller only
// gathers what the texts hold.
void forEachText(const QString &forumFolder, const std::function<void(const QString &text)> &take);

} // namespace store

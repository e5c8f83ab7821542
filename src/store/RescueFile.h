#pragma once

#include <QString>

// A text that cannot reach its file goes to a rescue file of its own in the
// user's data folder, so that closing never loses it. Rescue files are named
// after the forum and the canned speech, never replace one another, and hold
// UTF-8 text that any editor opens.
namespace rescue {

// The name a rescue file of `title` (and of its subcategory `subcat`, when
// not empty) in `forum` takes in `folder` now: "forum - title.txt", made
// usable as a file name, then numbered when that name is in use.
QString nextPath(const QString &folder, const QString &forum, const QString &title, const QString &subcat);

// Writes `text` to a new rescue file in `folder`, made when missing; gives its
// path. Throws FileError when it cannot be written, and leaves no file then.
QString write(const QString &folder, const QString &forum, const QString &title, const QString &subcat,
              const QString &text);

} // namespace rescue

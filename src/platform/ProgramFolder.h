#pragma once

#include <QString>

namespace programfolder {

// The folder of the running executable, with a trailing "/".
QString exeDir();

// $USERPROFILE when set, else $HOME.
QString userProfileDir();

// `folder` with a trailing "/".
QString withSlash(const QString &folder);

} // namespace programfolder

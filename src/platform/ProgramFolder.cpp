/*
 * Finds the executable's folder through Qt and the user's folder through the environment; only the
 * first is given a trailing "/".
 */
#include "ProgramFolder.h"

#include <QCoreApplication>

namespace programfolder {

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString exeDir()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

QString userProfileDir()
{
    const QString profile = qEnvironmentVariable("USERPROFILE");
    return profile.isEmpty() ? qEnvironmentVariable("HOME") : profile;
}

} // namespace programfolder

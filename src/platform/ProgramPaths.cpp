#include "ProgramPaths.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSettingsName = QStringLiteral("configuration.ini");
const QString kLanguageName = QStringLiteral("langues.ini");
const QString kStoreName = QStringLiteral("Canneds/");
const QString kUserFolderName = QStringLiteral("tessaloquin/");

// An XDG base folder: the variable when it holds an absolute path (the XDG
// rules ignore a relative one), else its default under the home folder.
QString baseFolder(const QProcessEnvironment &environment, const QString &variable, const QString &defaultUnderHome)
{
    const QString value = environment.value(variable);
    if (QDir::isAbsolutePath(value))
        return programfolder::withSlash(value);
    return programfolder::withSlash(environment.value(QStringLiteral("HOME"))) + defaultUnderHome;
}

// Folders made here hold the user's own texts: only the user may enter them,
// as the XDG rules ask of the base folders.
void makeFolderChain(const QString &folder)
{
    const QFileInfo info(QDir::cleanPath(folder));
    if (info.exists())
        return;
    makeFolderChain(info.path());
    QDir().mkdir(info.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

QString ProgramPaths::settingsFolder() const
{
    return programfolder::withSlash(QFileInfo(settingsFile).path());
}

QString ProgramPaths::dataFolder() const
{
    return programfolder::withSlash(QFileInfo(QDir::cleanPath(defaultStore)).path());
}

namespace programpaths {

ProgramPaths portable(const QString &folder)
{
    return {folder + kSettingsName, folder + kLanguageName, folder + kStoreName, folder};
}

ProgramPaths forExecutable(const QString &exeDir, const QProcessEnvironment &environment)
{
    if (QFileInfo::exists(exeDir + kSettingsName) || QFileInfo::exists(exeDir + kLanguageName))
        return portable(exeDir);

    const QString configFolder = baseFolder(environment, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config/"))
                               + kUserFolderName;
    const QString dataFolder = baseFolder(environment, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share/"))
                             + kUserFolderName;
    const QString stateFolder = baseFolder(environment, QStringLiteral("XDG_STATE_HOME"), QStringLiteral(".local/state/"))
                              + kUserFolderName;
    const QString userLanguageFile = configFolder + kLanguageName;
    const QString installedLanguageFile = QDir::cleanPath(exeDir + QStringLiteral("../share/tessaloquin/") + kLanguageName);
    return {configFolder + kSettingsName,
            QFileInfo(userLanguageFile).isFile() ? userLanguageFile : installedLanguageFile,
            dataFolder + kStoreName, stateFolder};
}

void makeUserFolders(const ProgramPaths &paths)
{
    makeFolderChain(paths.settingsFolder());
    makeFolderChain(paths.dataFolder());
    makeFolderChain(paths.stateFolder);
}

} // namespace programpaths

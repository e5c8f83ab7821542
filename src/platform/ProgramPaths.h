#pragma once

#include <QProcessEnvironment>
#include <QString>

// Where the program reads its language file and keeps its settings and, unless
// the settings name another folder, its store.
struct ProgramPaths {
    QString settingsFile;
    QString languageFile;
    // With a trailing "/".
    QString defaultStore;
    // What the program remembers of the user's own use (the texts picked
    // last), never kept in the store: with a trailing "/".
    QString stateFolder;

    // One copy runs per user and settings folder.
    QString settingsFolder() const;
    // The user's data folder, which holds the default store: the program
    // folder when portable. With a trailing "/".
    QString dataFolder() const;
};

namespace programpaths {

// A portable program folder (with a trailing "/"): everything lives beside
// the program.
ProgramPaths portable(const QString &folder);

// Portable when `exeDir` holds "configuration.ini" or "langues.ini" beside
// the program. Otherwise the program is installed in a prefix (`exeDir` is its
// bin/ folder) and only read there: the settings go to the user's
// $XDG_CONFIG_HOME, the store to $XDG_DATA_HOME, the state to $XDG_STATE_HOME
// (read here: Qt has no location for it), and the language file is the
// user's own when they made one, else the one installed in the prefix.
ProgramPaths forExecutable(const QString &exeDir, const QProcessEnvironment &environment);

// Makes the settings folder, the folder that holds the default store and the
// state folder when they are missing, so that a first start can write them.
void makeUserFolders(const ProgramPaths &paths);

} // namespace programpaths

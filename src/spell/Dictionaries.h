#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The Hunspell-format dictionaries installed on the system and in the user's
// data folder: a pair "id.aff" and "id.dic" in one folder.
struct DictionaryFiles {
    QString id;  // "fr_FR", "en_GB", "fr"
    QString affPath;
    QString dicPath;

    // "Français (France)", "Español de España": in the dictionary's own language.
    QString displayName() const;
};

class Dictionaries
{
public:
    // The folders searched, the first one first: a dictionary of the user's
    // own takes the place of the system's of the same id.
    explicit Dictionaries(QStringList folders);

    // $XDG_DATA_HOME/hunspell (~/.local/share/hunspell), then where Debian's
    // hunspell-* and myspell-* packages put theirs.
    static QStringList defaultFolders(const QProcessEnvironment &environment);

    const QStringList &folders() const { return m_folders; }

    // Every dictionary found, by id; read from the disk at each call.
    QList<DictionaryFiles> installed() const;
    std::optional<DictionaryFiles> find(const QString &id) const;

    // The Debian package that brings the dictionary `id`: "hunspell-fr" for
    // every French one, "hunspell-en-gb" for British English.
    static QString packageFor(const QString &id);

private:
    QStringList m_folders;
};

#pragma once

#include "Dictionaries.h"

#include <QString>

#include <optional>

class IniFile;

// Which dictionary the texts of each forum are checked in: the one the user
// chose for it, kept in the settings file (one key per forum in `section`),
// else the dictionary of the interface language. A forum is written down
// only when the user chooses, so one never chosen follows the interface
// language. An empty id is none: checking is off in that forum.
class ForumLanguages
{
public:
    ForumLanguages(IniFile &settings, QString section);

    // The forum's choice, empty for none; nothing when it was never chosen.
    std::optional<QString> chosen(const QString &forum) const;
    // The dictionary the forum's texts are checked in. A chosen dictionary
    // that is no longer installed stays the forum's: its state tells the user.
    QString languageOf(const QString &forum, const QString &uiLanguage, const Dictionaries &dictionaries) const;

    // These write the settings file, and throw FileError when they cannot.
    void choose(const QString &forum, const QString &id);
    // A renamed forum keeps its choice; a deleted one drops it.
    void renamed(const QString &oldName, const QString &newName);
    void removed(const QString &forum);

    // The dictionary of an interface language (a section of the language
    // file): fr_FR for Français, es_ES for Espagnol, en_US for English, or an
    // installed one of the same language when that one is not; empty for an
    // interface language with none.
    static QString defaultFor(const QString &uiLanguage, const Dictionaries &dictionaries);
    // The forum's name as a key of the settings file, which ends a key at
    // "=", trims it, and reads a line that starts with ";" or "[" as no key.
    static QString keyOf(const QString &forum);

private:
    IniFile &m_settings;
    QString m_section;
};

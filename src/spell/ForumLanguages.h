#pragma once

#include "Dictionaries.h"

#include <QString>

#include <optional>

class IniFile;

// The dictionary a forum's texts are checked in, and why it is that one.
struct ForumLanguage {
    enum class Source {
        Chosen,     // by the user; an empty id is none, checking off
        Guessed,    // from the forum's texts
        Interface,  // an empty forum: the interface language's
        Awaited,    // texts not yet guessed from: none until they are
    };
    QString id;
    Source source = Source::Interface;

    friend bool operator==(const ForumLanguage &, const ForumLanguage &) = default;
};

// What a forum's texts were guessed to be written in, and how many texts it
// held then: while they are few, the guess is made again when their number
// changes.
struct LanguageGuessMade {
    QString id;
    int texts = 0;

    friend bool operator==(const LanguageGuessMade &, const LanguageGuessMade &) = default;
};

// Which dictionary the texts of each forum are checked in, kept in the
// settings file, one key per forum in each of two sections: the user's
// choice (`chosenSection`), which always wins, and the guess made from the
// forum's texts (`guessedSection`). A forum with neither follows the
// interface language while it is empty, and waits for its guess once it
// holds texts: the interface language never changes a forum that has one.
class ForumLanguages
{
public:
    // A guess made from fewer texts is not the forum's last.
    static constexpr int kSettledTexts = 5;

    ForumLanguages(IniFile &settings, QString chosenSection, QString guessedSection);

    // The forum's choice, empty for none; nothing when it was never chosen.
    std::optional<QString> chosen(const QString &forum) const;
    std::optional<LanguageGuessMade> guess(const QString &forum) const;
    // The dictionary the forum's texts are checked in. A chosen dictionary
    // that is no longer installed stays the forum's: its state tells the user.
    ForumLanguage languageOf(const QString &forum, bool holdsTexts, const QString &uiLanguage,
                             const Dictionaries &dictionaries) const;
    // Whether the forum is to be guessed from: never chosen, and guessed from
    // fewer than kSettledTexts texts or not at all.
    bool needsGuess(const QString &forum) const;

    // These write the settings file, and throw FileError when they cannot.
    void choose(const QString &forum, const QString &id);
    void setGuess(const QString &forum, const LanguageGuessMade &guess);
    // A renamed forum keeps its choice and its guess; a deleted one drops them.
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
    QString m_chosenSection;
    QString m_guessedSection;
};

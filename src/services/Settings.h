#pragma once

#include "SettingKeys.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"
#include "spell/ForumLanguages.h"

#include <QKeyCombination>
#include <QPointer>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>


// The settings file, through the keys declared in SettingKeys.h. Nothing is
// cached: every read reads the file and every write rewrites one key, so an
// edit made elsewhere meanwhile is never overwritten. Writes may come from
// any thread; they take turns, so none undoes another.
//
// Settings are the program's state, not the user's text: a refused write is
// reported when writes begin to fail, and whatever asked for it goes on, so
// a folder that cannot be written neither breaks start-up with a box per
// setting nor keeps the window from closing.
class Settings
{
public:
    using RefusalReport = std::function<void(const FileError &error)>;

    explicit Settings(QString path);

    // Told the failure when writes begin to fail; in the thread of
    // `receiver` when one is given, whichever thread wrote.
    void reportRefusalsTo(RefusalReport report, QObject *receiver = nullptr);

    // Missing, a text reads as empty.
    QString read(const TextSetting &key) const;
    // Missing, a number reads as its default; stored, as itself within its
    // range, and as nothing otherwise (a hand-edited value).
    std::optional<int> read(const NumberSetting &key) const;
    bool exists(const NumberSetting &key) const;

    QKeyCombination read(const ShortcutSetting &key) const;

    void write(const TextSetting &key, const QString &value);
    void write(const ShortcutSetting &key, QKeyCombination keys);
    void write(const NumberSetting &key, int value);
    // Writes the key's default, in its first spelling, when the file has no
    // value for it.
    void writeDefaultWhenMissing(const NumberSetting &key);

    // The dictionary the forum's texts are checked in (see ForumLanguages).
    ForumLanguage spellingLanguage(const QString &forum, bool holdsTexts, const QString &uiLanguage,
                                   const Dictionaries &dictionaries) const;
    // Whether the forum's texts are to be guessed from.
    bool spellingLanguageNeedsGuess(const QString &forum) const;
    std::optional<LanguageGuessMade> spellingGuess(const QString &forum) const;
    void chooseSpellingLanguage(const QString &forum, const QString &id);
    void guessSpellingLanguage(const QString &forum, const LanguageGuessMade &guess);
    // A renamed forum keeps its keys; a deleted one drops them.
    void forumRenamed(const QString &oldName, const QString &newName);
    void forumRemoved(const QString &forum);

private:
    void writeGuarded(const std::function<void()> &write);
    QString stored(const char *section, const char *name) const;
    bool isStored(const char *section, const char *name) const;

    // Reads refresh its kept parse of the file, as writes change it.
    mutable IniFile m_file;
    RefusalReport m_reportRefusal;
    QPointer<QObject> m_reportReceiver;
    // Held through each read and each read-modify-write of the file, from
    // whichever thread: the forum chosen is written in the background.
    mutable std::mutex m_turn;
    bool m_writesFailing = false;
};

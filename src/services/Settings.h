#pragma once

#include "SettingKeys.h"
#include "platform/FileError.h"
#include "platform/IniFile.h"

#include <QKeyCombination>
#include <QString>

#include <functional>
#include <optional>

class Dictionaries;

// The settings file, through the keys declared in SettingKeys.h. Nothing is
// cached: every read reads the file and every write rewrites one key, so an
// edit made elsewhere meanwhile is never overwritten.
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

    // Told the failure when writes begin to fail.
    void reportRefusalsTo(RefusalReport report) { m_reportRefusal = std::move(report); }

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
    QString spellingLanguage(const QString &forum, const QString &uiLanguage, const Dictionaries &dictionaries) const;
    void chooseSpellingLanguage(const QString &forum, const QString &id);
    // A renamed forum keeps its keys; a deleted one drops them.
    void forumRenamed(const QString &oldName, const QString &newName);
    void forumRemoved(const QString &forum);

private:
    void writeGuarded(const std::function<void()> &write);

    IniFile m_file;
    RefusalReport m_reportRefusal;
    bool m_writesFailing = false;
};

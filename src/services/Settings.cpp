/*
 * Turns the typed keys into reads and writes of one ini file, under a single mutex. Reads take the
 * lock themselves; writes pass through writeGuarded(), which holds it while it runs the caller's
 * lambda and catches a FileError. The mutex is not recursive, so what runs under it, those lambdas
 * included, must use m_file directly and not the members that lock.
 */
#include "Settings.h"

#include "platform/FileError.h"
#include "spell/ForumLanguages.h"

#include <QKeySequence>
#include <QMetaObject>

#include <utility>

namespace {

QString nameOf(const char *text)
{
    return QLatin1String(text);
}

// Works on the shared file, so callers hold m_turn for as long as they use the result.
ForumLanguages spellingKeys(IniFile &file)
{
    return ForumLanguages(file, nameOf(setting::SpellingLanguages.section),
                          nameOf(setting::GuessedSpellingLanguages.section));
}

} // namespace

Settings::Settings(QString path) : m_file(std::move(path)) {}

void Settings::reportRefusalsTo(RefusalReport report, QObject *receiver)
{
    const std::lock_guard turn(m_turn);
    m_reportRefusal = std::move(report);
    m_reportReceiver = receiver;
}

QString Settings::stored(const char *section, const char *name) const
{
    const std::lock_guard turn(m_turn);
    return m_file.readString(nameOf(section), nameOf(name));
}

bool Settings::isStored(const char *section, const char *name) const
{
    const std::lock_guard turn(m_turn);
    return m_file.valueExists(nameOf(section), nameOf(name));
}

QString Settings::read(const TextSetting &key) const
{
    return stored(key.section, key.name);
}

std::optional<int> Settings::read(const NumberSetting &key) const
{
    // For Scale, a missing value gives 100, while a stored 500 is above the highest, 400, and
    // gives nothing.
    if (!exists(key))
        return key.defaultValue;
    const std::optional<int> number = IniFile::parseInteger(stored(key.section, key.name));
    if (number && key.inRange(*number))
        return number;
    return std::nullopt;
}

QKeyCombination Settings::read(const ShortcutSetting &key) const
{
    const QKeySequence keys = QKeySequence::fromString(stored(key.section, key.name), QKeySequence::PortableText);
    // Text that holds no combination counts 0 and "Ctrl+K, Ctrl+C" counts 2: both fall through to
    // the default.
    if (keys.count() == 1 && keys[0].key() != Qt::Key_unknown)
        return keys[0];
    return QKeySequence::fromString(QLatin1String(key.defaultValue), QKeySequence::PortableText)[0];
}

bool Settings::exists(const NumberSetting &key) const
{
    return isStored(key.section, key.name);
}

void Settings::write(const TextSetting &key, const QString &value)
{
    writeGuarded([&] { m_file.writeString(nameOf(key.section), nameOf(key.name), value); });
}

void Settings::write(const ShortcutSetting &key, QKeyCombination keys)
{
    const QString text = QKeySequence(keys).toString(QKeySequence::PortableText);
    writeGuarded([&] { m_file.writeString(nameOf(key.section), nameOf(key.name), text); });
}

void Settings::write(const NumberSetting &key, int value)
{
    writeGuarded([&] { m_file.writeString(nameOf(key.section), nameOf(key.name), QString::number(value)); });
}

void Settings::writeDefaultWhenMissing(const NumberSetting &key)
{
    if (!key.defaultValue || exists(key))
        return;
    // The check above looks for key.name and still finds this spelling later, since key names
    // ignore case: "Fontsize" answers for FontSize.
    const char *spelling = key.firstWrittenAs ? key.firstWrittenAs : key.name;
    writeGuarded([&] { m_file.writeString(nameOf(key.section), nameOf(spelling), QString::number(*key.defaultValue)); });
}

ForumLanguage Settings::spellingLanguage(const QString &forum, bool holdsTexts, const QString &uiLanguage,
                                         const Dictionaries &dictionaries) const
{
    const std::lock_guard turn(m_turn);
    return spellingKeys(m_file).languageOf(forum, holdsTexts, uiLanguage, dictionaries);
}

bool Settings::spellingLanguageNeedsGuess(const QString &forum) const
{
    const std::lock_guard turn(m_turn);
    return spellingKeys(m_file).needsGuess(forum);
}

std::optional<LanguageGuessMade> Settings::spellingGuess(const QString &forum) const
{
    const std::lock_guard turn(m_turn);
    return spellingKeys(m_file).guess(forum);
}

void Settings::guessSpellingLanguage(const QString &forum, const LanguageGuessMade &guess)
{
    writeGuarded([&] { spellingKeys(m_file).setGuess(forum, guess); });
}

void Settings::chooseSpellingLanguage(const QString &forum, const QString &id)
{
    writeGuarded([&] { spellingKeys(m_file).choose(forum, id); });
}

void Settings::forumRenamed(const QString &oldName, const QString &newName)
{
    // What the rename reads and writes stays within one turn, so no other thread's write comes
    // between.
    writeGuarded([&] { spellingKeys(m_file).renamed(oldName, newName); });
}

void Settings::forumRemoved(const QString &forum)
{
    writeGuarded([&] { spellingKeys(m_file).removed(forum); });
}

void Settings::writeGuarded(const std::function<void()> &write)
{
    std::unique_lock turn(m_turn);
    try {
        write();
        // A success ends the run of failures: fail, fail, succeed, fail gives two reports, for the
        // first and the last failure.
        m_writesFailing = false;
        return;
    } catch (const FileError &error) {
        const bool news = !std::exchange(m_writesFailing, true);
        if (!news || !m_reportRefusal)
            return;
        // Both are copied under the lock, which is released before the call, so that a report may
        // itself read or write a setting without deadlock.
        RefusalReport report = m_reportRefusal;
        const QPointer<QObject> receiver = m_reportReceiver;
        turn.unlock();
        // The call is direct when the receiver lives in this thread and queued otherwise, so the
        // lambda owns its copies of the report and the error. Without a receiver the report runs
        // in the writing thread.
        if (receiver)
            QMetaObject::invokeMethod(receiver, [report, error] { report(error); });
        else
            report(error);
    }
}

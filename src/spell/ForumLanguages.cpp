/*
 * Remembers for each forum a chosen dictionary id and a guessed one, in two sections of the
 * settings file, and decides which applies. languageOf() tries the choice, then the guess, then
 * falls back on the interface language for a forum without texts. Reads, writes, renames and
 * removals build their key with keyOf(), so they meet on the same line of the file. No answer is
 * kept here: a question goes to m_settings again, so a write counts from the next question on.
 */
#include "ForumLanguages.h"

#include "i18n/InterfaceLocale.h"
#include "platform/IniFile.h"

#include <QLocale>

namespace {

// "%" is escaped too, or two names could share a key: "a=" becomes "a%3D", and a forum really
// named "a%3D" becomes "a%253D". Spaces matter at the two ends only, where the file would trim
// them.
bool needsEscape(QChar c, qsizetype at, qsizetype length)
{
    const bool atAnEdge = at == 0 || at == length - 1;
    return c == u'%' || c == u'=' || c == u';' || c == u'[' || c.category() == QChar::Other_Control
           || (atAnEdge && c.isSpace());
}

} // namespace

ForumLanguages::ForumLanguages(IniFile &settings, QString chosenSection, QString guessedSection)
    : m_settings(settings)
    , m_chosenSection(std::move(chosenSection))
    , m_guessedSection(std::move(guessedSection))
{
}

std::optional<QString> ForumLanguages::chosen(const QString &forum) const
{
    const QString key = keyOf(forum);
    // Existence is asked first because a stored empty id is an answer, checking off, and must not
    // read as "never chosen".
    if (!m_settings.valueExists(m_chosenSection, key))
        return std::nullopt;
    return m_settings.readString(m_chosenSection, key);
}

std::optional<LanguageGuessMade> ForumLanguages::guess(const QString &forum) const
{
    // "fr_FR/3": no dictionary id holds a "/" (Dictionaries::find).
    const QString value = m_settings.readString(m_guessedSection, keyOf(forum));
    // "fr_FR/3" splits at 5 into "fr_FR" and 3. A value with no "/", nothing before it or no
    // number after it counts as no guess.
    const qsizetype slash = value.lastIndexOf(u'/');
    bool counted = false;
    const int texts = slash > 0 ? value.sliced(slash + 1).toInt(&counted) : 0;
    if (!counted || texts < 0)
        return std::nullopt;
    return LanguageGuessMade{value.first(slash), texts};
}

ForumLanguage ForumLanguages::languageOf(const QString &forum, bool holdsTexts, const QString &uiLanguage,
                                         const Dictionaries &dictionaries) const
{
    // The optional is tested, not the id in it: an empty choice still wins over a guess.
    if (const std::optional<QString> choice = chosen(forum))
        return {*choice, ForumLanguage::Source::Chosen};
    if (const std::optional<LanguageGuessMade> guessed = guess(forum))
        return {guessed->id, ForumLanguage::Source::Guessed};
    if (holdsTexts)
        return {QString(), ForumLanguage::Source::Awaited};
    return {defaultFor(uiLanguage, dictionaries), ForumLanguage::Source::Interface};
}

bool ForumLanguages::needsGuess(const QString &forum) const
{
    if (chosen(forum))
        return false;
    // A guess from 4 texts is made again, one from 5 is settled.
    const std::optional<LanguageGuessMade> guessed = guess(forum);
    return !guessed || guessed->texts < kSettledTexts;
}

void ForumLanguages::choose(const QString &forum, const QString &id)
{
    m_settings.writeString(m_chosenSection, keyOf(forum), id);
}

void ForumLanguages::setGuess(const QString &forum, const LanguageGuessMade &guess)
{
    m_settings.writeString(m_guessedSection, keyOf(forum), guess.id + u'/' + QString::number(guess.texts));
}

void ForumLanguages::renamed(const QString &oldName, const QString &newName)
{
    // The file's keys ignore case: a forum renamed in case only keeps its lines.
    if (keyOf(oldName).compare(keyOf(newName), Qt::CaseInsensitive) == 0)
        return;
    for (const QString &section : {m_chosenSection, m_guessedSection}) {
        const QString oldKey = keyOf(oldName);
        if (!m_settings.valueExists(section, oldKey))
            continue;
        // The new key is written before the old one goes: if the write throws, the old line is
        // still there.
        m_settings.writeString(section, keyOf(newName), m_settings.readString(section, oldKey));
        m_settings.removeKey(section, oldKey);
    }
}

void ForumLanguages::removed(const QString &forum)
{
    for (const QString &section : {m_chosenSection, m_guessedSection})
        m_settings.removeKey(section, keyOf(forum));
}

QString ForumLanguages::defaultFor(const QString &uiLanguage, const Dictionaries &dictionaries)
{
    // The language's own country's dictionary: fr_FR, es_ES, en_US.
    const QLocale::Language interface = i18n::languageOfSection(uiLanguage);
    const QString id = interface == QLocale::AnyLanguage ? QString() : QLocale(interface).name();
    if (id.isEmpty() || dictionaries.find(id))
        return id;
    // Another country's dictionary of the language (fr_BE, or "fr" alone)
    // is better than none.
    const QString language = id.section(u'_', 0, 0);
    // The "_" in the prefix keeps "fr" from taking a longer language code that begins with the
    // same letters. The first match in the order of installed() wins.
    for (const DictionaryFiles &files : dictionaries.installed())
        if (files.id == language || files.id.startsWith(language + u'_'))
            return files.id;
    // Not installed: the forum's state says which package brings it.
    return id;
}

QString ForumLanguages::keyOf(const QString &forum)
{
    // " a=b" becomes "%20a%3Db". Codes up to FF take two digits; higher ones take "%u" and four,
    // so a wide space (U+3000) at an end gives "%u3000".
    QString key;
    for (qsizetype i = 0; i < forum.size(); ++i) {
        const QChar c = forum[i];
        if (needsEscape(c, i, forum.size()) && c.unicode() <= 0xFF)
            key += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else if (needsEscape(c, i, forum.size()))
            key += QStringLiteral("%u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            key += c;
    }
    return key;
}

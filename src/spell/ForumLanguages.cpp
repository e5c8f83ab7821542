/*
 * Stores the dictionary id chosen for a forum under a key made from the forum's name; reading,
 * writing and removing all build that key the same way. A missing key leads to the default for the
 * interface language, while a key with an empty value is a choice in its own right, so the key's
 * existence is asked before its value.
 */
#include "ForumLanguages.h"

#include "platform/IniFile.h"

namespace {

struct InterfaceDictionary {
    const char16_t *uiLanguage;
    const char16_t *id;
};

const InterfaceDictionary kInterfaceDictionaries[] = {
    {u"Français", u"fr_FR"},
    {u"Espagnol", u"es_ES"},
    {u"English", u"en_US"},
};

// A blank matters only at the ends, where it would be trimmed away. The percent sign is escaped as
// well, so that a forum named "%3D" gets the key "%253D" and not the one that "=" gets.
bool needsEscape(QChar c, qsizetype at, qsizetype length)
{
    const bool atAnEdge = at == 0 || at == length - 1;
    return c == u'%' || c == u'=' || c == u';' || c == u'[' || c.category() == QChar::Other_Control
           || (atAnEdge && c.isSpace());
}

} // namespace

ForumLanguages::ForumLanguages(IniFile &settings, QString section)
    : m_settings(settings)
    , m_section(std::move(section))
{
}

std::optional<QString> ForumLanguages::chosen(const QString &forum) const
{
    const QString key = keyOf(forum);
    if (!m_settings.valueExists(m_section, key))
        return std::nullopt;
    return m_settings.readString(m_section, key);
}

QString ForumLanguages::languageOf(const QString &forum, const QString &uiLanguage,
                                   const Dictionaries &dictionaries) const
{
    return chosen(forum).value_or(defaultFor(uiLanguage, dictionaries));
}

void ForumLanguages::choose(const QString &forum, const QString &id)
{
    m_settings.writeString(m_section, keyOf(forum), id);
}

void ForumLanguages::renamed(const QString &oldName, const QString &newName)
{
    const std::optional<QString> choice = chosen(oldName);
    // The file's keys ignore case: a forum renamed in case only keeps its line.
    if (!choice || keyOf(oldName).compare(keyOf(newName), Qt::CaseInsensitive) == 0)
        return;
    // The new key is written before the old one goes: if the write throws, the choice is still
    // there under the old name.
    choose(newName, *choice);
    removed(oldName);
}

void ForumLanguages::removed(const QString &forum)
{
    m_settings.removeKey(m_section, keyOf(forum));
}

QString ForumLanguages::defaultFor(const QString &uiLanguage, const Dictionaries &dictionaries)
{
    QString id;
    for (const InterfaceDictionary &known : kInterfaceDictionaries)
        if (uiLanguage.compare(QString::fromUtf16(known.uiLanguage), Qt::CaseInsensitive) == 0)
            id = QString::fromUtf16(known.id);
    // An interface language outside the table leaves the id empty, and there is nothing to search
    // for.
    if (id.isEmpty() || dictionaries.find(id))
        return id;
    // Another country's dictionary of the language (fr_BE, or "fr" alone)
    // is better than none.
    const QString language = id.section(u'_', 0, 0);
    // The list comes in id order, so with en_US missing and en_AU and en_GB installed, en_AU is
    // taken. The underscore in the test keeps out longer language codes that merely begin with the
    // same letters.
    for (const DictionaryFiles &files : dictionaries.installed())
        if (files.id == language || files.id.startsWith(language + u'_'))
            return files.id;
    // Not installed: the forum's state says which package brings it.
    return id;
}

QString ForumLanguages::keyOf(const QString &forum)
{
    QString key;
    for (qsizetype i = 0; i < forum.size(); ++i) {
        const QChar c = forum[i];
        // "A=B" becomes "A%3DB", and an em space (U+2003) at an end becomes "%u2003". As "u" is no
        // hexadecimal digit, the short form and the long one cannot be mistaken for each other.
        if (needsEscape(c, i, forum.size()) && c.unicode() <= 0xFF)
            key += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else if (needsEscape(c, i, forum.size()))
            key += QStringLiteral("%u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            key += c;
    }
    return key;
}

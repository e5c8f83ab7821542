/*
 * Looks texts up by section and key in the parsed language file.
 */
#include "LanguageTexts.h"

#include "platform/FileIO.h"

LanguageTexts::LanguageTexts(QString path) : m_file(std::move(path)) {}

bool LanguageTexts::fileExists() const
{
    return fileio::exists(m_file.path());
}

QStringList LanguageTexts::languages() const
{
    return m_file.sections();
}

QString LanguageTexts::text(const UiTextKey &key) const
{
    const IniDocument &texts = m_file.document();
    // With no language chosen no section is looked in, so the fallback, if there is one, is the
    // answer.
    if (m_language.isEmpty() || !texts.valueExists(m_language, key.key()))
        return key.fallback ? QString::fromUtf8(key.fallback) : QString();
    return texts.readString(m_language, key.key());
}

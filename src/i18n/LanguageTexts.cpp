#include "LanguageTexts.h"

#include "platform/FileError.h"
#include "platform/FileIO.h"

#include <QFileInfo>

LanguageTexts::LanguageTexts(QString path) : m_path(std::move(path)) {}

bool LanguageTexts::fileExists() const
{
    return fileio::exists(m_path);
}

QStringList LanguageTexts::languages() const
{
    return document().sections();
}

QString LanguageTexts::text(const UiTextKey &key) const
{
    const IniDocument &texts = document();
    if (m_language.isEmpty() || !texts.valueExists(m_language, key.key()))
        return key.fallback ? QString::fromUtf8(key.fallback) : QString();
    return texts.readString(m_language, key.key());
}

const IniDocument &LanguageTexts::document() const
{
    const QFileInfo info(m_path);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime time = info.exists() ? info.lastModified() : QDateTime();
    if (size == m_readSize && time == m_readTime)
        return m_document;
    QByteArray bytes;
    try {
        bytes = fileio::readAll(m_path);
    } catch (const FileError &) {
        // Unreadable for now: the texts read as missing, and the next lookup
        // tries again.
        m_document = IniDocument();
        m_readSize = -1;
        m_readTime = {};
        return m_document;
    }
    m_document = IniDocument::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    m_readSize = size;
    m_readTime = time;
    return m_document;
}

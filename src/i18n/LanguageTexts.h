#pragma once

#include "UiTextKeys.h"
#include "platform/IniDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The language file, parsed once and kept: every interface text is a lookup.
// The file is read again when its size or modification time has changed, so
// an edit made while the program runs still shows; checking that costs one
// stat, not a read.
class LanguageTexts
{
public:
    explicit LanguageTexts(QString path);

    bool fileExists() const;
    // The languages the file offers (its sections), in file order.
    QStringList languages() const;

    // The language texts are taken from; empty when the file has none of the
    // name chosen.
    QString language() const { return m_language; }
    void setLanguage(const QString &language) { m_language = language; }

    // The key's text in the current language; a key missing there gives its
    // fallback, or nothing.
    QString text(const UiTextKey &key) const;

private:
    const IniDocument &document() const;

    QString m_path;
    QString m_language;
    // What was read, and the file's size and time when it was.
    mutable IniDocument m_document;
    mutable qint64 m_readSize = -1;
    mutable QDateTime m_readTime;
};

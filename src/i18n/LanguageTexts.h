#pragma once

#include "UiTextKeys.h"
#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

// The language file, parsed once and kept: every interface text is a lookup.
// The file is read again when its stamp has changed (see IniFile), so an edit
// made while the program runs still shows; checking that costs one stat, not
// a read.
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
    IniFile m_file;
    QString m_language;
};

#pragma once

#include "TextCodec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// The lines of a settings file in the classic INI layout, held in memory.
// Section and key names match without regard to case, and a key keeps the
// spelling of its first write. Lines it does not understand are kept as they
// are. IniFile reads and writes its file through parse() and serialise().
class IniDocument
{
public:
    // The document of a file that is not there: empty, written in Windows-1252.
    IniDocument() = default;

    // Any bytes read as a document, in the encoding they were written in;
    // line ends of every kind end a line.
    static IniDocument parse(std::string_view bytes);
    // Every line ended with CR LF, in the encoding the bytes were read in.
    std::string serialise() const;

    // The value with surrounding blanks removed, at most 2047 characters
    // (UTF-16 units), one less where the cut would halve a character.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Section names in document order, each once.
    QStringList sections() const;

    void writeString(const QString &section, const QString &key, const QString &value);
    // Removes the key's line; false when the key is not there.
    bool removeKey(const QString &section, const QString &key);

private:
    struct Line {
        QString text;
        QString section; // set on section lines
        QString key;     // set on key lines
        QString value;
        bool isSection = false;
        bool isKey = false;
    };

    static Line parseLine(const QString &text);
    qsizetype findSection(const QString &section) const;
    qsizetype findKey(const QString &section, const QString &key) const;

    QList<Line> m_lines;
    textcodec::Encoding m_encoding = textcodec::Encoding::Windows1252;
};

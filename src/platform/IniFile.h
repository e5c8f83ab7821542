#pragma once

#include "FileStamp.h"
#include "IniDocument.h"

#include <QString>
#include <QStringList>

#include <optional>

// A settings file in the classic INI layout (see IniDocument). What was read
// is kept and read again only when the file's stamp (size, time, inode) has
// changed, so two objects on one file, or two programs, still agree, and a
// start-up's many lookups cost one stat each. A missing or unreadable file
// reads as empty. Writes are atomic and throw FileError.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value with surrounding blanks removed, at most 2047 characters
    // (see IniDocument::readString).
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Section names in file order, each once.
    QStringList sections() const;

    void writeString(const QString &section, const QString &key, const QString &value);
    // Removes the key's line; a key that is not there leaves the file as it is.
    void removeKey(const QString &section, const QString &key);

    // Decimal, or hexadecimal with "$" or "0x"; nothing for anything else.
    static std::optional<int> parseInteger(const QString &text);

    // The file as it is now, parsed.
    const IniDocument &document() const;

private:
    QString m_path;
    mutable IniDocument m_document;
    // Of the file m_document was read from; none after a write of ours, as
    // another program may write between our rename and a stat.
    mutable std::optional<fileio::FileStamp> m_readStamp;
};

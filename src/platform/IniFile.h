#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A settings file in the classic INI layout (see IniDocument). Every call
// reads or rewrites the file itself; nothing is cached, so two objects on one
// file always agree. A missing or unreadable file reads as empty. Writes are
// atomic and throw FileError.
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

private:
    QString m_path;
};

/*
 * Answers lookups from a parsed copy of the file, which document() refreshes when the stamp on
 * disk differs from the one it was read under. A write edits a copy of that document, replaces the
 * file with it and drops the stamp, so the next lookup reads the file again. The integer parser
 * stands apart and touches no file.
 */
#include "IniFile.h"

#include "FileError.h"
#include "FileIO.h"
#include "IniDocument.h"

namespace {

// None when the file is there but cannot be read.
std::optional<IniDocument> readDocument(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = fileio::readAll(path);
    } catch (const FileError &) {
        return std::nullopt;
    }
    return IniDocument::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
}

void writeDocument(const QString &path, const IniDocument &doc)
{
    const std::string bytes = doc.serialise();
    fileio::writeAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

// The reference is to the shared cached copy, which a later call may overwrite.
const IniDocument &IniFile::document() const
{
    // Taken before the read: if the file changes in between, the older stamp no longer matches and
    // the next call reads again.
    const fileio::FileStamp stamp = fileio::stampOf(m_path);
    if (m_readStamp == stamp)
        return m_document;
    // A missing file reads as empty until it comes; an unreadable one is
    // tried again at the next call.
    std::optional<IniDocument> read = stamp.size < 0 ? IniDocument() : readDocument(m_path);
    m_document = read ? std::move(*read) : IniDocument();
    m_readStamp = read ? std::optional(stamp) : std::nullopt;
    return m_document;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return document().readString(section, key, defaultValue);
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return document().valueExists(section, key);
}

QStringList IniFile::sections() const
{
    return document().sections();
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A copy, so that when the write throws, the cached document still holds what was read from
    // the file.
    IniDocument doc = document();
    doc.writeString(section, key, value);
    writeDocument(m_path, doc);
    m_readStamp.reset();
}

void IniFile::removeKey(const QString &section, const QString &key)
{
    IniDocument doc = document();
    if (doc.removeKey(section, key)) {
        writeDocument(m_path, doc);
        m_readStamp.reset();
    }
}

std::optional<int> IniFile::parseInteger(const QString &text)
{
    QString digits = text.trimmed();
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.startsWith(u'-');
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    if (digits.isEmpty())
        return std::nullopt;
    // toLongLong alone would take a second sign, so --5 would read as 5.
    for (const QChar c : std::as_const(digits)) {
        const bool ok = base == 10 ? (c >= u'0' && c <= u'9')
                                   : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!ok)
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    // The sign goes on before the wrap, so -$1 gives -1, as $FFFFFFFF does; a hexadecimal
    // magnitude over 32 bits falls to the range check and gives nothing.
    const qlonglong value = negative ? -magnitude : magnitude;
    // Hexadecimal values wrap to 32 bits as the profile functions read them.
    if (base == 16 && magnitude <= 0xFFFFFFFFLL)
        return static_cast<int>(static_cast<quint32>(value));
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

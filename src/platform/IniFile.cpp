/*
 * Reads and edits INI text by loading the whole file into a list of parsed lines on each call.
 * Look-ups go through findSection and findKey, so only the first section of a given name is
 * searched for a key. The editing calls change, insert or remove a line in that list and then
 * write the list back in the encoding it was read with. The object holds only the path, so no
 * parsed state outlives a call.
 */
#include "IniFile.h"

#include "FileError.h"
#include "FileIO.h"
#include "TextCodec.h"

namespace {

// Limits what readString returns, not what writeString stores.
constexpr qsizetype kMaxValueLength = 2047;

// Only `text` is written back to the file; the other fields serve look-ups. An edit therefore has
// to change `text`, and whatever the parser does not recognise survives in it.
struct Line {
    QString text;
    QString section;   // set on section lines
    QString key;       // set on key lines
    QString value;
    bool isSection = false;
    bool isKey = false;
};

struct Document {
    QList<Line> lines;
    textcodec::Encoding encoding = textcodec::Encoding::Windows1252;
    bool existed = false;
};

// A section name is what stands between the brackets, trimmed: "[ Main ]" gives "Main". Without a
// closing bracket the rest of the line is the name.
Line parseLine(const QString &text)
{
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.isSection = true;
        line.section = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
        return line;
    }
    // Tested before the search for "=", so a commented-out "key=value" never counts as a key.
    if (trimmed.startsWith(u';'))
        return line;
    // The first "=" splits the line, so "a=b=c" has the key "a" and the value "b=c".
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    line.key = text.left(eq).trimmed();
    line.value = text.mid(eq + 1).trimmed();
    // A line such as "=x" has no key name and is carried along as plain text.
    line.isKey = !line.key.isEmpty();
    return line;
}

Document readDocument(const QString &path)
{
    Document doc;
    QByteArray bytes;
    try {
        bytes = fileio::readAll(path);
    } catch (const FileError &) {
        // A file that cannot be read gives a document without lines, so the reading calls fall
        // back to their defaults.
        return doc;
    }
    doc.existed = true;
    const auto decoded = textcodec::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    doc.encoding = decoded.encoding;
    QString text = QString::fromStdString(decoded.utf8);
    // The pairs must go first: replacing single "\r" before them would turn each "\r\n" into two
    // breaks and add an empty line after every line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList rows = text.split(u'\n');
    // A final line break leaves one empty row after the split. writeDocument ends every line with
    // a break, so keeping that row would add a blank line at each rewrite.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString &row : rows)
        doc.lines.append(parseLine(row));
    return doc;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first line of the first section named `section`, or -1.
qsizetype findSection(const Document &doc, const QString &section)
{
    for (qsizetype i = 0; i < doc.lines.size(); ++i)
        if (doc.lines[i].isSection && sameName(doc.lines[i].section, section))
            return i;
    return -1;
}

// The search ends at the next section line. The result points into `doc.lines`, so it is valid
// only while `doc` lives and its list is not changed; `index` is set only when the key is found.
const Line *findKey(const Document &doc, const QString &section, const QString &key, qsizetype *index = nullptr)
{
    const qsizetype start = findSection(doc, section);
    if (start < 0)
        return nullptr;
    for (qsizetype i = start + 1; i < doc.lines.size() && !doc.lines[i].isSection; ++i) {
        if (doc.lines[i].isKey && sameName(doc.lines[i].key, key)) {
            if (index)
                *index = i;
            return &doc.lines[i];
        }
    }
    return nullptr;
}

// Every line ends in "\r\n" here, whatever line breaks the file had when it was read.
void writeDocument(const QString &path, const Document &doc)
{
    QString text;
    for (const Line &line : doc.lines)
        text += line.text + QStringLiteral("\r\n");
    const std::string bytes = textcodec::encode(text.toStdString(), doc.encoding);
    fileio::writeAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Document doc = readDocument(m_path);
    const Line *line = findKey(doc, section, key);
    // A key with nothing after its "=" gives an empty string, not the default.
    return line ? line->value.left(kMaxValueLength) : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A missing key reads as an empty string, which parseInteger rejects, so it ends in the
    // default as malformed text does.
    return parseInteger(readString(section, key)).value_or(defaultValue);
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findKey(readDocument(m_path), section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Line &line : readDocument(m_path).lines) {
        if (!line.isSection)
            continue;
        // Names differing only in case count as one section, listed with the spelling that comes
        // first.
        const bool known = std::any_of(names.cbegin(), names.cend(),
                                       [&](const QString &n) { return sameName(n, line.section); });
        if (!known)
            names.append(line.section);
    }
    return names;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Document doc = readDocument(m_path);
    qsizetype keyIndex = -1;
    if (const Line *line = findKey(doc, section, key, &keyIndex)) {
        // Takes the key's spelling from the file, not from the caller. Blanks around the "=" are
        // dropped: "Name = old" becomes "Name=new".
        doc.lines[keyIndex].text = line->key + u'=' + value;
    } else {
        const qsizetype start = findSection(doc, section);
        if (start < 0) {
            // Sets a new section off with one blank line, unless the file is empty or already ends
            // in one.
            if (!doc.lines.isEmpty() && !doc.lines.last().text.trimmed().isEmpty())
                doc.lines.append(parseLine(QString()));
            doc.lines.append(parseLine(u'[' + section + u']'));
            doc.lines.append(parseLine(key + u'=' + value));
        } else {
            // After the section's last non-blank line, before any blank gap.
            qsizetype insertAt = start + 1;
            // With the section at 0, keys at 1 and 2, a blank line at 3 and the next section at 4,
            // `insertAt` ends at 3 and the new key goes above the blank line.
            for (qsizetype i = start + 1; i < doc.lines.size() && !doc.lines[i].isSection; ++i)
                if (!doc.lines[i].text.trimmed().isEmpty())
                    insertAt = i + 1;
            doc.lines.insert(insertAt, parseLine(key + u'=' + value));
        }
    }

    writeDocument(m_path, doc);
}

void IniFile::removeKey(const QString &section, const QString &key)
{
    Document doc = readDocument(m_path);
    qsizetype keyIndex = -1;
    if (!findKey(doc, section, key, &keyIndex))
        return;
    doc.lines.removeAt(keyIndex);
    writeDocument(m_path, doc);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

// Takes an optional sign, then an optional "$" or "0x", then digits alone: "-$10" gives -16.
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
    // Checked by hand because toLongLong accepts a sign of its own, which would let "--5" through.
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
    const qlonglong value = negative ? -magnitude : magnitude;
    // Hexadecimal values wrap to 32 bits as the profile functions read them.
    if (base == 16 && magnitude <= 0xFFFFFFFFLL)
        return static_cast<int>(static_cast<quint32>(value));
    // Decimal 2147483648 is rejected here, while "$80000000" has already wrapped to -2147483648
    // above.
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

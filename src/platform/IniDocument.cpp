/*
 * Holds a settings file as a list of lines, each parsed into a section heading, a key with its
 * value, or plain text. Lookups scan that list from the top, so the first match wins. Changes
 * replace, insert or remove single lines, and writing back joins the raw text of the lines, so
 * untouched ones keep their spacing and comments.
 */
#include "IniDocument.h"

#include <algorithm>

namespace {

constexpr qsizetype kMaxValueLength = 2047;

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// At most kMaxValueLength UTF-16 units, without halving a character that
// takes two.
QString cutValue(const QString &value)
{
    qsizetype length = std::min(value.size(), kMaxValueLength);
    if (length < value.size() && value[length - 1].isHighSurrogate())
        --length;
    return value.left(length);
}

} // namespace

// Sorts a line by its first non-blank character, then by its first equals sign, so a=b=c gives the
// key a and the value b=c. A line with nothing before the sign does not count as a key.
IniDocument::Line IniDocument::parseLine(const QString &text)
{
    Line line;
    line.text = text;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.isSection = true;
        // A heading without its closing bracket still counts: [Main gives Main.
        line.section = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
        return line;
    }
    if (trimmed.startsWith(u';'))
        return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    line.key = text.left(eq).trimmed();
    line.value = text.mid(eq + 1).trimmed();
    line.isKey = !line.key.isEmpty();
    return line;
}

IniDocument IniDocument::parse(std::string_view bytes)
{
    IniDocument doc;
    const auto decoded = textcodec::decode(bytes);
    doc.m_encoding = decoded.encoding;
    QString text = QString::fromStdString(decoded.utf8);
    // CR LF goes first, or each pair would turn into two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList rows = text.split(u'\n');
    // The split leaves an empty piece after a final line end; if kept, it would add a blank line
    // at each read and write.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString &row : rows)
        doc.m_lines.append(parseLine(row));
    return doc;
}

std::string IniDocument::serialise() const
{
    QString text;
    for (const Line &line : m_lines)
        text += line.text + QStringLiteral("\r\n");
    return textcodec::encode(text.toStdString(), m_encoding);
}

// Index of the first line of the first section named `section`, or -1.
qsizetype IniDocument::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].isSection && sameName(m_lines[i].section, section))
            return i;
    return -1;
}

// Stops at the next section heading, so a key in a second section of the same name is not found.
qsizetype IniDocument::findKey(const QString &section, const QString &key) const
{
    const qsizetype start = findSection(section);
    if (start < 0)
        return -1;
    for (qsizetype i = start + 1; i < m_lines.size() && !m_lines[i].isSection; ++i)
        if (m_lines[i].isKey && sameName(m_lines[i].key, key))
            return i;
    return -1;
}

QString IniDocument::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype index = findKey(section, key);
    return index < 0 ? defaultValue : cutValue(m_lines[index].value);
}

bool IniDocument::valueExists(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const Line &line : m_lines) {
        if (!line.isSection)
            continue;
        const bool known = std::any_of(names.cbegin(), names.cend(),
                                       [&](const QString &n) { return sameName(n, line.section); });
        if (!known)
            names.append(line.section);
    }
    return names;
}

void IniDocument::writeString(const QString &section, const QString &key, const QString &value)
{
    const qsizetype keyIndex = findKey(section, key);
    if (keyIndex >= 0) {
        // Built from the stored key, not the one passed in, so the first spelling stays; spaces
        // around the equals sign go.
        m_lines[keyIndex] = parseLine(m_lines[keyIndex].key + u'=' + value);
        return;
    }
    const qsizetype start = findSection(section);
    if (start < 0) {
        // A blank line parts the new section from the one above, unless the document is empty or
        // already ends in one.
        if (!m_lines.isEmpty() && !m_lines.last().text.trimmed().isEmpty())
            m_lines.append(parseLine(QString()));
        m_lines.append(parseLine(u'[' + section + u']'));
        m_lines.append(parseLine(key + u'=' + value));
        return;
    }
    // After the section's last non-blank line, before any blank gap.
    qsizetype insertAt = start + 1;
    // With the lines [A], x=1, a blank and [B], this ends at 2, so the new key lands between x=1
    // and the blank.
    for (qsizetype i = start + 1; i < m_lines.size() && !m_lines[i].isSection; ++i)
        if (!m_lines[i].text.trimmed().isEmpty())
            insertAt = i + 1;
    m_lines.insert(insertAt, parseLine(key + u'=' + value));
}

bool IniDocument::removeKey(const QString &section, const QString &key)
{
    const qsizetype keyIndex = findKey(section, key);
    if (keyIndex < 0)
        return false;
    m_lines.removeAt(keyIndex);
    return true;
}

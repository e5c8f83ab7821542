#include "FuzzCheck.h"

#include "platform/IniDocument.h"
#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr qsizetype kMaxValueLength = 2047;
// Enough names to reach every kind of line; more would only slow the runs.
constexpr qsizetype kNamesTried = 8;

const QString kWrittenKey = QStringLiteral("Fuzzed");

// A reading of `whole`: all of it, or its first 2047 characters, one less
// where the cut would halve a character.
bool isReadingOf(const QString &value, const QString &whole)
{
    if (value == whole)
        return true;
    if (!whole.startsWith(value))
        return false;
    return value.size() == kMaxValueLength
           || (value.size() == kMaxValueLength - 1 && whole[value.size()].isHighSurrogate());
}

struct KeyLine {
    QString key;
    QString value; // as written, blanks removed, uncut
};

// The lines of the text that look like key=value, whatever section they are
// in: what any reading must come from.
QList<KeyLine> keyLines(const QString &text)
{
    QList<KeyLine> lines;
    for (QStringView row : QStringView(text).tokenize(u'\n')) {
        for (QStringView line : row.tokenize(u'\r')) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0)
                lines.append({line.left(eq).trimmed().toString(), line.sliced(eq + 1).trimmed().toString()});
        }
    }
    return lines;
}

QStringList firstNames(QStringList names, const QString &extra)
{
    names = names.mid(0, kNamesTried);
    names.append(extra);
    names.removeDuplicates();
    return names;
}

// Every value each section holds for each name, read as `doc` reads it.
QStringList readings(const IniDocument &doc, const QStringList &sections, const QStringList &keys)
{
    QStringList values;
    for (const QString &section : sections)
        for (const QString &key : keys)
            values.append(doc.valueExists(section, key) ? doc.readString(section, key) : QStringLiteral("(none)"));
    return values;
}

void requireSameReadings(const IniDocument &a, const IniDocument &b, const QStringList &sections,
                         const QStringList &keys, const char *property)
{
    require(a.sections() == b.sections(), property);
    require(readings(a, sections, keys) == readings(b, sections, keys), property);
}

// Written back and read again, a document reads the same and writes the same bytes.
void requireRoundTrip(const IniDocument &doc, const QStringList &sections, const QStringList &keys)
{
    const std::string bytes = doc.serialise();
    const IniDocument again = IniDocument::parse(bytes);
    requireSameReadings(doc, again, sections, keys, "a written document reads back the same");
    // A doubled mark at the start reads as one, so that a section line
    // behind it still reads: the stray mark goes at the first write.
    const std::string_view mark = "\xEF\xBB\xBF";
    if (!std::string_view(bytes).substr(mark.size()).starts_with(mark))
        require(again.serialise() == bytes, "a written document writes back the same bytes");
}

} // namespace

// Any bytes read as settings: values come from their lines, cut at 2047
// characters; written back, they read the same; a key written reads back
// without changing what the other keys read, and removed, leaves them too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    IniDocument doc = IniDocument::parse(bytes);
    const QString text = QString::fromStdString(textcodec::decode(bytes).utf8);
    const QList<KeyLine> lines = keyLines(text);

    QStringList lineKeys;
    for (const KeyLine &line : lines)
        lineKeys.append(line.key);
    const QStringList fileSections = doc.sections();
    const QStringList sections = firstNames(fileSections, QStringLiteral("Tessaloquin"));
    const QStringList keys = firstNames(lineKeys, QStringLiteral("Langue"));

    for (const QString &section : sections) {
        for (const QString &key : keys) {
            const QString value = doc.readString(section, key, QStringLiteral("\x01"));
            if (!doc.valueExists(section, key)) {
                require(value == u'\x01', "a missing key reads as its default");
                continue;
            }
            require(value.size() <= kMaxValueLength, "values are cut at 2047 characters");
            require(value.isValidUtf16(), "a cut keeps characters whole");
            const bool fromALine = std::any_of(lines.cbegin(), lines.cend(), [&](const KeyLine &line) {
                return line.key.compare(key, Qt::CaseInsensitive) == 0 && isReadingOf(value, line.value);
            });
            require(fromALine, "a value is its line's, whole or cut at 2047 characters");
            IniFile::parseInteger(value);
        }
    }

    // The text's start, on one line, makes a value long enough to be cut.
    QString written = text.left(kMaxValueLength + 64);
    written.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString section = sections.first();
    const QStringList otherKeys = [&] {
        QStringList others = keys;
        others.removeIf([](const QString &key) { return key.compare(kWrittenKey, Qt::CaseInsensitive) == 0; });
        return others;
    }();
    const QStringList before = readings(doc, sections, otherKeys);

    doc.writeString(section, kWrittenKey, written);
    require(isReadingOf(doc.readString(section, kWrittenKey), written.trimmed()),
            "the written key reads back, cut at 2047 characters");
    require(readings(doc, sections, otherKeys) == before, "other keys keep their values");
    const QStringList after = doc.sections();
    for (const QString &name : fileSections)
        require(after.contains(name, Qt::CaseInsensitive), "every section stays");
    require(after.contains(section, Qt::CaseInsensitive), "the written section is there");
    requireRoundTrip(doc, sections, firstNames(keys, kWrittenKey));

    require(doc.removeKey(section, kWrittenKey), "a written key can be removed");
    require(readings(doc, sections, otherKeys) == before, "removing a key leaves the others");
    return 0;
}

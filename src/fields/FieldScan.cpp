/*
 * Finds the fields of a text and sorts out which occurrences belong to the same one. The grammar
 * lies in render::forEachFieldPiece; scan turns its pieces into a list of distinct fields, in
 * order of first appearance, and a list of occurrences that point into it by index. The asked and
 * notAskedCount methods then divide the fields that are not built in at the limit kMaxAskedFields.
 */
#include "FieldScan.h"

#include <QHash>

#include <string_view>

namespace fields {
namespace {

std::u16string_view utf16(QStringView text)
{
    // A view of the same characters, not a copy: it is valid only as long as the text behind it.
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QStringView slice(QStringView text, std::size_t begin, std::size_t end)
{
    return text.sliced(qsizetype(begin), qsizetype(end - begin));
}

} // namespace

FieldScan scan(QStringView text)
{
    FieldScan result;
    // Texts repeat their fields as written: the names as written are looked
    // up first, so that only a new spelling is case-folded.
    QHash<QStringView, int> byWriting;
    // Spellings that differ in case meet here: after "Name", a first "name" misses in byWriting
    // but finds index 0 by its key, and the field keeps the name "Name".
    QHash<QString, int> byKey;
    const std::u16string_view units = utf16(text);
    render::forEachFieldPiece(units, [&](const render::FieldPiece &piece) {
        // Stays at -1 for a piece that is not a field.
        Occurrence occurrence{piece, -1};
        if (piece.kind == render::FieldPiece::Kind::Field) {
            const QStringView written = slice(text, piece.nameBegin, piece.nameEnd);
            auto known = byWriting.constFind(written);
            if (known == byWriting.constEnd()) {
                const QString name = written.toString();
                const QString key = name.toCaseFolded();
                int index = byKey.value(key, -1);
                if (index < 0) {
                    index = int(result.fields.size());
                    byKey.insert(key, index);
                    result.fields.append(Field{name, key, std::nullopt, builtInNamed(key)});
                }
                known = byWriting.insert(written, index);
            }
            occurrence.field = *known;
            Field &field = result.fields[occurrence.field];
            // The first default in the text wins, even when it comes with a later occurrence. An
            // empty default counts as given, so it is not replaced either.
            if (piece.hasDefault && !field.defaultValue)
                field.defaultValue = slice(text, piece.defaultBegin, piece.defaultEnd).toString();
        }
        result.occurrences.append(occurrence);
    });
    return result;
}

QList<Span> fieldSpans(QStringView line)
{
    QList<Span> spans;
    render::forEachFieldPiece(utf16(line), [&](const render::FieldPiece &piece) {
        if (piece.kind == render::FieldPiece::Kind::Field)
            spans.append({qsizetype(piece.begin), qsizetype(piece.end - piece.begin)});
    });
    return spans;
}

QList<int> FieldScan::asked() const
{
    QList<int> indexes;
    // Built-ins are skipped without using up the limit. The results are indexes into fields, not
    // positions among the asked ones.
    for (int k = 0; k < fields.size() && indexes.size() < kMaxAskedFields; ++k)
        if (fields[k].builtIn == BuiltIn::None)
            indexes.append(k);
    return indexes;
}

int FieldScan::notAskedCount() const
{
    int askable = 0;
    for (const Field &field : fields)
        if (field.builtIn == BuiltIn::None)
            ++askable;
    // With two more askable fields than the limit this gives 2; below the limit the difference is
    // negative and becomes 0.
    return std::max(0, askable - kMaxAskedFields);
}

} // namespace fields

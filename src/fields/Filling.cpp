/*
 * Rebuilds a text in one pass from left to right: each occurrence adds the plain stretch before
 * it, then its replacement, and the tail follows the last one. The occurrences must be in text
 * order and come from this very text, since their positions cut it directly.
 */
#include "Filling.h"

namespace fields {

QString fill(QStringView text, const FieldScan &found, const Answers &answers, const BuiltInValues &builtIns)
{
    QString filled;
    filled.reserve(text.size());
    qsizetype copied = 0;
    for (const Occurrence &occurrence : found.occurrences) {
        const render::FieldPiece &piece = occurrence.piece;
        const auto begin = qsizetype(piece.begin);
        const auto end = qsizetype(piece.end);
        // `end` is exclusive: a first piece from 6 to 14 adds characters 0 to 5, and copying
        // resumes at 14.
        filled += text.sliced(copied, begin - copied);
        copied = end;
        if (occurrence.field < 0) {
            filled += u"{{";
            continue;
        }
        const Field &field = found.fields[occurrence.field];
        if (field.builtIn != BuiltIn::None) {
            filled += builtIns.valueOf(field.builtIn);
            continue;
        }
        // An empty answer is still an answer: the field is replaced by nothing, not by its
        // default.
        const auto answer = answers.constFind(field.key);
        if (answer != answers.constEnd())
            filled += *answer;
        else if (piece.hasDefault)
            filled += text.sliced(qsizetype(piece.defaultBegin), qsizetype(piece.defaultEnd - piece.defaultBegin));
        else
            filled += text.sliced(begin, end - begin);
    }
    filled += text.sliced(copied);
    return filled;
}

QString fill(QStringView text, const Answers &answers, const BuiltInValues &builtIns)
{
    return fill(text, scan(text), answers, builtIns);
}

} // namespace fields

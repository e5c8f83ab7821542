/*
 * Finds where a query first matches a text and cuts out the part of the line to show around it.
 * firstHit searches the folded text and maps the match back to the original; contextLine takes
 * that hit and works out where it lies in the shortened line.
 */
#include "ResultContext.h"

#include "TextFolding.h"

#include <algorithm>

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

TextHit firstHit(const QString &text, const FindQuery &query)
{
    std::vector<textfold::SourceSpan> sources;
    const std::string folded = textfold::fold(text, sources);
    size_t best = std::string::npos;
    size_t bestLength = 0;
    for (const std::string &term : query.terms) {
        const size_t at = folded.find(term);
        // Of terms that start at the same place the longest wins: "canned" over "can". A term not
        // found gives npos, which is below no place.
        if (at < best || (at == best && term.size() > bestLength)) {
            best = at;
            bestLength = term.size();
        }
    }
    if (best == std::string::npos)
        return {};
    // sources is indexed by byte of the folded text, so the match's first and last bytes give its
    // ends in the original.
    const qsizetype start = sources[best].start;
    return {start, sources[best + bestLength - 1].end - start};
}

ContextLine contextLine(const QString &text, const TextHit &hit, qsizetype width)
{
    qsizetype start = hit.start;
    qsizetype end = hit.start + hit.length;
    if (!hit.found()) {
        start = 0;
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        end = start;
    }
    qsizetype lineStart = start;
    while (lineStart > 0 && !isLineEnd(text.at(lineStart - 1)))
        --lineStart;
    qsizetype lineEnd = end;
    while (lineEnd < text.size() && !isLineEnd(text.at(lineEnd)))
        ++lineEnd;

    // With width 90, a hit from 100 to 105 in a line from 0 to 400 shows 70 to 160. A hit that
    // reaches past the width is still shown to its end.
    qsizetype from = std::max(lineStart, start - width / 3);
    qsizetype to = std::min(lineEnd, std::max(from + width, end));
    // A character outside the first plane is never cut in two.
    if (from > lineStart && text.at(from).isLowSurrogate())
        --from;
    if (to < lineEnd && text.at(to).isLowSurrogate())
        ++to;
    QString shown = text.mid(from, to - from);
    // One character replaces one, so the mark's offsets hold.
    for (QChar &c : shown)
        if (isLineEnd(c) || c == u'\t')
            c = u' ';
    const QString before = from > lineStart ? kEllipsis : QString();
    ContextLine line{before + shown + (to < lineEnd ? kEllipsis : QString()), 0, 0};
    if (hit.found()) {
        // In that example the ellipsis adds one: 1 + 100 - 70 = 31.
        line.markStart = before.size() + hit.start - from;
        line.markLength = hit.length;
    }
    return line;
}

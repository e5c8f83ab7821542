/*
 * Keeps the titles and texts of up to 64 files in one arena, beside a table that tells for each
 * letter-pair bucket which positions hold it. Putting, replacing or removing a file has to keep
 * its spans, its bits in that table and its bit in m_used in agreement. mayHold() then intersects
 * rows of the table to rule positions out without reading any text.
 */
#include "TextBlock.h"

#include <bit>

void TextBlock::put(int position, DocumentName name, const FileStamp &stamp, const FoldedText &folded)
{
    Document &document = m_documents[size_t(position)];
    document.name = std::move(name);
    document.stamp = stamp;
    m_spans[size_t(position)] = {m_bytes.add(folded.heading), m_bytes.add(folded.text)};
    m_used |= quint64(1) << position;
    markPairs(position, folded.buckets);
}

void TextBlock::replaceText(int position, const FoldedText &folded, const FileStamp &stamp)
{
    // The bits stand for title and text together, so all of them go, and `folded.buckets` has to
    // count the kept title's pairs too.
    clearPairs(position);
    TextArena::Span &text = m_spans[size_t(position)].text;
    m_bytes.release(text);
    text = m_bytes.add(folded.text);
    m_documents[size_t(position)].stamp = stamp;
    markPairs(position, folded.buckets);
    compactIfWasteful();
}

void TextBlock::remove(int position)
{
    clearPairs(position);
    Spans &spans = m_spans[size_t(position)];
    m_bytes.release(spans.heading);
    m_bytes.release(spans.text);
    spans = Spans();
    m_documents[size_t(position)] = Document();
    m_used &= ~(quint64(1) << position);
    compactIfWasteful();
}

quint64 TextBlock::mayHold(const std::vector<quint16> &buckets, quint64 among) const
{
    for (const quint16 bucket : buckets) {
        among &= m_pairs[bucket];
        if (!among)
            break;
    }
    return among;
}

void TextBlock::markPairs(int position, const letterpairs::BucketSet &buckets)
{
    const quint64 bit = quint64(1) << position;
    // Bit 5 of word 2 stands for bucket 133: 2 * 64 + 5.
    for (size_t word = 0; word < buckets.size(); ++word)
        for (quint64 rest = buckets[word]; rest; rest &= rest - 1)
            m_pairs[word * 64 + size_t(std::countr_zero(rest))] |= bit;
}

void TextBlock::clearPairs(int position)
{
    const quint64 bit = quint64(1) << position;
    for (quint64 &holders : m_pairs)
        holders &= ~bit;
}

void TextBlock::compactIfWasteful()
{
    // The copy below goes by m_used and the spans, so callers bring both up to date first. Views
    // taken from heading() or text() earlier do not outlive it.
    if (!m_bytes.isMostlyReleased())
        return;
    TextArena bytes;
    size_t size = 0;
    for (int position = 0; position < kCapacity; ++position)
        if (m_used & (quint64(1) << position))
            size += heading(position).size() + text(position).size();
    bytes.reserve(size);
    for (int position = 0; position < kCapacity; ++position) {
        if (!(m_used & (quint64(1) << position)))
            continue;
        Spans &spans = m_spans[size_t(position)];
        spans.heading = bytes.add(m_bytes.text(spans.heading));
        spans.text = bytes.add(m_bytes.text(spans.text));
    }
    m_bytes = std::move(bytes);
}

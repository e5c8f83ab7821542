#include "TextBlock.h"

void TextBlock::put(int position, DocumentName name, const FileStamp &stamp, std::string_view heading,
                    std::string_view folded)
{
    Document &document = m_documents[size_t(position)];
    document.name = std::move(name);
    document.stamp = stamp;
    document.heading = m_bytes.add(heading);
    document.text = m_bytes.add(folded);
    m_used |= quint64(1) << position;
    markPairs(position, true);
}

void TextBlock::replaceText(int position, std::string_view folded, const FileStamp &stamp)
{
    markPairs(position, false);
    Document &document = m_documents[size_t(position)];
    m_bytes.release(document.text);
    document.text = m_bytes.add(folded);
    document.stamp = stamp;
    markPairs(position, true);
    compactIfWasteful();
}

void TextBlock::remove(int position)
{
    markPairs(position, false);
    Document &document = m_documents[size_t(position)];
    m_bytes.release(document.heading);
    m_bytes.release(document.text);
    document = Document();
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

void TextBlock::markPairs(int position, bool set)
{
    const quint64 bit = quint64(1) << position;
    if (!set) {
        for (quint64 &holders : m_pairs)
            holders &= ~bit;
        return;
    }
    const auto mark = [this, bit](quint16 bucket) { m_pairs[bucket] |= bit; };
    letterpairs::forEachBucket(heading(position), mark);
    letterpairs::forEachBucket(text(position), mark);
}

void TextBlock::compactIfWasteful()
{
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
        Document &document = m_documents[size_t(position)];
        document.heading = bytes.add(m_bytes.text(document.heading));
        document.text = bytes.add(m_bytes.text(document.text));
    }
    m_bytes = std::move(bytes);
}

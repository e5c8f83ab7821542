#pragma once

#include "IndexUpdate.h"
#include "LetterPairs.h"
#include "TextArena.h"

#include <array>
#include <string_view>
#include <vector>

// Up to 64 files of the index: their names, folded titles and texts, and for
// each letter-pair bucket (see LetterPairs.h) which of them hold it. A search
// rules out most of a block with a few bit operations and reads only the
// texts left. An index shares its blocks with the index it was made from and
// changes only blocks of its own.
class TextBlock
{
public:
    static constexpr int kCapacity = 64;

    struct Document {
        DocumentName name;
        FileStamp stamp;
    };

    // One bit per position in use.
    quint64 used() const { return m_used; }
    const Document &document(int position) const { return m_documents[size_t(position)]; }
    std::string_view heading(int position) const { return m_bytes.text(m_spans[size_t(position)].heading); }
    std::string_view text(int position) const { return m_bytes.text(m_spans[size_t(position)].text); }

    // Puts a file at a free position.
    void put(int position, DocumentName name, const FileStamp &stamp, const FoldedText &folded);
    // A new text for the file at `position`, whose heading stays.
    void replaceText(int position, const FoldedText &folded, const FileStamp &stamp);
    void restamp(int position, const FileStamp &stamp) { m_documents[size_t(position)].stamp = stamp; }
    void remove(int position);

    // The positions of `among` whose title or text has every bucket in
    // `buckets`: the only ones that may hold a term with those buckets.
    quint64 mayHold(const std::vector<quint16> &buckets, quint64 among) const;

    // Makes room for `bytes` more bytes of titles and texts.
    void reserve(size_t bytes) { m_bytes.reserve(bytes); }
    // Gives back the room kept for texts to come.
    void trim() { m_bytes.trim(); }

private:
    void markPairs(int position, const letterpairs::BucketSet &buckets);
    void clearPairs(int position);
    void compactIfWasteful();

    // Where the title and the text of a position lie in m_bytes: apart from
    // the names, so that a search reads four positions' spans a cache line.
    struct Spans {
        TextArena::Span heading;
        TextArena::Span text;
    };

    std::array<Document, kCapacity> m_documents;
    std::array<Spans, kCapacity> m_spans;
    quint64 m_used = 0;
    TextArena m_bytes;  // titles and texts
    std::array<quint64, letterpairs::kBuckets> m_pairs{};  // by bucket: one bit per position
};

#pragma once

#include "FindQuery.h"
#include "IndexUpdate.h"
#include "StoreReading.h"
#include "TextArena.h"

#include <vector>

// A file that a search found.
struct FoundDocument {
    DocumentName name;
    // Every term is in the title (with the subcategory's name), not only in
    // the text.
    bool titleMatch = false;
};

struct SearchResults {
    // Title matches first, then text matches, each in list order.
    std::vector<FoundDocument> shown;
    qsizetype notShown = 0;
};

// The folded titles and texts of the store's canned-speech files, and the
// search over them. Plain data: the reading of files happens elsewhere.
class TextIndex
{
public:
    // Replaces what the index holds in the update's scope by what it found.
    void apply(IndexUpdate update);
    // The file `name` now holds a text that folds to `folded`. False when the
    // index holds no such file.
    bool replaceText(const DocumentName &name, std::string_view folded, const FileStamp &stamp);

    storereading::KnownStamps stamps(const IndexScope &scope) const;
    SearchResults search(const FindQuery &query, qsizetype limit) const;

    qsizetype documentCount() const { return qsizetype(m_order.size()); }
    // Files of the store left out because they could not be read.
    qsizetype unreadableCount() const { return qsizetype(m_unreadable.size()); }

private:
    struct Document {
        DocumentName name;
        FileStamp stamp;
        TextArena::Span text;
        TextArena::Span heading;
    };

    // The range of m_order that `scope` covers.
    std::pair<size_t, size_t> rangeOf(const IndexScope &scope) const;
    qint32 addDocument(IndexedFile &&file);
    void removeDocument(qint32 slot);
    void setText(Document &document, qint32 slot, std::string_view folded);
    void compactIfWasteful();
    void rank();

    std::vector<Document> m_documents;  // by slot; a free slot has an empty forum
    std::vector<qint32> m_freeSlots;
    std::vector<qint32> m_order;  // slots in list order
    std::vector<qint32> m_rank;   // by slot: its place in m_order
    std::vector<DocumentName> m_unreadable;
    TextArena m_texts;
    TextArena m_headings;
};

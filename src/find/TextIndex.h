#pragma once

#include "FindQuery.h"
#include "IndexUpdate.h"
#include "StoreReading.h"
#include "TextBlock.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A file that a search found.
class QThreadPool;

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

// A search's results, and every file it found: a query that only adds to
// this one (see narrows()) is looked for among these alone.
struct SearchOutcome {
    SearchResults results;
    std::vector<std::string> terms;  // of the query searched
    // By block of the index searched, one bit per position: every file found,
    // and those found by their titles.
    std::vector<quint64> found;
    std::vector<quint64> titled;
    // By slot, for the files found: no place of the query's last term in the
    // text comes before this one, so that the search for a term holding it
    // (the next letter typed) starts there. Shared with the outcomes of
    // queries of the same last term; a place further than 65,535 bytes is
    // kept as 65,535.
    std::shared_ptr<const std::vector<quint16>> lastTermFrom;
};

// The folded titles and texts of the store's canned-speech files, and the
// search over them. Plain data: the reading of files happens elsewhere. An
// index never changes once made, so that searches in other threads may read
// it while a changed copy is made; a copy shares what it did not change.
class TextIndex
{
public:
    // A copy of this index where the update's scope holds what it found.
    TextIndex updated(IndexUpdate update) const;
    // A copy where the file `name` holds a text that folds to `folded`; none
    // when the index holds no such file.
    std::optional<TextIndex> withText(const DocumentName &name, std::string_view folded,
                                      const FileStamp &stamp) const;

    storereading::KnownStamps stamps(const IndexScope &scope) const;

    SearchResults search(const FindQuery &query, qsizetype limit) const;
    // The same, looking only at what `narrowed` found, when given: it must
    // come from this index, for a query that `query` narrows. None when
    // `stop` was set before the end. With `pool`, the blocks are searched in
    // its threads.
    std::optional<SearchOutcome> search(const FindQuery &query, qsizetype limit, const SearchOutcome *narrowed,
                                        const std::atomic<bool> &stop, QThreadPool *pool = nullptr) const;

    qsizetype documentCount() const { return qsizetype(m_order.size()); }
    bool contains(const DocumentName &name) const;
    // Of what `outcome` (a search of this index) found, in the find order
    // (title matches first, then the others), those within `scope` that
    // `keep` accepts; at most `limit`. It stops as soon as it has them.
    std::vector<FoundDocument> foundWhere(const SearchOutcome &outcome, const IndexScope &scope,
                                          const std::function<bool(const DocumentName &)> &keep,
                                          qsizetype limit) const;
    // Whether `outcome` found `name`: as a title match or not; none when
    // it did not.
    std::optional<bool> foundAs(const SearchOutcome &outcome, const DocumentName &name) const;
    // Files of the store left out because they could not be read.
    qsizetype unreadableCount() const { return qsizetype(m_unreadable.size()); }

private:
    const TextBlock::Document &documentAt(qint32 slot) const;
    // The range of m_order that `scope` covers.
    std::pair<size_t, size_t> rangeOf(const IndexScope &scope) const;
    // The block holding `slot`, made this index's own to change.
    TextBlock &ownBlock(qint32 slot);
    // A block with `room` bytes for titles and texts, its positions free.
    void addBlock(size_t room);
    // At a free position.
    qint32 addDocument(IndexedFile &&file);
    void removeDocument(qint32 slot);

    // A slot is a block's number times its capacity plus a position in it.
    std::vector<std::shared_ptr<const TextBlock>> m_blocks;
    std::vector<qint32> m_freeSlots;
    std::vector<qint32> m_order;  // slots in list order
    std::vector<DocumentName> m_unreadable;
    // While a copy is being changed: by block, the block when it is the
    // copy's own, else null. Empty otherwise.
    std::vector<TextBlock *> m_ownBlocks;
};

// True when every text that holds all the terms of `narrower` holds all
// those of `wider`: each term of `wider` lies within a term of `narrower`.
bool narrows(const FindQuery &narrower, const FindQuery &wider);

/*
 * Holds the folded files in blocks of 64 slots and answers searches over them. A slot number gives
 * block and position, and m_order lists the slots in use in list order, which the lookups by name
 * or scope rely on. A change is made on a copy of the index that shares its blocks and replaces a
 * block by its own copy before the first write to it. A search narrows one word of bits per block,
 * first by letter pairs and then by reading texts, and walks m_order at the end to list what it
 * found.
 */
#include "TextIndex.h"

#include "ListOrder.h"
#include "TermSearch.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

// Below this, a search is quicker in one thread than spread over many.
constexpr size_t kBlocksSearchedAlone = 16;

// The bytes that the files from `from` on would take in a new block: the
// room it is given, so that it is filled without growing.
size_t roomForBlock(std::vector<IndexedFile>::const_iterator from, std::vector<IndexedFile>::const_iterator end)
{
    // Counts files with a text until 64 are reached. Some of them may replace texts in other
    // blocks instead, so the room can be too large; updated() trims it at the end.
    size_t room = 0;
    for (int count = 0; from != end && count < TextBlock::kCapacity; ++from)
        if (from->folded) {
            room += from->folded->heading.size() + from->folded->text.size();
            ++count;
        }
    return room;
}

// Where a document stands against a scope: below zero before it, zero inside.
int compareToScope(const DocumentName &name, const IndexScope &scope)
{
    if (scope.kind == IndexScope::Kind::Store)
        return 0;
    // Forum first, then title: the scope's documents form one unbroken run only if m_order is
    // sorted the same way, and rangeOf() searches by halves on that ground.
    if (const int c = findorder::compareByListOrder(name.forum(), scope.forum))
        return c;
    return scope.kind == IndexScope::Kind::Forum ? 0 : findorder::compareByListOrder(name.title(), scope.title);
}

bool hasBit(const std::vector<quint64> &bits, qint32 slot)
{
    // Slot 130 is bit 2 of word 2.
    return (bits[size_t(slot) / TextBlock::kCapacity] >> (slot % TextBlock::kCapacity)) & 1;
}

} // namespace

TextIndex TextIndex::updated(IndexUpdate update) const
{
    TextIndex next = *this;
    // No block belongs to the copy yet, so the first change to each one goes through a fresh copy
    // in ownBlock().
    next.m_ownBlocks.assign(next.m_blocks.size(), nullptr);

    // Both sides are in list order: one walk pairs each file held with the
    // file found under the same name.
    const auto [begin, end] = next.rangeOf(update.scope);
    // The slots that will stand in place of the range, in list order. m_order itself stays as it
    // is during the walk, because `held` and `end` count places in it.
    std::vector<qint32> merged;
    merged.reserve(update.files.size());
    size_t held = begin;
    auto found = update.files.begin();
    while (held < end || found != update.files.end()) {
        // A side that has run out counts as lying after the other, so what is left of the index is
        // removed and what is left of the reading is added.
        const int c = held == end ? 1
                      : found == update.files.end()
                          ? -1
                          : compareListed(next.documentAt(next.m_order[held]).name, found->name);
        if (c < 0) {
            // This also drops the old text of a file that could no longer be read: the reading
            // lists it as unreadable, not among its files. The freed slot may be taken again later
            // in this walk.
            next.removeDocument(next.m_order[held++]);
        } else if (c > 0) {
            // A file the reading was told of is one the index holds: readings
            // take turns and only they add or remove files.
            if (found->folded) {
                if (next.m_freeSlots.empty())
                    next.addBlock(roomForBlock(found, update.files.end()));
                merged.push_back(next.addDocument(std::move(*found)));
            }
            ++found;
        } else {
            // The file keeps its slot whether it gets a new text, a new stamp or neither, so only
            // its place in `merged` is written anew.
            const qint32 slot = next.m_order[held++];
            const int position = slot % TextBlock::kCapacity;
            // A block nobody changed stays shared with this index.
            if (found->folded)
                next.ownBlock(slot).replaceText(position, *found->folded, found->stamp);
            else if (!(next.documentAt(slot).stamp == found->stamp))
                next.ownBlock(slot).restamp(position, found->stamp);
            merged.push_back(slot);
            ++found;
        }
    }
    // With no file held in the scope, `begin` equals `end` and is the place where the new slots
    // belong.
    next.m_order.erase(next.m_order.begin() + qsizetype(begin), next.m_order.begin() + qsizetype(end));
    next.m_order.insert(next.m_order.begin() + qsizetype(begin), merged.begin(), merged.end());

    // The reading has judged every file in its scope anew, so earlier verdicts there no longer
    // count; those outside it stay.
    std::erase_if(next.m_unreadable, [&](const DocumentName &name) { return update.scope.covers(name); });
    next.m_unreadable.insert(next.m_unreadable.end(), update.unreadable.begin(), update.unreadable.end());

    // Only the blocks copied or made here may be trimmed, the others being shared. The list is
    // emptied because the new index may be copied in turn, and its blocks are then shared as well.
    for (TextBlock *block : std::exchange(next.m_ownBlocks, {}))
        if (block)
            block->trim();
    return next;
}

std::optional<TextIndex> TextIndex::withText(const DocumentName &name, std::string_view folded,
                                             const FileStamp &stamp) const
{
    // Looks by halves for the first document not before `name`; it may be a later one, or none,
    // hence the check that follows. A file the index does not hold is not added here.
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), name, [this](qint32 slot, const DocumentName &n) {
        return compareListed(documentAt(slot).name, n) < 0;
    });
    if (at == m_order.end() || compareListed(documentAt(*at).name, name) != 0)
        return std::nullopt;
    TextIndex next = *this;
    next.m_ownBlocks.assign(next.m_blocks.size(), nullptr);
    // One block is copied and the rest stay shared, so the cost does not grow with the index.
    TextBlock &block = next.ownBlock(*at);
    block.replaceText(*at % TextBlock::kCapacity, FoldedText::of(name, std::string(folded)), stamp);
    block.trim();
    next.m_ownBlocks.clear();
    return next;
}

storereading::KnownStamps TextIndex::stamps(const IndexScope &scope) const
{
    // storereading::read() takes these and gives back a file with the same stamp without its text,
    // which updated() then keeps from the index.
    storereading::KnownStamps known;
    const auto [begin, end] = rangeOf(scope);
    known.reserve(qsizetype(end - begin));
    for (size_t i = begin; i < end; ++i) {
        const TextBlock::Document &document = documentAt(m_order[i]);
        known.insert(document.name.relativePath(), document.stamp);
    }
    return known;
}

bool TextIndex::contains(const DocumentName &name) const
{
    const auto [begin, end] = rangeOf(IndexScope::canned(name.forum(), name.title()));
    // The range holds whatever compares equal in forum and title by list order, which need not be
    // the same name, so the names themselves are compared.
    return std::any_of(m_order.begin() + qsizetype(begin), m_order.begin() + qsizetype(end),
                       [&](qint32 slot) { return documentAt(slot).name == name; });
}

std::vector<FoundDocument> TextIndex::foundWhere(const SearchOutcome &outcome, const IndexScope &scope,
                                                 const std::function<bool(const DocumentName &)> &keep,
                                                 qsizetype limit) const
{
    std::vector<FoundDocument> kept;
    const auto [begin, end] = rangeOf(scope);
    // Title matches come first, then those found by their text, each in list order. The bits are
    // looked up by slot, so `outcome` must come from a search of this index with a query that was
    // not empty.
    for (const bool titleMatch : {true, false}) {
        // The limit counts what `keep` let through, and `keep` is not asked again once it is
        // reached. Zero or less gives nothing.
        for (size_t at = begin; at < end && qsizetype(kept.size()) < limit; ++at) {
            const qint32 slot = m_order[at];
            if (!hasBit(outcome.found, slot) || hasBit(outcome.titled, slot) != titleMatch)
                continue;
            const DocumentName &name = documentAt(slot).name;
            if (keep(name))
                kept.push_back({name, titleMatch});
        }
    }
    return kept;
}

std::optional<bool> TextIndex::foundAs(const SearchOutcome &outcome, const DocumentName &name) const
{
    const auto [begin, end] = rangeOf(IndexScope::canned(name.forum(), name.title()));
    for (size_t at = begin; at < end; ++at) {
        const qint32 slot = m_order[at];
        // True stands for a match by title alone, false for one that needed the text, and none for
        // a file not found. Callers must tell false from none.
        if (documentAt(slot).name == name)
            return hasBit(outcome.found, slot) ? std::optional(hasBit(outcome.titled, slot)) : std::nullopt;
    }
    return std::nullopt;
}

SearchResults TextIndex::search(const FindQuery &query, qsizetype limit) const
{
    const std::atomic<bool> never{false};
    // The flag is never set, so the search runs to its end and there is a result to take.
    return search(query, limit, nullptr, never)->results;
}

std::optional<SearchOutcome> TextIndex::search(const FindQuery &query, qsizetype limit,
                                               const SearchOutcome *narrowed, const std::atomic<bool> &stop,
                                               QThreadPool *pool) const
{
    SearchOutcome outcome;
    outcome.terms = query.terms;
    if (query.isEmpty())
        return outcome;
    // A term the narrowed search had is in every file it found. Of the
    // others, longer ones first: they are the rarer ones, and each term is
    // looked for only in the files that held the ones before.
    std::vector<std::string_view> terms;
    std::vector<quint16> buckets;
    for (const std::string &term : query.terms) {
        if (narrowed && std::find(narrowed->terms.begin(), narrowed->terms.end(), term) != narrowed->terms.end())
            continue;
        // The views point into `query.terms`, which must stay unchanged until the search returns.
        terms.push_back(term);
        const std::vector<quint16> ofTerm = letterpairs::bucketsOf(term);
        buckets.insert(buckets.end(), ofTerm.begin(), ofTerm.end());
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });

    // The last term typed is the one that grows as the user types.
    const std::string &lastTerm = query.terms.back();
    // False when the narrowed search had this very term already.
    const bool lastTermSearched = std::find(terms.begin(), terms.end(), lastTerm) != terms.end();
    // Where the narrowed query's last term lies within this one: a place of
    // this one holds a place of that one so far after its start.
    const std::string *narrowedLast = narrowed && !narrowed->terms.empty() ? &narrowed->terms.back() : nullptr;
    const size_t slotCount = m_blocks.size() * TextBlock::kCapacity;
    // The earlier places are used only if they were noted for as many slots as there are now. For
    // "on" grown into "bonj", `within` is 1.
    const size_t within = narrowedLast && narrowed->lastTermFrom && narrowed->lastTermFrom->size() == slotCount
                              ? lastTerm.find(*narrowedLast)
                              : std::string::npos;
    const std::vector<quint16> *narrowedFrom = within != std::string::npos ? narrowed->lastTermFrom.get() : nullptr;
    std::shared_ptr<std::vector<quint16>> lastTermFrom;
    // One place per slot, before which the last term does not start in the text. Zero, the initial
    // value, says nothing is known. If the last term is unchanged, the earlier places are shared
    // as they are.
    if (lastTermSearched)
        lastTermFrom = std::make_shared<std::vector<quint16>>(slotCount, 0);
    else if (narrowedLast && *narrowedLast == lastTerm)
        outcome.lastTermFrom = narrowed->lastTermFrom;
    std::sort(buckets.begin(), buckets.end());
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());

    outcome.found.assign(m_blocks.size(), 0);
    outcome.titled.assign(m_blocks.size(), 0);
    // Each block is searched on its own, and writes only its own bits.
    const auto searchBlock = [&](size_t b) {
        // A skipped block keeps zero bits, as if nothing were found in it, which is why a stopped
        // search gives no outcome at all.
        if (stop.load(std::memory_order_relaxed))
            return;
        const TextBlock &block = *m_blocks[b];
        quint64 alive = block.used();
        // A title that lacked a term of the narrowed query lacks the longer
        // term holding it.
        quint64 title = alive;
        if (narrowed) {
            // Files the narrowed search missed are not looked at again, so its query must be one
            // that narrows() accepts for this one.
            alive &= b < narrowed->found.size() ? narrowed->found[b] : 0;
            title &= b < narrowed->titled.size() ? narrowed->titled[b] : 0;
        }
        // The buckets can only rule a file out: its pairs may come from different words, or partly
        // from the title, so the terms are still looked for below.
        alive = block.mayHold(buckets, alive);
        title &= alive;
        // After each term, `alive` has the files that hold all terms so far in title or text, and
        // `title` those that hold them all in the title.
        for (const std::string_view term : terms) {
            // `terms` contains the last term only when lastTermFrom was made above, so the pointer
            // can be followed.
            quint16 *const from = term == lastTerm ? lastTermFrom->data() + b * TextBlock::kCapacity : nullptr;
            const quint16 *const before =
                from && narrowedFrom ? narrowedFrom->data() + b * TextBlock::kCapacity : nullptr;
            for (quint64 rest = alive; rest; rest &= rest - 1) {
                const int position = std::countr_zero(rest);
                const quint64 bit = quint64(1) << position;
                const std::string_view text = block.text(position);
                // If "on" first lay at 40, "bonj" cannot start before 39, so the reading starts
                // there. The inner minimum keeps the difference from going below zero.
                const size_t start =
                    before ? std::min(text.size(), before[position] - std::min<size_t>(before[position], within)) : 0;
                const auto keepFrom = [&](size_t place) {
                    // A place past 65535 is noted as 65535, which is too early but never too late,
                    // so the next search still misses nothing.
                    if (from)
                        from[position] = quint16(std::min<size_t>(place, 0xFFFF));
                };
                // The title is read first only when it may still match.
                const bool titleRead = title & bit;
                if (titleRead) {
                    if (termsearch::holds(block.heading(position), term)) {
                        // The text was not read for this term, so the only bound known for it is
                        // the one the search would have started from.
                        keepFrom(start);
                        continue;
                    }
                    title &= ~bit;
                }
                const size_t at = termsearch::find(text.substr(start), term);
                keepFrom(at == std::string_view::npos ? text.size() : start + at);
                // A title that failed an earlier term has not been read for this one, and may
                // still hold it; it is read only now that the text has failed.
                if (at == std::string_view::npos && (titleRead || !termsearch::holds(block.heading(position), term)))
                    alive &= ~bit;
            }
        }
        outcome.found[b] = alive;
        outcome.titled[b] = title & alive;
    };
    if (pool && m_blocks.size() > kBlocksSearchedAlone) {
        std::vector<size_t> blocks(m_blocks.size());
        std::iota(blocks.begin(), blocks.end(), size_t(0));
        QThreadPool &workers = *pool;
        // Returns once all blocks are done, so the locals that searchBlock refers to outlive its
        // calls.
        QtConcurrent::blockingMap(&workers, blocks, searchBlock);
    } else {
        for (size_t b = 0; b < m_blocks.size(); ++b)
            searchBlock(b);
    }
    if (stop.load(std::memory_order_relaxed))
        return std::nullopt;
    if (lastTermFrom)
        outcome.lastTermFrom = std::move(lastTermFrom);

    // Counted by block; the walks in list order stop once they have all
    // they may show.
    const auto count = [](const std::vector<quint64> &bits) {
        return std::accumulate(bits.begin(), bits.end(), qsizetype(0),
                               [](qsizetype sum, quint64 word) { return sum + std::popcount(word); });
    };
    const qsizetype total = count(outcome.found);
    const qsizetype titled = count(outcome.titled);
    // A negative limit shows nothing, and one above the total asks for no more than the total.
    const size_t room = size_t(std::clamp<qsizetype>(limit, 0, total));
    std::vector<FoundDocument> &shown = outcome.results.shown;
    shown.reserve(room);
    for (const bool titleMatch : {true, false}) {
        // With room for 20, 5 title matches and 30 in all, the first walk stops at 5 and the
        // second at 20. With 25 title matches the first fills the room and the second adds none.
        const size_t wanted = std::min(room, size_t(titleMatch ? titled : total));
        for (auto at = m_order.begin(); at != m_order.end() && shown.size() < wanted; ++at)
            if (hasBit(outcome.found, *at) && hasBit(outcome.titled, *at) == titleMatch)
                shown.push_back({documentAt(*at).name, titleMatch});
    }
    outcome.results.notShown = total - qsizetype(shown.size());
    return outcome;
}

const TextBlock::Document &TextIndex::documentAt(qint32 slot) const
{
    return m_blocks[size_t(slot) / TextBlock::kCapacity]->document(slot % TextBlock::kCapacity);
}

std::pair<size_t, size_t> TextIndex::rangeOf(const IndexScope &scope) const
{
    const auto before = [&](qint32 slot) { return compareToScope(documentAt(slot).name, scope) < 0; };
    const auto notAfter = [&](qint32 slot) { return compareToScope(documentAt(slot).name, scope) <= 0; };
    // When nothing lies in the scope, both ends are the place where its documents would go.
    const auto begin = std::partition_point(m_order.begin(), m_order.end(), before);
    const auto end = std::partition_point(begin, m_order.end(), notAfter);
    return {size_t(begin - m_order.begin()), size_t(end - m_order.begin())};
}

TextBlock &TextIndex::ownBlock(qint32 slot)
{
    const size_t b = size_t(slot) / TextBlock::kCapacity;
    if (!m_ownBlocks[b]) {
        // Other indexes go on reading the old block, which lives as long as one of them holds it.
        auto block = std::make_shared<TextBlock>(*m_blocks[b]);
        m_ownBlocks[b] = block.get();
        m_blocks[b] = std::move(block);
    }
    return *m_ownBlocks[b];
}

void TextIndex::addBlock(size_t room)
{
    // Its positions are taken in order, the first next.
    auto block = std::make_shared<TextBlock>();
    block->reserve(room);
    // Taken before the block is added: with two blocks held, the new slots are 128 to 191, pushed
    // from the last so that 128 is handed out first.
    const qint32 first = qint32(m_blocks.size()) * TextBlock::kCapacity;
    m_ownBlocks.push_back(block.get());
    m_blocks.push_back(std::move(block));
    for (qint32 slot = first + TextBlock::kCapacity - 1; slot >= first; --slot)
        m_freeSlots.push_back(slot);
}

qint32 TextIndex::addDocument(IndexedFile &&file)
{
    // The caller makes sure that a slot is free and that the file has a text, and puts the slot
    // into m_order itself.
    const qint32 slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    ownBlock(slot).put(slot % TextBlock::kCapacity, std::move(file.name), file.stamp, *file.folded);
    return slot;
}

void TextIndex::removeDocument(qint32 slot)
{
    // The slot stays in m_order until the caller takes it out; until then it stands for an empty
    // document.
    ownBlock(slot).remove(slot % TextBlock::kCapacity);
    m_freeSlots.push_back(slot);
}

bool narrows(const FindQuery &narrower, const FindQuery &wider)
{
    // Each wider term must lie within some narrower one: "bon" is widened by no file that holds
    // "bonjour". An empty query does not count as wider, since its outcome has no bits to start
    // from.
    return !wider.isEmpty() && std::all_of(wider.terms.begin(), wider.terms.end(), [&](const std::string &term) {
               return std::any_of(narrower.terms.begin(), narrower.terms.end(), [&](const std::string &longer) {
                   return longer.find(term) != std::string::npos;
               });
           });
}

#include "TextIndex.h"

#include "ListOrder.h"
#include "TextFolding.h"

#include <algorithm>

namespace {

// What a title match is tested against: the title, and the subcategory's
// name for a subcategory file.
std::string foldedHeading(const DocumentName &name)
{
    return textfold::foldName(name.isSubcat() ? name.title + u' ' + name.extension : name.title);
}

// Where a document stands against a scope: below zero before it, zero inside.
int compareToScope(const DocumentName &name, const IndexScope &scope)
{
    if (scope.kind == IndexScope::Kind::Store)
        return 0;
    if (const int c = findorder::compareByListOrder(name.forum, scope.forum))
        return c;
    return scope.kind == IndexScope::Kind::Forum ? 0 : findorder::compareByListOrder(name.title, scope.title);
}

} // namespace

void TextIndex::apply(IndexUpdate update)
{
    size_t incoming = 0;
    for (const IndexedFile &file : update.files)
        incoming += file.folded ? file.folded->size() + 1 : 0;
    m_texts.reserve(incoming);

    // Both sides are in list order: one walk pairs each file held with the
    // file found under the same name.
    const auto [begin, end] = rangeOf(update.scope);
    std::vector<qint32> merged;
    merged.reserve(update.files.size());
    size_t held = begin;
    auto found = update.files.begin();
    while (held < end || found != update.files.end()) {
        const int c = held == end ? 1
                      : found == update.files.end()
                          ? -1
                          : compareListed(m_documents[size_t(m_order[held])].name, found->name);
        if (c < 0) {
            removeDocument(m_order[held++]);
        } else if (c > 0) {
            // A file the reading was told of is one the index holds: readings
            // take turns and only they add or remove files.
            if (found->folded)
                merged.push_back(addDocument(std::move(*found)));
            ++found;
        } else {
            const qint32 slot = m_order[held++];
            Document &document = m_documents[size_t(slot)];
            document.stamp = found->stamp;
            if (found->folded)
                setText(document, slot, *found->folded);
            merged.push_back(slot);
            ++found;
        }
    }
    m_order.erase(m_order.begin() + qsizetype(begin), m_order.begin() + qsizetype(end));
    m_order.insert(m_order.begin() + qsizetype(begin), merged.begin(), merged.end());

    std::erase_if(m_unreadable, [&](const DocumentName &name) { return update.scope.covers(name); });
    m_unreadable.insert(m_unreadable.end(), update.unreadable.begin(), update.unreadable.end());

    compactIfWasteful();
    rank();
}

bool TextIndex::replaceText(const DocumentName &name, std::string_view folded, const FileStamp &stamp)
{
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), name, [this](qint32 slot, const DocumentName &n) {
        return compareListed(m_documents[size_t(slot)].name, n) < 0;
    });
    if (at == m_order.end() || compareListed(m_documents[size_t(*at)].name, name) != 0)
        return false;
    Document &document = m_documents[size_t(*at)];
    document.stamp = stamp;
    setText(document, *at, folded);
    compactIfWasteful();
    return true;
}

storereading::KnownStamps TextIndex::stamps(const IndexScope &scope) const
{
    storereading::KnownStamps known;
    const auto [begin, end] = rangeOf(scope);
    known.reserve(qsizetype(end - begin));
    for (size_t i = begin; i < end; ++i) {
        const Document &document = m_documents[size_t(m_order[i])];
        known.insert(document.name.path(), document.stamp);
    }
    return known;
}

SearchResults TextIndex::search(const FindQuery &query, qsizetype limit) const
{
    SearchResults results;
    if (query.isEmpty())
        return results;
    // For each slot: every term found so far in the title or the text, and
    // every one in the title.
    std::vector<char> inDocument(m_documents.size(), 1);
    std::vector<char> inHeading(m_documents.size(), 1);
    std::vector<char> termInText(m_documents.size());
    std::vector<char> termInHeading(m_documents.size());
    for (const std::string &term : query.terms) {
        std::fill(termInText.begin(), termInText.end(), 0);
        std::fill(termInHeading.begin(), termInHeading.end(), 0);
        m_texts.forEachOwnerHolding(term, [&](qint32 slot) { termInText[size_t(slot)] = 1; });
        m_headings.forEachOwnerHolding(term, [&](qint32 slot) { termInHeading[size_t(slot)] = 1; });
        for (size_t slot = 0; slot < m_documents.size(); ++slot) {
            inDocument[slot] &= termInText[slot] | termInHeading[slot];
            inHeading[slot] &= termInHeading[slot];
        }
    }

    // Sort keys: title matches before text matches, then the list order.
    const qint64 textMatch = qint64(m_documents.size());
    std::vector<qint64> keys;
    for (const qint32 slot : m_order)
        if (inDocument[size_t(slot)])
            keys.push_back((inHeading[size_t(slot)] ? 0 : textMatch) + m_rank[size_t(slot)]);
    const size_t shown = std::min(keys.size(), size_t(std::max<qsizetype>(limit, 0)));
    std::partial_sort(keys.begin(), keys.begin() + qsizetype(shown), keys.end());
    results.shown.reserve(shown);
    for (size_t i = 0; i < shown; ++i) {
        const qint32 slot = m_order[size_t(keys[i] % textMatch)];
        results.shown.push_back({m_documents[size_t(slot)].name, keys[i] < textMatch});
    }
    results.notShown = qsizetype(keys.size() - shown);
    return results;
}

std::pair<size_t, size_t> TextIndex::rangeOf(const IndexScope &scope) const
{
    const auto before = [&](qint32 slot) { return compareToScope(m_documents[size_t(slot)].name, scope) < 0; };
    const auto notAfter = [&](qint32 slot) { return compareToScope(m_documents[size_t(slot)].name, scope) <= 0; };
    const auto begin = std::partition_point(m_order.begin(), m_order.end(), before);
    const auto end = std::partition_point(begin, m_order.end(), notAfter);
    return {size_t(begin - m_order.begin()), size_t(end - m_order.begin())};
}

qint32 TextIndex::addDocument(IndexedFile &&file)
{
    qint32 slot;
    if (m_freeSlots.empty()) {
        slot = qint32(m_documents.size());
        m_documents.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    Document &document = m_documents[size_t(slot)];
    document.name = std::move(file.name);
    document.stamp = file.stamp;
    document.heading = m_headings.add(foldedHeading(document.name), slot);
    document.text = m_texts.add(*file.folded, slot);
    return slot;
}

void TextIndex::removeDocument(qint32 slot)
{
    Document &document = m_documents[size_t(slot)];
    m_texts.release(document.text);
    m_headings.release(document.heading);
    document = Document();
    m_freeSlots.push_back(slot);
}

void TextIndex::setText(Document &document, qint32 slot, std::string_view folded)
{
    m_texts.release(document.text);
    document.text = m_texts.add(folded, slot);
}

void TextIndex::compactIfWasteful()
{
    if (!m_texts.isMostlyReleased() && !m_headings.isMostlyReleased())
        return;
    TextArena texts;
    TextArena headings;
    size_t textBytes = 0;
    size_t headingBytes = 0;
    for (const qint32 slot : m_order) {
        textBytes += m_documents[size_t(slot)].text.length + 1;
        headingBytes += m_documents[size_t(slot)].heading.length + 1;
    }
    texts.reserve(textBytes);
    headings.reserve(headingBytes);
    for (const qint32 slot : m_order) {
        Document &document = m_documents[size_t(slot)];
        document.text = texts.add(m_texts.text(document.text), slot);
        document.heading = headings.add(m_headings.text(document.heading), slot);
    }
    m_texts = std::move(texts);
    m_headings = std::move(headings);
}

void TextIndex::rank()
{
    m_rank.assign(m_documents.size(), 0);
    for (size_t place = 0; place < m_order.size(); ++place)
        m_rank[size_t(m_order[place])] = qint32(place);
}

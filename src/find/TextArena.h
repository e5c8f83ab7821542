#pragma once

#include <QtGlobal>

#include <cstring>
#include <string_view>
#include <vector>

// Folded texts laid end to end, each followed by a zero byte, so that one
// fast substring search runs over all of them at once. Each text has an
// owner, a number that the search gives back.
class TextArena
{
public:
    struct Span {
        quint32 start = 0;
        quint32 length = 0;
    };

    Span add(std::string_view text, qint32 owner);
    // The text at `span` no longer belongs to anyone; its bytes stay until
    // the arena is built anew.
    void release(Span span);
    std::string_view text(Span span) const { return {m_bytes.data() + span.start, span.length}; }

    // Calls `found(owner)` once for each owner whose text holds `term`.
    template <typename Found> void forEachOwnerHolding(std::string_view term, Found found) const;

    // Makes room for `bytes` more bytes of text without growing again.
    void reserve(size_t bytes);
    // True when more than half of the bytes belong to no one.
    bool isMostlyReleased() const { return m_released > m_bytes.size() / 2; }

private:
    struct Segment {
        quint32 start;
        qint32 owner;  // -1 once released
    };

    // The segment holding `offset`.
    std::vector<Segment>::const_iterator segmentAt(size_t offset) const;
    size_t segmentEnd(std::vector<Segment>::const_iterator segment) const;

    // Not a std::string: its reserve() may double the room asked for.
    std::vector<char> m_bytes;
    std::vector<Segment> m_segments;  // by start
    size_t m_released = 0;
};

template <typename Found> void TextArena::forEachOwnerHolding(std::string_view term, Found found) const
{
    if (term.empty())
        return;
    size_t from = 0;
    while (from < m_bytes.size()) {
        const void *hit = ::memmem(m_bytes.data() + from, m_bytes.size() - from, term.data(), term.size());
        if (!hit)
            return;
        const auto segment = segmentAt(size_t(static_cast<const char *>(hit) - m_bytes.data()));
        if (segment->owner >= 0)
            found(segment->owner);
        from = segmentEnd(segment);
    }
}

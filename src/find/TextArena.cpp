#include "TextArena.h"

#include <algorithm>

TextArena::Span TextArena::add(std::string_view text, qint32 owner)
{
    // Grows by an eighth rather than doubling: the arena holds most of the
    // index's memory.
    const size_t needed = m_bytes.size() + text.size() + 1;
    if (needed > m_bytes.capacity())
        m_bytes.reserve(needed + needed / 8);
    const Span span{quint32(m_bytes.size()), quint32(text.size())};
    m_segments.push_back({span.start, owner});
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back('\0');
    return span;
}

void TextArena::release(Span span)
{
    const auto segment = segmentAt(span.start);
    auto &owner = m_segments[size_t(segment - m_segments.cbegin())].owner;
    if (owner >= 0)
        m_released += span.length + 1;
    owner = -1;
}

void TextArena::reserve(size_t bytes)
{
    m_bytes.reserve(m_bytes.size() + bytes);
}

std::vector<TextArena::Segment>::const_iterator TextArena::segmentAt(size_t offset) const
{
    const auto after = std::upper_bound(m_segments.cbegin(), m_segments.cend(), offset,
                                        [](size_t value, const Segment &segment) { return value < segment.start; });
    return after - 1;
}

size_t TextArena::segmentEnd(std::vector<Segment>::const_iterator segment) const
{
    return segment + 1 == m_segments.cend() ? m_bytes.size() : (segment + 1)->start;
}

#pragma once

#include <QtGlobal>

#include <string_view>
#include <vector>

// Texts laid end to end in one buffer, so that a few dozen of them take one
// allocation and a scan over them stays in the cache. A text that is given
// up keeps its bytes until the arena is built anew.
class TextArena
{
public:
    struct Span {
        quint32 start = 0;
        quint32 length = 0;
    };

    Span add(std::string_view text);
    // No one reads the text at `span` any more.
    void release(Span span) { m_released += span.length; }
    std::string_view text(Span span) const { return {m_bytes.data() + span.start, span.length}; }

    // Makes room for `bytes` more bytes of text without growing again.
    void reserve(size_t bytes) { m_bytes.reserve(m_bytes.size() + bytes); }
    // Gives back the room kept for texts to come.
    void trim() { m_bytes.shrink_to_fit(); }
    // True when more than half of the bytes belong to no one.
    bool isMostlyReleased() const { return m_released > m_bytes.size() / 2; }

private:
    std::vector<char> m_bytes;
    size_t m_released = 0;
};

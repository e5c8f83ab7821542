/*
 * Appends a text and gives its place as an offset, which outlives the buffer's growth.
 */
#include "TextArena.h"

TextArena::Span TextArena::add(std::string_view text)
{
    const Span span{quint32(m_bytes.size()), quint32(text.size())};
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return span;
}

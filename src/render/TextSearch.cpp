/*
 * Counts and cuts text with the searches of ReplaceOccurrences, matching exact bytes.
 */
#include "TextSearch.h"

#include "ReplaceOccurrences.h"

namespace render {

std::size_t CountOccurrences(std::string_view text, std::string_view sub)
{
    return OccurrenceReplacer(sub, {}, ReplaceAll).count(text);
}

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close)
{
    const std::size_t openAt = OccurrenceSearch(open, false).find(text);
    if (openAt == std::string_view::npos)
        return {};
    const std::size_t valueAt = openAt + open.size();
    // Searching from valueAt passes over a `close` that stands before `open` or overlaps it; one
    // directly behind it gives an empty value.
    const std::size_t closeAt = OccurrenceSearch(close, false).find(text, valueAt);
    if (closeAt == std::string_view::npos)
        return {};
    return std::string(text.substr(valueAt, closeAt - valueAt));
}

} // namespace render

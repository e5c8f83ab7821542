#include "TextSearch.h"

namespace render {

std::size_t CountOccurrences(std::string_view text, std::string_view sub)
{
    if (sub.empty())
        return 0;
    std::size_t found = 0;
    for (std::size_t at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size()))
        ++found;
    return found;
}

std::string TextBetween(std::string_view text, std::string_view open, std::string_view close)
{
    const std::size_t openAt = text.find(open);
    if (openAt == std::string_view::npos)
        return {};
    const std::size_t valueAt = openAt + open.size();
    const std::size_t closeAt = text.find(close, valueAt);
    if (closeAt == std::string_view::npos)
        return {};
    return std::string(text.substr(valueAt, closeAt - valueAt));
}

} // namespace render

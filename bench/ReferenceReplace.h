#pragma once

#include <string>
#include <string_view>

// The plain way to replace every match: std::string::find from left to right,
// appending to a growing result. Ignoring case searches folded copies of the
// text and the pattern.
inline std::string referenceReplaceAll(std::string_view source, std::string_view pattern,
                                       std::string_view replacement, bool ignoreCase)
{
    std::string folded;
    std::string foldedPattern;
    std::string_view haystack = source;
    std::string_view needle = pattern;
    if (ignoreCase) {
        auto fold = [](std::string_view s) {
            std::string out(s);
            for (char &c : out)
                c = static_cast<char>(c - ((c >= 'a' && c <= 'z') ? 32 : 0));
            return out;
        };
        folded = fold(source);
        foldedPattern = fold(pattern);
        haystack = folded;
        needle = foldedPattern;
    }
    std::string result;
    std::size_t copyFrom = 0;
    for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
         at = haystack.find(needle, at + needle.size())) {
        result.append(source.substr(copyFrom, at - copyFrom));
        result.append(replacement);
        copyFrom = at + needle.size();
    }
    result.append(source.substr(copyFrom));
    return result;
}

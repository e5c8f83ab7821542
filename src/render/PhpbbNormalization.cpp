#include "PhpbbNormalization.h"

#include "ReplaceOccurrences.h"
#include "TextSearch.h"

namespace render {
namespace {

constexpr ReplaceFlags FirstMatchAnyCase = IgnoreCase;

// Takes the double quotes off the first `tags` tags written open + '"' +
// value + '"]', one at a time, the first one left each time.
void unquoteValues(std::string &text, std::string_view open, std::size_t tags)
{
    const std::string quotedOpen = std::string(open) + '"';
    for (std::size_t k = 0; k < tags; ++k) {
        const std::string value = TextBetween(text, quotedOpen, "\"]");
        text = ReplaceOccurrences(text, quotedOpen + value + "\"]", std::string(open) + value + "]",
                                  FirstMatchAnyCase);
    }
}

// Puts every quote author in double quotes. Each tag dealt with is renamed
// "[Iquote=" so that the next round finds the next one; the names are put
// back at the end, the user's own "[Iquote=" tags with them.
void quoteAuthors(std::string &text)
{
    const std::size_t tags = CountOccurrences(text, "[quote=");
    if (tags == 0)
        return;
    for (std::size_t k = 0; k < tags; ++k) {
        const std::string author = TextBetween(text, "[quote=", "]");
        const std::string marked = !author.empty() && author.front() == '"'
                                       ? "[Iquote=" + author + "]"
                                       : "[Iquote=\"" + author + "\"]";
        text = ReplaceOccurrences(text, "[quote=" + author + "]", marked, FirstMatchAnyCase);
    }
    text = ReplaceOccurrences(text, "[Iquote=", "[quote=", AnyCase);
}

} // namespace

PhpbbCounts countPhpbbForms(std::string_view text)
{
    PhpbbCounts counts;
    counts.colorQuoted = CountOccurrences(text, "[color=\"");
    counts.urlQuoted = CountOccurrences(text, "[url=\"");
    counts.quoteQuoted = CountOccurrences(text, "[quote=\"");
    counts.quoteAll = CountOccurrences(text, "[quote=");
    return counts;
}

std::string phpbbReport(const PhpbbCounts &counts)
{
    std::string report;
    report += counts.colorQuoted > 0 ? R"(BBcode [COLOR="color"] => [Color=color])" : "BBcode Color : ok";
    report += "\r\n";
    report += counts.urlQuoted > 0 ? R"(BBcode [URL="url"][/url] => [URL=url][/url])" : "BBcode Url : ok";
    report += "\r\n";
    report += counts.quoteNeedsQuotes() ? R"(BBcode [QUOTE=author] => [QUOTE="author"])" : "BBcode Quote : ok";
    return report;
}

std::string normalizeForPhpbb(std::string text, const PhpbbCounts &counts)
{
    unquoteValues(text, "[url=", counts.urlQuoted);
    unquoteValues(text, "[color=", counts.colorQuoted);
    quoteAuthors(text);
    return text;
}

} // namespace render

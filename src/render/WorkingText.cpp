#include "WorkingText.h"

#include "TextSearch.h"

#include <algorithm>
#include <string>

namespace render {
namespace {

constexpr std::size_t npos = std::string::npos;

bool isSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

bool sameBytes(std::string_view a, std::string_view b, bool ignoreCase)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const char x = ignoreCase && isSmallLetter(a[k]) ? static_cast<char>(a[k] - 32) : a[k];
        const char y = ignoreCase && isSmallLetter(b[k]) ? static_cast<char>(b[k] - 32) : b[k];
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

PageTooLarge::PageTooLarge(Bound bound, std::size_t sizeLimit)
    : std::length_error(bound == Bound::Size
                            ? "the page would be larger than " + std::to_string(sizeLimit / (1024 * 1024)) + " MB"
                            : std::string("the page would take too long to build: its tags are nested too deeply"))
    , m_bound(bound)
    , m_limit(sizeLimit)
{
}

// Done literally, each round of a tag-by-tag rule searches the text from its
// start and copies all of it, so a message with thousands of tags takes
// minutes. This pass gives the same result in one sweep whenever it can
// prove that the round's match is the first Open left, and that the text
// before it holds no Open that a later round could match: the converted
// text is then final, and the rest of the original is read from where the
// last match ended. Any other round (a tag in another case before it, an
// Open inside a replacement) makes the pass fall back to the literal rounds.
class WorkingText::TagByTagPass
{
public:
    TagByTagPass(WorkingText &page, const TagByTagRule &rule)
        : m_page(page)
        , m_rule(rule)
        , m_ignoreCase((rule.matching & IgnoreCase) != 0)
        , m_exactOpen(rule.open, false)
        , m_ruleOpen(rule.open, m_ignoreCase)
        , m_close(rule.close, false)
    {
    }

    void run()
    {
        const std::size_t rounds = m_page.count(m_rule.open);
        for (std::size_t k = 0; k < rounds; ++k) {
            Outcome outcome = m_sweeping ? sweepRound() : Outcome::Unsure;
            if (outcome == Outcome::Unsure) {
                stopSweeping();
                outcome = literalRound();
            }
            // A round that changed nothing leaves the same text to every
            // round after it, which would change nothing either.
            if (outcome == Outcome::Unchanged)
                break;
        }
        stopSweeping();
    }

private:
    enum class Outcome { Converted, Unchanged, Unsure };

    Outcome sweepRound()
    {
        const std::string &rest = m_page.m_text;
        const std::size_t openAt = m_exactOpen.find(rest, m_restFrom);
        const std::size_t firstOpen = m_ruleOpen.find(rest, m_restFrom);
        if (openAt == npos && firstOpen == npos)
            return Outcome::Unchanged;
        if (openAt != firstOpen)
            return Outcome::Unsure;
        const std::size_t valueAt = openAt + m_rule.open.size();
        const std::size_t closeAt = m_close.find(rest, valueAt);
        const std::string_view value =
            closeAt == npos ? std::string_view() : std::string_view(rest).substr(valueAt, closeAt - valueAt);
        const TagRound round = m_rule.round(value);
        if (!sameBytes(std::string_view(rest).substr(openAt, round.find.size()), round.find, m_ignoreCase))
            return Outcome::Unsure;

        const std::size_t matchEnd = openAt + round.find.size();
        m_page.checkSize(m_done.size() + (openAt - m_restFrom) + round.replaceWith.size() + (rest.size() - matchEnd));
        m_done.append(rest, m_restFrom, openAt - m_restFrom);
        m_done.append(round.replaceWith);
        m_restFrom = matchEnd;

        // An Open within the replacement, or across either of its ends, must
        // be found by the next round where the literal rounds would find it.
        const std::size_t reach = round.replaceWith.size() + m_rule.open.size() - 1;
        std::string seam = m_done.substr(m_done.size() - std::min(reach, m_done.size()));
        seam.append(rest, m_restFrom, m_rule.open.size() - 1);
        if (m_ruleOpen.find(seam) != npos)
            stopSweeping();
        return Outcome::Converted;
    }

    Outcome literalRound()
    {
        m_page.chargeWholeRewrite();
        const std::string value = m_page.between(m_rule.open, m_rule.close);
        const TagRound round = m_rule.round(value);
        const bool replaced = m_page.replace(round.find, round.replaceWith, m_ignoreCase ? IgnoreCase : 0);
        return replaced ? Outcome::Converted : Outcome::Unchanged;
    }

    void stopSweeping()
    {
        if (!m_sweeping)
            return;
        m_done.append(m_page.m_text, m_restFrom);
        m_page.m_text = std::move(m_done);
        m_sweeping = false;
    }

    WorkingText &m_page;
    const TagByTagRule &m_rule;
    const bool m_ignoreCase;
    const OccurrenceSearch m_exactOpen;
    const OccurrenceSearch m_ruleOpen;
    const OccurrenceSearch m_close;
    bool m_sweeping = true;
    // While sweeping, the text is m_done followed by m_page.m_text from m_restFrom.
    std::string m_done;
    std::size_t m_restFrom = 0;
};

WorkingText::WorkingText(std::string text, std::size_t sizeLimit)
    : m_text(std::move(text))
    , m_sizeLimit(sizeLimit)
{
    checkSize(m_text.size());
}

void WorkingText::checkSize(std::size_t length) const
{
    if (length > m_sizeLimit)
        throw PageTooLarge(PageTooLarge::Bound::Size, m_sizeLimit);
}

// A literal round searches and copies the whole text; the sweep does not, so
// only these rounds can make a conversion slower than linear.
void WorkingText::chargeWholeRewrite()
{
    m_wholeRewriteBytes += m_text.size();
    if (m_wholeRewriteBytes / kWholeRewritesPerLimit > m_sizeLimit)
        throw PageTooLarge(PageTooLarge::Bound::Work, m_sizeLimit);
}

bool WorkingText::replace(std::string_view find, std::string_view replaceWith, ReplaceFlags flags)
{
    OccurrenceReplacer replacer(find, replaceWith, flags);
    const std::size_t matches = replacer.count(m_text);
    if (matches == 0)
        return false;
    checkSize(replacer.resultLength(m_text, matches));
    m_text = replacer.build(m_text, matches);
    return true;
}

void WorkingText::replaceEach(std::initializer_list<Replacement> rows, ReplaceFlags flags)
{
    for (const Replacement &row : rows)
        replace(row.find, row.replaceWith, flags);
}

void WorkingText::apply(const TagByTagRule &rule)
{
    TagByTagPass(*this, rule).run();
}

void WorkingText::apply(const PerTagRule &rule)
{
    apply(TagByTagRule{rule.open, rule.close, IgnoreCase, [&](std::string_view value) {
                           std::string tag;
                           tag.reserve(rule.open.size() + value.size() + rule.close.size());
                           tag.append(rule.open).append(value).append(rule.close);
                           return TagRound{std::move(tag), rule.replaceWith(value)};
                       }});
}

void WorkingText::append(std::string_view tail)
{
    checkSize(m_text.size() + tail.size());
    m_text.append(tail);
}

bool WorkingText::contains(std::string_view sub) const
{
    return m_text.find(sub) != std::string::npos;
}

std::size_t WorkingText::count(std::string_view sub) const
{
    return CountOccurrences(m_text, sub);
}

std::string WorkingText::between(std::string_view open, std::string_view close) const
{
    return TextBetween(m_text, open, close);
}

} // namespace render

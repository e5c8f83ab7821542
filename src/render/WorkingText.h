#pragma once

#include "ReplaceOccurrences.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace render {

// A page that would outgrow its size bound, or take too long to build.
// Nested link pairs copy their value twice per level, so a short text can ask
// for gigabytes; tags nested in one another in other ways can make the
// tag-by-tag rules rewrite the whole page once per tag.
class PageTooLarge : public std::length_error
{
public:
    enum class Bound { Size, Work };

    PageTooLarge(Bound bound, std::size_t sizeLimit);
    Bound bound() const { return m_bound; }
    std::size_t limit() const { return m_limit; }

private:
    Bound m_bound;
    std::size_t m_limit;
};

// One find and replace of a conversion chain.
struct Replacement {
    std::string_view find;
    std::string_view replaceWith;
};

// What one round of a tag-by-tag conversion replaces.
struct TagRound {
    std::string find;
    std::string replaceWith;
};

// Tags converted one at a time. Open is counted once, in exact case; then
// each round cuts the value between the first Open and the first Close after
// it, and replaces the first match of round(value).find, in exact case or
// with IgnoreCase as `matching` says.
struct TagByTagRule {
    std::string_view open;
    std::string_view close;
    ReplaceFlags matching;
    std::function<TagRound(std::string_view value)> round;
};

// The common kind: Open + value + Close, in any case, becomes
// replaceWith(value).
struct PerTagRule {
    std::string_view open;
    std::string_view close;
    std::function<std::string(std::string_view value)> replaceWith;
};

// The text that a conversion rewrites step by step. A rewrite whose result
// would be longer than the size limit is refused with PageTooLarge before it
// is built. So are the rounds of tag-by-tag rules that rewrite the whole text
// once they add up to more than kWholeRewritesPerLimit times the size limit,
// which bounds the time a conversion takes.
class WorkingText
{
public:
    WorkingText(std::string text, std::size_t sizeLimit);

    const std::string &text() const { return m_text; }
    std::string release() { return std::move(m_text); }

    // ReplaceOccurrences on the whole text; false when nothing matched.
    bool replace(std::string_view find, std::string_view replaceWith, ReplaceFlags flags);
    // Applies the rows one after the other, each with `flags`.
    void replaceEach(std::initializer_list<Replacement> rows, ReplaceFlags flags);
    void apply(const TagByTagRule &rule);
    void apply(const PerTagRule &rule);
    void append(std::string_view tail);

    bool contains(std::string_view sub) const;
    std::size_t count(std::string_view sub) const;
    std::string between(std::string_view open, std::string_view close) const;

private:
    class TagByTagPass;

    void checkSize(std::size_t length) const;
    void chargeWholeRewrite();

    static constexpr std::size_t kWholeRewritesPerLimit = 4;

    std::string m_text;
    std::size_t m_sizeLimit;
    std::size_t m_wholeRewriteBytes = 0;
};

} // namespace render

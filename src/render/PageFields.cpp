#include "PageFields.h"

#include "FieldSyntax.h"
#include "WorkingText.h"

namespace render {
namespace {

constexpr std::string_view kSpanOpen = R"(<span class="field">)";
constexpr std::string_view kSpanClose = "</span>";
// The span's colours, the editor's for a field.
constexpr std::string_view kSpanStyle = " span.field{background: #fff0b3; color: #6b4f00;}";

struct Shown {
    std::size_t fields = 0;
    std::size_t spans = 0;
};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// As an HTML reader takes it: "a < b" is text, "<a", "</" and "<!" open tags.
bool opensTag(std::string_view page, std::size_t at)
{
    if (at + 1 >= page.size())
        return false;
    const char next = page[at + 1];
    return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
}

// Walks the page once, giving `out` the pieces of the shown page in order;
// measured first, then written, so that a refused page is never built.
// Counts the fields shown and the spans written.
template <class Out>
Shown showInto(std::string_view page, Out &&out)
{
    Shown shown;
    bool inTag = false;
    std::size_t copied = 0;
    const auto copyUpTo = [&](std::size_t until) {
        for (std::size_t k = copied; k < until; ++k) {
            if (page[k] == '<' && opensTag(page, k))
                inTag = true;
            else if (page[k] == '>')
                inTag = false;
        }
        out(page.substr(copied, until - copied));
    };
    forEachFieldPiece(page, [&](const FieldPiece &piece) {
        copyUpTo(piece.begin);
        if (piece.kind == FieldPiece::Kind::Field) {
            ++shown.fields;
            if (!inTag) {
                ++shown.spans;
                out(kSpanOpen);
            }
            out("{{");
            out(page.substr(piece.nameBegin, piece.nameEnd - piece.nameBegin));
            out("}}");
            if (!inTag)
                out(kSpanClose);
        } else {
            out("{{");
        }
        copied = piece.end;
    });
    copyUpTo(page.size());
    return shown;
}

} // namespace

std::string showFields(std::string_view page, std::size_t styleAt, std::size_t sizeLimit)
{
    std::size_t size = 0;
    const Shown measured = showInto(page, [&](std::string_view part) { size += part.size(); });
    if (measured.fields == 0)
        return std::string(page);
    const std::string_view style = measured.spans > 0 ? kSpanStyle : std::string_view();
    if (size + style.size() > sizeLimit)
        throw PageTooLarge(PageTooLarge::Bound::Size, sizeLimit);
    std::string shown;
    shown.reserve(size + style.size());
    showInto(page, [&](std::string_view part) { shown += part; });
    // Fields lie after the style sheet, so `styleAt` is where it was.
    shown.insert(styleAt, style);
    return shown;
}

} // namespace render

#include "PreviewPage.h"

#include "PageFields.h"
#include "PageMarkup.h"
#include "WorkingText.h"

#include <optional>

namespace render {
namespace {

constexpr ReplaceFlags FirstMatchExactCase = 0;

std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// "[#value]" and "[/#value]": the first of each kind, and every tag written
// with the same value, become "[color=#value]" and "[/color]".
void convertFirstShortColourTags(WorkingText &page)
{
    const std::string closingValue = page.between("[/#", "]");
    page.replace(joined({"[/#", closingValue, "]"}), "[/color]", AnyCase);
    const std::string openingValue = page.between("[#", "]");
    page.replace(joined({"[#", openingValue, "]"}), joined({"[color=#", openingValue, "]"}), AnyCase);
}

// Each numbered list kind in turn, its tags in exact case so that "[list=a]"
// and "[list=A]" stay apart. The closing "[/list]" is left for the bulleted
// lists, so a numbered list ends with "</ol></ul></div>".
void convertNumberedLists(WorkingText &page)
{
    static constexpr Replacement kKinds[] = {
        {"[list=1]", R"(<div style="padding: 5px"><ol>)"},
        {"[list=a]", R"(<div style="padding: 5px"><ol style="list-style-type: lower-alpha;">)"},
        {"[list=A]", R"(<div style="padding: 5px"><ol style="list-style-type: upper-alpha;">)"},
        {"[list=I]", R"(<div style="padding: 5px"><ol style="list-style-type: upper-roman;">)"},
        {"[list=i]", R"(<div style="padding: 5px"><ol style="list-style-type: lower-roman;">)"},
    };
    for (const Replacement &kind : kKinds) {
        // Named copies, not structured bindings: clang 14 cannot capture those.
        const std::string_view tag = kind.find;
        const std::string_view opening = kind.replaceWith;
        page.apply(TagByTagRule{tag, "[/list]", FirstMatchExactCase, [&](std::string_view items) {
                                    if (items.empty())
                                        return TagRound{std::string(tag), ""};
                                    return TagRound{joined({tag, items}), joined({opening, items, "</ol>"})};
                                }});
    }
}

// "[size=value]" with any value but a quoted one is a percentage. The tags
// are visited from left to right; those whose value holds a double quote are
// passed over and left as they are.
void convertPercentageSizes(WorkingText &page)
{
    constexpr std::string_view open = "[size=";
    for (std::size_t at = page.text().find(open); at != std::string::npos;
         at = page.text().find(open, at + 1)) {
        const std::size_t valueAt = at + open.size();
        const std::size_t closeAt = page.text().find(']', valueAt);
        if (closeAt == std::string::npos)
            break;
        const std::string value = page.text().substr(valueAt, closeAt - valueAt);
        if (value.find('"') != std::string::npos)
            continue;
        // Only text before `at` can grow here, so searching on from `at + 1`
        // may meet earlier tags again but never misses a later one.
        page.replace(joined({open, value, "]"}),
                     joined({R"(<span style="font-size: )", value, R"(%; line-height: normal;">)"}), AnyCase);
    }
}

// The conversion chain. Each step rewrites the whole page and sees what the
// steps before it made, so the order matters: a later step may find its tags
// in what an earlier one wrote.
void convert(WorkingText &page, const PreviewCaptions &captions)
{
    const std::string codeHead = codeBlockHead(captions.code);
    constexpr std::string_view blockEnd = "</div>";

    // Line ends, the one after the text included.
    page.replace("\r\n", "<br>\r\n", AnyCase);

    // Capital link tags; the link steps below count their tags in small letters.
    page.replaceEach({{"[URL", "[url"}, {"[/URL]", "[/url]"}}, ExactCase);

    page.replaceEach({
        {"[b]", "<b>"},
        {"[/b]", "</b>"},
        {"[u]", "<u>"},
        {"[/u]", "</u>"},
        {"[i]", "<i>"},
        {"[/i]", "</i>"},
        {"[s]", "<s>"},
        {"[/s]", "</s>"},
        {"[no]", "<s>"},
        {"[/no]", "</s>"},
    }, AnyCase);

    if (page.contains("[lien"))
        page.replaceEach({{"[/lien]", "[/url]"}, {"[lien]", "[url]"}, {"[lien=", "[url="}}, AnyCase);

    // Colour words and pseudo-HTML tags.
    page.replaceEach({
        {"[rouge]", R"(<span style="color:red">)"},
        {"[/rouge]", "</span>"},
        {"[vert]", R"(<span style="color:green">)"},
        {"[/vert]", "</span>"},
        {"[bleu]", R"(<span style="color:blue">)"},
        {"[/bleu]", "</span>"},
        {"<gras>", "<b>"},
        {"</gras>", "</b>"},
        {"<ital>", "<i>"},
        {"</ital>", "</i>"},
        {"<souligne>", "<u>"},
        {"</souligne>", "</u>"},
        {"<code>", "<pre>"},
        {"</code>", "</pre>"},
        {"[strike]", "<s>"},
        {"[/strike]", "</s>"},
    }, AnyCase);

    // Other code tags; "[fixed]" becomes a code box below.
    page.replaceEach({
        {"[cpp]", codeHead},
        {"[/cpp]", blockEnd},
        {"[fixed]", "[code]"},
        {"[/fixed]", "[/code]"},
    }, AnyCase);

    convertFirstShortColourTags(page);

    page.replaceEach({{"[g]", "<b>"}, {"[/g]", "</b>"}}, AnyCase);

    // The short colour tags left, one at a time; "[color=" tags are converted below.
    page.apply({"[#", "]", [](std::string_view v) { return joined({"[color=#", v, "]"}); }});
    page.apply({"[/#", "]", [](std::string_view) { return std::string("[/color]"); }});

    // Code boxes, alignment and indent.
    page.replaceEach({
        {"[codebox]", R"(<div style="background : #CCCCCC; overflow:auto"><strong>Codebox</strong></div>)"
                      R"(<div style="padding: 7px; border:2px dotted #CCCCCC; height:200px; overflow:auto;">)"},
        {"[/codebox]", blockEnd},
        {"[code]", codeHead},
        {"[/code]", blockEnd},
        {"[php]", R"(<div style="background : #CCCCCC;"><strong>PHP</strong></div>)"
                  R"(<div style="padding: 7px; border:2px dotted #CCCCCC;">)"},
        {"[/php]", blockEnd},
        {"[center]", R"(<p align="center">)"},
        {"[/center]", "</p>"},
        {"[left]", R"(<p align="left">)"},
        {"[/left]", "</p>"},
        {"[right]", R"(<p align="right">)"},
        {"[/right]", "</p>"},
        {"[indent]", "<blockquote>"},
        {"[/indent]", "</blockquote>"},
    }, AnyCase);

    // E-mail pairs show their own address; lone tags still become a link.
    page.apply({"[email]", "[/email]",
                [](std::string_view v) { return joined({R"(<a href="mailto:)", v, R"(">)", v, "</a>"}); }});
    page.replaceEach({{"[email]", R"(<a href="mailto:)"}, {"[/email]", R"("></a>)"}}, AnyCase);

    // Spoilers, boxes, subscripts and superscripts. Both spoiler styles draw
    // the text in the colour of its background, so it shows when selected.
    page.replaceEach({
        {"[spoiler]", "<span style=color:#000000;background:#000000>"},
        {"[/spoiler]", "</span>"},
        {"[spoil]", muxxuSpoilerBox()},
        {"[/spoil]", "</span>"},
        {"[mod]", R"(<span style="display : block; border : 2px solid #e5877a; background-color : #f1dfdc; )"
                  R"(padding : 5px; margin-top : 5px;">)"},
        {"[/mod]", "</span>"},
        {"[cite]", R"(<span style="margin : 0px; padding : 0px; border-left : 2px solid #155c8a; )"
                   R"(padding-left : 5px; display : block; color : #155c8a; margin-top : 10px; margin-left : 20px;">)"},
        {"[/cite]", "</span>"},
        {"[sub]", "<sub>"},
        {"[/sub]", "</sub>"},
        {"[sup]", "<sup>"},
        {"[/sup]", "</sup>"},
    }, AnyCase);

    // Quotes; an author not in double quotes is left as typed.
    page.apply({R"([quote=")", R"("])",
                [&](std::string_view author) { return quoteBlockHead(captions.quote, author); }});
    page.replaceEach({
        {"[quote]", quoteBlockHead(captions.quote, std::nullopt)},
        {"[/quote]", blockEnd},
    }, AnyCase);

    page.replaceEach({{"[img]", R"(<img src=")"}, {"[/img]", R"(" alt="image" >)"}}, AnyCase);

    convertNumberedLists(page);

    page.replaceEach({
        {"[list]", R"(<div style="padding: 5px"><ul>)"},
        {"[*]", "<li>"},
        {"[/list]", "</ul></div>"},
    }, AnyCase);

    // Size levels get their number in double quotes, as the size command
    // writes small values; every other value is a percentage.
    page.replaceEach({
        {"[size=1]", R"([size="1"])"},
        {"[size=2]", R"([size="2"])"},
        {"[size=3]", R"([size="3"])"},
        {"[size=4]", R"([size="4"])"},
        {"[size=5]", R"([size="5"])"},
        {"[size=6]", R"([size="6"])"},
        {"[size=7]", R"([size="7"])"},
        {"[size=8]", R"([size="8"])"},
    }, AnyCase);
    convertPercentageSizes(page);
    page.replaceEach({
        {"[/size]", "</span>"},
        {R"([size="1"])", R"(<span style="font-size: 8pt; line-height: 100%;">)"},
        {R"([size="2"])", R"(<span style="font-size: 10pt; line-height: 100%;">)"},
        {R"([size="3"])", R"(<span style="font-size: 12pt; line-height: 100%;">)"},
        {R"([size="4"])", R"(<span style="font-size: 14pt; line-height: 100%;">)"},
        {R"([size="5"])", R"(<span style="font-size: 18pt; line-height: 100%;">)"},
        {R"([size="6"])", R"(<span style="font-size: 24pt; line-height: 100%;">)"},
        {R"([size="7"])", R"(<span style="font-size: 36pt; line-height: 100%;">)"},
        {R"([size="8"])", R"(<span style="font-size: 48pt; line-height: 100%;">)"},
    }, AnyCase);

    // Links: a bare pair shows its address; targets with or without quotes.
    page.apply({"[url]", "[/url]", [](std::string_view v) { return joined({R"(<a href=")", v, R"(">)", v, "</a>"}); }});
    page.apply({R"([url=")", R"("])", [](std::string_view v) { return joined({R"(<a href=")", v, R"(">)"}); }});
    page.apply({"[url=", "]", [](std::string_view v) { return joined({R"(<a href=")", v, R"(">)"}); }});
    page.replace("[/url]", "</a>", AnyCase);

    // Colours, passed on as written: names, "#" values or anything else.
    page.apply({R"([color=")", R"("])", [](std::string_view v) { return joined({R"(<span style="color:)", v, R"(">)"}); }});
    page.apply({"[color=", "]", [](std::string_view v) { return joined({R"(<span style="color:)", v, R"(">)"}); }});
    page.replace("[/color]", "</span>", AnyCase);
}

} // namespace

std::string previewPage(std::string_view editorText, const PreviewCaptions &captions, std::size_t sizeLimit)
{
    WorkingText page(joined({pageHeader(), editorText, "\r\n"}), sizeLimit);
    convert(page, captions);
    // Fields last, so that the chain sees a field's braces as the text it is.
    // The header comes out of the chain as it went in (no pattern of the chain
    // starts in it), so its style sheet ends where it did.
    WorkingText shown(showFields(page.text(), styleSheetEnd(), sizeLimit), sizeLimit);
    shown.append(pageFooter());
    return shown.release();
}

} // namespace render

/*
 * Supplies the markup that previewPage puts around the converted text and that its conversion
 * chain writes for code, quote and spoiler tags. The block heads and the spoiler box each leave
 * their last element open, so the chain's replacement of the closing tag has to end it.
 */
#include "PageMarkup.h"

#include "EyeIcon.h"

namespace render {

std::string_view pageHeader()
{
    static constexpr std::string_view header =
        R"(  <!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">)"
        R"(<html xmlns="http://www.w3.org/1999/xhtml">)"
        R"(<head> <meta content="text/html; charset=ISO-8859-1" http-equiv="content-type" />)"
        R"(<style type="text/css">  body{font-family: Verdana, Arial, Helvetica, sans-serif;)"
        "\t"
        R"(font-size: 12px; };</style> <title>Tessaloquin</title></head><body>)";
    return header;
}

std::size_t styleSheetEnd()
{
    // Searched once, on the first call. The offset is that of the "<" of "</style>", so text
    // inserted there lands inside the sheet; it holds for a whole page only because the header
    // comes first.
    static const std::size_t end = pageHeader().find("</style>");
    return end;
}

std::string_view pageFooter()
{
    return "</body></html>";
}

std::string codeBlockHead(std::string_view caption)
{
    std::string head = R"(<div style="background : #CCCCCC;"><strong>)";
    head += caption;
    head += R"(</strong></div><div style="padding: 7px; border:2px dotted #CCCCCC;">)";
    return head;
}

std::string quoteBlockHead(std::string_view caption, std::optional<std::string_view> author)
{
    std::string head = R"(<div style="background : #bcd0ed;"><strong>)";
    head += caption;
    // Author Bob gives "Citation (Bob)" under the default caption; an empty author still gives
    // "()", while nullopt adds nothing.
    if (author) {
        head += " (";
        head += *author;
        head += ")";
    }
    head += R"(</strong></div><div style="padding: 7px; border:2px dotted #CCCCCC;">)";
    return head;
}

const std::string &muxxuSpoilerBox()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::string box =
        R"(<span style="display : block; border : 1px dashed #b6be79; color : #d0ea7f; padding : 5px; )"
        R"(padding-left : 25px; margin-top : 5px; background : #d0ea7f url()" +
        eyeIconDataUri() + R"() no-repeat 5px 8px;">)";
    return box;
}

} // namespace render

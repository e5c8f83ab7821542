#include "EyeIcon.h"

#include <string_view>

namespace render {
namespace {

// 16 by 10 pixels: the outline of an eye in the olive of the spoiler box's
// border, with a dark iris.
constexpr std::string_view kEyeSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="10" viewBox="0 0 16 10">)"
    R"(<path d="M1 5C3 1.6 5.4 .5 8 .5S13 1.6 15 5C13 8.4 10.6 9.5 8 9.5S3 8.4 1 5Z" fill="#fff" stroke="#6b7a2a"/>)"
    R"(<circle cx="8" cy="5" r="2.6" fill="#556b2f"/><circle cx="8" cy="5" r="1.1" fill="#111"/></svg>)";

std::string base64(std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        unsigned group = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1)
            group |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2)
            group |= static_cast<unsigned char>(bytes[at + 2]);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

} // namespace

// Base64 keeps the URI free of quotes, brackets and parentheses, so it can
// stand unquoted in the style attribute's url() and no later step of the
// preview chain can take any part of it for a tag.
const std::string &eyeIconDataUri()
{
    static const std::string uri = "data:image/svg+xml;base64," + base64(kEyeSvg);
    return uri;
}

} // namespace render

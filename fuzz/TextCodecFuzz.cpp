/*
 * Decodes arbitrary bytes to UTF-8 and encodes them back, requiring the same bytes and the same
 * encoding.
 */
#include "FuzzCheck.h"

#include "platform/TextCodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any file's bytes come back unchanged when the text is written again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const textcodec::DecodedText decoded = textcodec::decode(bytes);
    require(textcodec::isValidUtf8(decoded.utf8), "decoded text is UTF-8");

    // encode() fills this in, so the check on it has to come after the call.
    textcodec::Encoding used{};
    require(textcodec::encode(decoded.utf8, decoded.encoding, &used) == bytes, "decode then encode gives the bytes");
    require(used == decoded.encoding, "written in the encoding it was read in");

    // Run on every decoded text, though the result is compared only for input decoded as
    // Windows-1252.
    const std::string references = textcodec::toWindows1252WithReferences(decoded.utf8);
    require(decoded.encoding != textcodec::Encoding::Windows1252 || references == bytes,
            "Windows-1252 text needs no character reference");
    return 0;
}

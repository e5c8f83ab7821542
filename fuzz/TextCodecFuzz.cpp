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

    textcodec::Encoding used{};
    require(textcodec::encode(decoded.utf8, decoded.encoding, &used) == bytes, "decode then encode gives the bytes");
    require(used == decoded.encoding, "written in the encoding it was read in");

    // Any text without a zero character goes through UTF-16 and back whole.
    if (decoded.utf8.find('\0') == std::string::npos) {
        for (const auto order : {textcodec::Encoding::Utf16Le, textcodec::Encoding::Utf16Be}) {
            const textcodec::DecodedText again = textcodec::decode(textcodec::encode(decoded.utf8, order));
            require(again.encoding == order && again.utf8 == decoded.utf8 && !again.unknownEncoding,
                    "UTF-16 with its mark reads back as the text written");
        }
    }

    const std::string references = textcodec::toWindows1252WithReferences(decoded.utf8);
    require(decoded.encoding != textcodec::Encoding::Windows1252 || references == bytes,
            "Windows-1252 text needs no character reference");
    return 0;
}

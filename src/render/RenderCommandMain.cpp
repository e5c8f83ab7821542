// tessaloquin-render: the preview and phpBB conversions of Tessaloquin as a
// filter from standard input to standard output, for scripts.

#include "render/PhpbbNormalization.h"
#include "render/PreviewPage.h"
#include "render/WorkingText.h"
#include "platform/TextCodec.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// These are the values main returns; --help also ends with 0 once its text is written, and with 1
// when standard output fails.
constexpr int kConverted = 0;
constexpr int kFailed = 1;
constexpr int kWrongUsage = 2;

constexpr std::string_view kUsage =
    "usage: tessaloquin-render preview [--code-caption TEXT] [--quote-caption TEXT]\n"
    "       tessaloquin-render phpbb [--report]\n"
    "Reads a text on standard input and writes its preview page, or the text\n"
    "brought to phpBB's tag forms (with --report: what would change), on\n"
    "standard output.\n";

// Everything goes to standard error, so a script that pipes the result gets an empty output and
// status 2.
int wrongUsage(std::string_view problem)
{
    // A string_view need not end in a zero byte, so the lengths go in as precisions, which printf
    // takes as int.
    std::fprintf(stderr, "tessaloquin-render: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(kUsage.size()), kUsage.data());
    return kWrongUsage;
}

std::optional<std::string> readStandardInput()
{
    std::string bytes;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        bytes.append(buffer, got);
    // fread gives 0 both at the end of the input and on an error; only ferror tells them apart.
    // Bytes read before an error are dropped, so a cut-off text is never converted.
    if (std::ferror(stdin))
        return std::nullopt;
    return bytes;
}

int writeStandardOutput(std::string_view bytes)
{
    // A short output may still sit in the stdio buffer after fwrite, so a full disk can show only
    // at the flush.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::perror("tessaloquin-render: standard output");
        return kFailed;
    }
    return kConverted;
}

int runPreview(const render::PreviewCaptions &captions)
{
    const std::optional<std::string> input = readStandardInput();
    if (!input) {
        std::perror("tessaloquin-render: standard input");
        return kFailed;
    }
    const textcodec::DecodedText text = textcodec::decode(*input);
    std::string page;
    try {
        // The page is complete before its first byte is written, which is what makes the message
        // below true.
        page = render::previewPage(text.utf8, captions);
    } catch (const render::PageTooLarge &error) {
        std::fprintf(stderr, "tessaloquin-render: %s; nothing was written\n", error.what());
        return kFailed;
    }
    return writeStandardOutput(textcodec::toWindows1252WithReferences(page));
}

int runPhpbb(bool reportOnly)
{
    const std::optional<std::string> input = readStandardInput();
    if (!input) {
        std::perror("tessaloquin-render: standard input");
        return kFailed;
    }
    const textcodec::DecodedText text = textcodec::decode(*input);
    const render::PhpbbCounts counts = render::countPhpbbForms(text.utf8);
    if (reportOnly)
        return writeStandardOutput(render::phpbbReport(counts));
    // The bytes go out as they were read, not decoded and encoded again, so a text that needs no
    // change stays identical to its input.
    if (text.utf8.empty() || !counts.conversionNeeded())
        return writeStandardOutput(*input);
    return writeStandardOutput(textcodec::encode(render::normalizeForPhpbb(text.utf8, counts), text.encoding));
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty())
        return wrongUsage("no command given");
    const std::string_view command = args[0];
    if (command == "--help" || command == "-h")
        return writeStandardOutput(kUsage);

    if (command == "preview") {
        render::PreviewCaptions captions;
        // Options come in pairs, the name at k and its text at k + 1. With both options given args
        // has 5 entries and k takes 1 and 3; a repeated option keeps its last text.
        for (std::size_t k = 1; k < args.size(); k += 2) {
            if (args[k] != "--code-caption" && args[k] != "--quote-caption")
                return wrongUsage("unknown option for preview: " + std::string(args[k]));
            // Tested before args[k + 1] is read below.
            if (k + 1 == args.size())
                return wrongUsage(std::string(args[k]) + " needs a text");
            (args[k] == "--code-caption" ? captions.code : captions.quote) = args[k + 1];
        }
        return runPreview(captions);
    }
    if (command == "phpbb") {
        if (args.size() > 2 || (args.size() == 2 && args[1] != "--report"))
            return wrongUsage("unknown option for phpbb: " + std::string(args[1]));
        // After the check above, two arguments can only mean that the second is --report.
        return runPhpbb(args.size() == 2);
    }
    return wrongUsage("unknown command: " + std::string(command));
}

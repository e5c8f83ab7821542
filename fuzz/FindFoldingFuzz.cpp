#include "FuzzCheck.h"

#include "find/FindQuery.h"
#include "find/ResultContext.h"
#include "find/TextFolding.h"
#include "platform/TextCodec.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The first byte picks how the rest is read and how wide the context line
// is. An even first byte: a file's bytes, decoded as the editor decodes them;
// an odd one: raw UTF-16, lone surrogates and all. The first line is what is
// typed in the find window, the rest the text searched.
struct Input {
    QString typed;
    QString text;
    qsizetype width = 0;
};

Input readInput(const std::uint8_t *data, std::size_t size)
{
    Input input;
    if (size == 0)
        return input;
    input.width = 1 + data[0] % 120;
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    QString all;
    if (data[0] % 2 == 0)
        all = QString::fromStdString(textcodec::decode(rest).utf8);
    else
        all = QString(reinterpret_cast<const QChar *>(rest.data()), qsizetype(rest.size() / 2));
    const qsizetype lineEnd = all.indexOf(u'\n');
    input.typed = lineEnd < 0 ? all : all.left(lineEnd);
    input.text = lineEnd < 0 ? QString() : all.mid(lineEnd + 1);
    return input;
}

// A folded form: UTF-8 without a zero byte, single spaces, none at the ends.
bool isWellFolded(const std::string &folded)
{
    return textcodec::isValidUtf8(folded) && folded.find('\0') == std::string::npos
           && folded.find("  ") == std::string::npos && (folded.empty() || (folded.front() != ' ' && folded.back() != ' '));
}

} // namespace

// Whatever a file holds and whatever is typed: every folded byte comes from
// one place in the text, both folds agree, the hit lies in the text and the
// context line marks it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = readInput(data, size);
    const QString &text = input.text;

    // Any bytes may be a file: the index folds them without decoding them first.
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    require(textfold::foldFile(bytes) == textfold::fold(QString::fromStdString(textcodec::decode(bytes).utf8)),
            "a file's bytes fold as their text");

    std::vector<textfold::SourceSpan> sources;
    const std::string folded = textfold::fold(text, sources);
    require(isWellFolded(folded), "a text folds to the folded form");
    require(textfold::fold(text) == folded, "the index and the results fold a text alike");
    require(sources.size() == folded.size(), "one source span per folded byte");
    for (size_t i = 0; i < sources.size(); ++i) {
        require(sources[i].start >= 0 && sources[i].start < sources[i].end && sources[i].end <= text.size(),
                "every span lies in the text");
        require(i == 0 || sources[i - 1].start <= sources[i].start, "spans follow the text");
    }
    const std::string name = textfold::foldName(text);
    require(isWellFolded(name), "a name folds to the folded form");
    if (!text.contains(u'[') && !text.contains(u'<'))
        require(name == folded, "without brackets, a name folds as a text");

    const FindQuery query = parseQuery(input.typed);
    for (const std::string &term : query.terms)
        require(!term.empty() && isWellFolded(term), "every term is a folded form");
    require(!(query.hadNoWords && input.typed.trimmed().isEmpty()), "blanks alone are not taken for markup");

    const TextHit hit = firstHit(text, query);
    const bool anyTerm = std::any_of(query.terms.begin(), query.terms.end(),
                                     [&](const std::string &term) { return folded.find(term) != std::string::npos; });
    require(hit.found() == anyTerm, "a hit exactly when a term is in the text");
    if (hit.found()) {
        require(hit.length > 0 && hit.start + hit.length <= text.size(), "the hit lies in the text");
        const std::string hitFolded = textfold::fold(text.mid(hit.start, hit.length));
        require(std::any_of(query.terms.begin(), query.terms.end(),
                            [&](const std::string &term) { return hitFolded.find(term) != std::string::npos; }),
                "the hit holds a term");
    }

    const ContextLine line = contextLine(text, hit, input.width);
    require(line.markStart >= 0 && line.markLength >= 0 && line.markStart + line.markLength <= line.text.size(),
            "the mark lies in the line");
    require(!line.text.contains(u'\n') && !line.text.contains(u'\r') && !line.text.contains(u'\t'),
            "the line is one line");
    if (hit.found()) {
        QString shown = text.mid(hit.start, hit.length);
        shown.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
        require(line.text.mid(line.markStart, line.markLength) == shown, "the mark is the hit");
    }
    require(!text.isValidUtf16() || line.text.isValidUtf16(), "the line cuts no character in two");
    return 0;
}

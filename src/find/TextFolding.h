#pragma once

#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

// The form of a text that the find compares: lower case, without accents or
// strokes, typographic quotes, apostrophes and dashes as their plain forms,
// invisible characters left out, every run of blanks one space and none at
// either end. In texts, the tags of the forum dialects are left out too, and
// a tag that starts a line is a blank. UTF-8, never holding a zero byte, so
// that zero can part texts laid end to end.
namespace textfold {

// Where one byte of a folded text comes from: a range of the text folded.
struct SourceSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

std::string fold(QStringView text);
// The same; `sources` receives the source span of each byte of the result.
std::string fold(QStringView text, std::vector<SourceSpan> &sources);
// The bytes of a file, decoded as textcodec::decode() decodes them: what
// fold() gives of that text, without the text in between.
std::string foldFile(std::string_view bytes);
// A title or a subcategory's name: a name, never markup.
std::string foldName(QStringView name);

} // namespace textfold

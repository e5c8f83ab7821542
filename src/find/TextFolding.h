#pragma once

#include <QStringView>

#include <string>
#include <vector>

// The form of a text that the find compares: lower case, without accents,
// markup tags left out, typographic quotes and dashes as their plain forms,
// every run of blanks one space and none at either end. UTF-8, never holding
// a zero byte, so that zero can part texts laid end to end.
namespace textfold {

// Where one byte of a folded text comes from: a range of the text folded.
struct SourceSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

std::string fold(QStringView text);
// The same; `sources` receives the source span of each byte of the result.
std::string fold(QStringView text, std::vector<SourceSpan> &sources);

} // namespace textfold

#pragma once

#include "render/DialectTags.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The words of a text that the dictionary is asked about. Markup of every
// forum dialect with its values, what stands in a code block, links, e-mail
// addresses, words holding digits, words in capitals and the names of fields
// are never words; a field's default is text like any other. The editor's
// underlines and the forum's spelling report both take their words here.
// Elisions and compounds ("l'équipe", "c'est-à-dire", "don't") are one word,
// with a straight or a typographic apostrophe.
namespace spell {

// Longer "words" are never sent to the dictionary: no language has them, and
// a megabyte without a blank would hold the checker up.
inline constexpr qsizetype kLongestWord = 100;

struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

struct SplitWords {
    std::vector<WordSpan> words;
    // The code tag whose block is still open at the end of the text, so that
    // the next line starts in it; none outside code.
    const render::DialectTag *openCode = nullptr;
};

// The words of `text`, a line or a whole text, which starts inside the code
// block of `openCode` when one is given.
SplitWords splitWords(QStringView text, const render::DialectTag *openCode = nullptr);

// A word as the dictionary takes it: typographic apostrophes as straight ones.
QString dictionaryForm(QStringView word);

// The first place where `word`, in its dictionary form, is a whole word of
// `text` as splitWords finds them; none when it is not one.
std::optional<WordSpan> firstOccurrence(QStringView text, QStringView word);

} // namespace spell

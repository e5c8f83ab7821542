#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The words meant by a misspelled word, the likeliest first: those that
// differ from it only by accents and case, then those one letter away once
// accents are ignored, then the dictionary's own guesses. The dictionary
// cannot list its words, so candidates are made here and kept when the
// dictionary accepts them; their number is bounded, as each costs a lookup.
namespace spell {

inline constexpr int kMostSuggestions = 8;

// The accented forms of the plain lower-case `letter` that the language of
// the dictionary `language` ("fr_FR", "es", "en_GB") writes; none for most
// letters.
QStringView accentedForms(QChar letter, QStringView language);

// Lower case, accents taken off: "Réponses" gives "reponses".
QString foldAccents(QStringView word);

using Accepts = std::function<bool(const QString &)>;
using OwnSuggestions = std::function<QStringList()>;

// Up to `most` words for `word`, none twice and never `word` itself.
// `accepts` tells whether the dictionary knows a word; `own` gives the
// dictionary's guesses, which keep a third of the places after the words
// one letter away, and are asked only when there is room for them.
QStringList rankedSuggestions(QStringView word, QStringView language, const Accepts &accepts,
                              const OwnSuggestions &own, int most = kMostSuggestions);

} // namespace spell

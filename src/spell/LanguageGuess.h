#pragma once

#include "LanguageChoices.h"
#include "SpellChecker.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stop_token>

// The language a forum's texts are written in, for a forum whose language
// was never chosen: of the installed dictionaries, the one that knows the
// most words of a sample of its texts. Plain functions, for a worker thread:
// each dictionary is loaded in turn, and only the best so far is kept.
namespace spell {

// Enough words to tell the languages apart, few enough to be read and
// checked in a moment whatever the forum's size.
inline constexpr int kSampledTexts = 20;
inline constexpr int kSampledWords = 400;

struct ForumSample {
    int texts = 0;  // in the forum, whether sampled or not
    QStringList words;
};

// Up to kSampledWords words of the forum's first kSampledTexts texts, in the
// order the window lists them, shared out between them so that one long text
// does not speak for the others.
ForumSample sampleForum(const QString &forumFolder);

struct GuessedLanguage {
    QString id;  // a LanguageChoice::id
    // The winner's dictionary, loaded for the guess; none when there were no
    // words to check or the guess was stopped.
    std::shared_ptr<const SpellChecker> checker;
};

// The choice that knows the most of `words`. A tie goes to the choice that
// holds `interfaceId` (the interface language's dictionary), else to the
// first in `choices`' order. Empty when there is no choice or `stop` was
// requested.
GuessedLanguage guessLanguage(const QStringList &words, const QList<LanguageChoice> &choices,
                              const Dictionaries &dictionaries, const QString &interfaceId,
                              std::stop_token stop = {});

} // namespace spell

/*
 * Guesses the language of a forum by counting, for each installed dictionary, how many words of a
 * sample it accepts. sampleForum() reads the words from the folder, and guessLanguage() loads the
 * dictionaries one by one and keeps the best with its checker, so the winner need not be loaded
 * again. The two share no state: the caller carries the words from one to the other.
 */
#include "LanguageGuess.h"

#include "WordSplitter.h"
#include "store/ForumTexts.h"

#include <algorithm>

namespace spell {

ForumSample sampleForum(const QString &forumFolder)
{
    ForumSample sample;
    const QList<store::CannedFile> files = store::forumFiles(forumFolder);
    sample.texts = int(files.size());
    const qsizetype sampled = std::min<qsizetype>(files.size(), kSampledTexts);
    // An empty forum leaves here, before the division by `sampled`.
    if (sampled == 0)
        return sample;
    // 20 texts give 20 words each, 3 give 133, a single one 400. What a short text leaves of its
    // share is not passed on to the others.
    const qsizetype wordsPerText = kSampledWords / sampled;
    const store::ForumFolder folder(forumFolder);
    for (qsizetype i = 0; i < sampled; ++i) {
        const std::optional<textfile::FileText> text = folder.read(files[i].fileName());
        // A text that cannot be read gives no words but still counts in sample.texts.
        if (!text)
            continue;
        const SplitWords split = splitWords(text->text);
        const size_t taken = std::min<size_t>(split.words.size(), size_t(wordsPerText));
        for (size_t w = 0; w < taken; ++w)
            sample.words.append(text->text.mid(split.words[w].start, split.words[w].length));
    }
    return sample;
}

GuessedLanguage guessLanguage(const QStringList &words, const QList<LanguageChoice> &choices,
                              const Dictionaries &dictionaries, const QString &interfaceId, std::stop_token stop)
{
    const auto interfaceChoice = std::find_if(choices.cbegin(), choices.cend(),
                                              [&](const LanguageChoice &choice) { return choice.holds(interfaceId); });
    GuessedLanguage best;
    if (choices.isEmpty())
        return best;
    // Nothing to weigh: the tie of no words at all.
    if (words.isEmpty()) {
        best.id = interfaceChoice != choices.cend() ? interfaceChoice->id : choices.constFirst().id;
        return best;
    }
    // Below any real count, so a dictionary that knows none of the words still beats having no
    // guess.
    int bestKnown = -1;
    for (const LanguageChoice &choice : choices) {
        // Looked at between dictionaries: one being loaded or counted is finished first.
        if (stop.stop_requested())
            return {};
        const std::optional<DictionaryFiles> files = dictionaries.find(choice.id);
        std::shared_ptr<const SpellChecker> checker = files ? SpellChecker::load(*files) : nullptr;
        if (!checker)
            continue;
        const int known = int(std::count_if(words.cbegin(), words.cend(),
                                            [&](const QString &word) { return checker->isCorrect(word); }));
        const bool interfaces = interfaceChoice != choices.cend() && choice.id == interfaceChoice->id;
        // On equal counts the earlier choice stays, unless the later one is the interface
        // language's.
        if (known > bestKnown || (known == bestKnown && interfaces)) {
            bestKnown = known;
            best = {choice.id, std::move(checker)};
        }
    }
    return best;
}

} // namespace spell

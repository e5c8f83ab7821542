#pragma once

#include "Dictionaries.h"

#include <QHash>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <mutex>

// One loaded dictionary (through Nuspell). Const and safe to share between
// threads: the highlighter asks it on the window's thread, a report in the
// background.
class SpellChecker
{
public:
    // Reads the dictionary: a third of a second for French, so never on the
    // window's thread. None when its files cannot be read or are no
    // dictionary.
    static std::shared_ptr<const SpellChecker> load(const DictionaryFiles &files);

    ~SpellChecker();
    SpellChecker(const SpellChecker &) = delete;
    SpellChecker &operator=(const SpellChecker &) = delete;

    const QString &id() const { return m_id; }

    // Whether the dictionary knows `word`, a word as splitWords finds it.
    // A word longer than spell::kLongestWord is never asked about.
    bool isCorrect(QStringView word) const;
    // Whether the dictionary knows `form`, a word in its dictionary form,
    // asked of the library every time: for the many candidates of the
    // suggestions, which would crowd the words of the texts out of the cache.
    bool knows(const QString &form) const;
    // The dictionary's best guesses for `word`, the likeliest first. Takes
    // a tenth of a second or more.
    QStringList suggestions(QStringView word, int most = 5) const;

private:
    struct Library;
    SpellChecker(QString id, std::unique_ptr<Library> library);

    QString m_id;
    // Nuspell's spell() and suggest() are const and may run side by side,
    // so a long suggestion in the background never holds up the window's
    // checking.
    std::unique_ptr<Library> m_library;
    // Texts repeat their words: each is asked of the library once.
    mutable std::mutex m_cacheMutex;
    mutable QHash<QString, bool> m_cache;
};

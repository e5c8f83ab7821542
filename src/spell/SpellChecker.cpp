/*
 * Tells whether a word is spelled right, and what might replace it, from one Nuspell dictionary
 * read by load(). isCorrect() brings the word to its dictionary form and remembers the answer in a
 * cache; knows() and suggestions() ask the library directly. The mutex guards the cache alone,
 * since the dictionary is not changed once loaded.
 */
#include "SpellChecker.h"

#include "WordSplitter.h"

#include <QFile>

#include <nuspell/dictionary.hxx>

#include <fstream>

namespace {

// Enough for every word of a large store; beyond it the cache starts again.
constexpr qsizetype kCachedWords = 200'000;

} // namespace

struct SpellChecker::Library {
    nuspell::Dictionary dictionary;
};

SpellChecker::SpellChecker(QString id, std::unique_ptr<Library> library)
    : m_id(std::move(id))
    , m_library(std::move(library))
{
}

// Defaulted here, where Library is complete: the unique_ptr needs its definition to delete it.
SpellChecker::~SpellChecker() = default;

std::shared_ptr<const SpellChecker> SpellChecker::load(const DictionaryFiles &files)
{
    std::ifstream aff(QFile::encodeName(files.affPath).toStdString());
    std::ifstream dic(QFile::encodeName(files.dicPath).toStdString());
    if (!aff || !dic)
        return nullptr;
    auto library = std::make_unique<Library>();
    try {
        library->dictionary.load_aff_dic(aff, dic);
    } catch (const std::exception &) {
        return nullptr;
    }
    // The constructor is private, out of make_shared's reach.
    return std::shared_ptr<const SpellChecker>(new SpellChecker(files.id, std::move(library)));
}

bool SpellChecker::isCorrect(QStringView word) const
{
    // Too long to be asked about counts as correct, so it is not reported.
    if (word.size() > spell::kLongestWord)
        return true;
    const QString form = spell::dictionaryForm(word);
    {
        const std::lock_guard lock(m_cacheMutex);
        const auto cached = m_cache.constFind(form);
        if (cached != m_cache.constEnd())
            return *cached;
    }
    // Asked without the lock, so a slow lookup holds up no other thread. Two threads may then look
    // up the same word at once; both store the same answer.
    const bool correct = knows(form);
    const std::lock_guard lock(m_cacheMutex);
    if (m_cache.size() >= kCachedWords)
        m_cache.clear();
    m_cache.insert(form, correct);
    return correct;
}

bool SpellChecker::knows(const QString &form) const
{
    return m_library->dictionary.spell(form.toStdString());
}

QStringList SpellChecker::suggestions(QStringView word, int most) const
{
    if (word.size() > spell::kLongestWord)
        return {};
    std::vector<std::string> found;
    m_library->dictionary.suggest(spell::dictionaryForm(word).toStdString(), found);
    QStringList result;
    for (const std::string &suggestion : found) {
        // The library has done all its work by now: a smaller `most` shortens the list, not the
        // wait.
        if (result.size() >= most)
            break;
        result.append(QString::fromStdString(suggestion));
    }
    return result;
}

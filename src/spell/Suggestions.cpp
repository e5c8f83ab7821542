#include "Suggestions.h"

#include <QSet>

#include <algorithm>
#include <span>
#include <tuple>
#include <vector>

namespace spell {

namespace {

struct LetterForms {
    char16_t letter;
    const char16_t *forms;
};

// What each language writes on its letters, and the letters its writers
// take for one another because they sound alike; in Spanish an "h" is
// silent, so one too many or too few is a slip of the ear too.
struct LanguageLetters {
    std::span<const LetterForms> accents;
    std::u16string_view alike;  // pairs of letters, a blank between pairs
    bool silentH = false;
};

constexpr LetterForms kFrench[] = {{u'a', u"àâä"}, {u'c', u"ç"},  {u'e', u"éèêë"}, {u'i', u"îï"},
                                   {u'o', u"ôö"},  {u'u', u"ùûü"}, {u'y', u"ÿ"}};
constexpr LetterForms kSpanish[] = {{u'a', u"á"}, {u'e', u"é"}, {u'i', u"í"},
                                    {u'n', u"ñ"}, {u'o', u"ó"}, {u'u', u"úü"}};
// "café", "naïve", "résumé".
constexpr LetterForms kEnglish[] = {{u'e', u"é"}, {u'i', u"ï"}};
// For a language without a table of its own, the accents of the Latin
// languages most often written, bounded like the others.
constexpr LetterForms kLatin[] = {{u'a', u"àáâãä"}, {u'c', u"ç"},  {u'e', u"èéêë"}, {u'i', u"ìíîï"},
                                  {u'n', u"ñ"},      {u'o', u"òóôõö"}, {u'u', u"ùúûü"}, {u'y', u"ýÿ"}};

LanguageLetters lettersOf(QStringView language)
{
    const QStringView code = language.left(2);
    if (code.compare(u"fr", Qt::CaseInsensitive) == 0)
        return {kFrench, u"cs sz ck kq mn iy gj"};
    if (code.compare(u"es", Qt::CaseInsensitive) == 0)
        return {kSpanish, u"bv sz cz cs ck kq yi gj mn", true};
    if (code.compare(u"en", Qt::CaseInsensitive) == 0)
        return {kEnglish, u"cs ck sz iy mn ei ea"};
    return {kLatin, u""};
}

QStringView formsOf(QChar letter, const LanguageLetters &letters)
{
    for (const LetterForms &forms : letters.accents)
        if (letter == QChar(forms.letter))
            return QStringView(forms.forms);
    return {};
}

// Candidates asked of the dictionary for one word, in all: enough for every
// one-letter change of a long word with two of its letters re-accented, at
// a few microseconds each.
constexpr int kLookups = 15'000;
// Accented letters put on one candidate: words with more are rare, and each
// more multiplies the candidates.
constexpr int kAccentsSameLetters = 3;
constexpr int kAccentsOneLetterAway = 2;

constexpr std::u16string_view kAlphabet = u"abcdefghijklmnopqrstuvwxyz";

// Asks the dictionary each candidate once, within the bound.
class Lookups
{
public:
    Lookups(const Accepts &accepts, QStringView word)
        : m_accepts(accepts)
    {
        m_asked.insert(word.toString());
    }

    bool exhausted() const { return m_left <= 0; }

    bool accepts(const QString &candidate)
    {
        if (exhausted() || m_asked.contains(candidate))
            return false;
        m_asked.insert(candidate);
        --m_left;
        return m_accepts(candidate);
    }

private:
    const Accepts &m_accepts;
    QSet<QString> m_asked;
    int m_left = kLookups;
};

// The typed word's case on a candidate: a capital where the word starts
// with one.
QString inCaseOf(QString candidate, QStringView word)
{
    if (!word.isEmpty() && !candidate.isEmpty() && word[0].isUpper())
        candidate[0] = candidate[0].toUpper();
    return candidate;
}

// Calls `use` with each form of `folded` that has exactly `count` of its
// letters accented, until it returns false.
template <typename Use>
bool forEachAccenting(const QString &folded, const LanguageLetters &letters, int count, Use &&use)
{
    std::vector<std::pair<qsizetype, QStringView>> places;
    for (qsizetype i = 0; i < folded.size(); ++i)
        if (const QStringView forms = formsOf(folded[i], letters); !forms.isEmpty())
            places.emplace_back(i, forms);
    QString candidate = folded;
    // Picks the accented places from `from` on, each with each of its forms.
    const auto pick = [&](auto &self, size_t from, int left) -> bool {
        if (left == 0)
            return use(candidate);
        for (size_t place = from; place + size_t(left) <= places.size(); ++place) {
            const auto &[at, forms] = places[place];
            for (QChar form : forms) {
                candidate[at] = form;
                if (!self(self, place + 1, left - 1))
                    return false;
            }
            candidate[at] = folded[at];
        }
        return true;
    };
    return pick(pick, 0, count);
}

struct Edit {
    QString folded;
    int cost;  // 1 for a slip people often make, 2 for any other, 3 on the first letter
};

bool alike(QChar a, QChar b, const LanguageLetters &letters)
{
    for (size_t i = 0; i + 1 < letters.alike.size(); i += 3) {
        const QChar first(letters.alike[i]), second(letters.alike[i + 1]);
        if ((a == first && b == second) || (a == second && b == first))
            return true;
    }
    return false;
}

// A letter added or taken that doubles one beside it, or a silent one.
int insertionCost(const QString &longer, qsizetype at, const LanguageLetters &letters)
{
    const QChar letter = longer[at];
    const bool doubled = (at > 0 && longer[at - 1] == letter) || (at + 1 < longer.size() && longer[at + 1] == letter);
    return doubled || (letters.silentH && letter == u'h') ? 1 : 2;
}

// People seldom miss the first letter of a word, but for a slip they often
// make.
int onLetter(qsizetype at, int cost)
{
    return at == 0 && cost > 1 ? 3 : cost;
}

// Every word one insertion, deletion, substitution or swap of neighbours
// away from `folded`, written with plain letters.
std::vector<Edit> oneLetterAway(const QString &folded, const LanguageLetters &letters)
{
    std::vector<Edit> edits;
    for (qsizetype i = 0; i + 1 < folded.size(); ++i) {
        if (folded[i] == folded[i + 1])
            continue;
        QString swapped = folded;
        std::swap(swapped[i], swapped[i + 1]);
        edits.push_back({swapped, 1});
    }
    for (qsizetype i = 0; i < folded.size(); ++i) {
        QString shorter = folded;
        shorter.remove(i, 1);
        edits.push_back({shorter, onLetter(i, insertionCost(folded, i, letters))});
    }
    for (qsizetype i = 0; i < folded.size(); ++i) {
        for (char16_t letter : kAlphabet) {
            if (folded[i] == QChar(letter))
                continue;
            QString changed = folded;
            changed[i] = QChar(letter);
            edits.push_back({changed, onLetter(i, alike(folded[i], QChar(letter), letters) ? 1 : 2)});
        }
    }
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        for (char16_t letter : kAlphabet) {
            QString longer = folded;
            longer.insert(i, QChar(letter));
            edits.push_back({longer, onLetter(i, insertionCost(longer, i, letters))});
        }
    }
    return edits;
}

struct Found {
    int cost;
    int accents;
    QString word;
};

} // namespace

QStringView accentedForms(QChar letter, QStringView language)
{
    return formsOf(letter, lettersOf(language));
}

QString foldAccents(QStringView word)
{
    QString folded;
    folded.reserve(word.size());
    for (QChar c : word) {
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        folded += decomposed.isEmpty() ? c : decomposed[0];
    }
    return folded.toLower();
}

QStringList rankedSuggestions(QStringView word, QStringView language, const Accepts &accepts,
                              const OwnSuggestions &own, int most)
{
    QStringList result;
    if (word.isEmpty() || most <= 0)
        return result;
    const LanguageLetters letters = lettersOf(language);
    const QString folded = foldAccents(word);
    Lookups lookups(accepts, word);

    // The same letters: with the word's case, or capitalised for a name.
    const bool lowerCase = !word[0].isUpper();
    for (int count = 0; count <= kAccentsSameLetters && result.size() < most && !lookups.exhausted(); ++count) {
        forEachAccenting(folded, letters, count, [&](const QString &accented) {
            for (const QString &candidate : {inCaseOf(accented, word), lowerCase ? inCaseOf(accented, u"A") : QString()})
                if (!candidate.isEmpty() && result.size() < most && lookups.accepts(candidate))
                    result.append(candidate);
            return result.size() < most && !lookups.exhausted();
        });
    }

    // One letter away: the cheaper slips first, fewer accents first; plain
    // forms of every edit are asked before any accented one.
    std::vector<Found> found;
    const std::vector<Edit> edits = oneLetterAway(folded, letters);
    for (int count = 0; count <= kAccentsOneLetterAway && !lookups.exhausted(); ++count) {
        for (const Edit &edit : edits) {
            forEachAccenting(edit.folded, letters, count, [&](const QString &accented) {
                const QString candidate = inCaseOf(accented, word);
                if (lookups.accepts(candidate))
                    found.push_back({edit.cost, count, candidate});
                return !lookups.exhausted();
            });
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.cost, a.accents) < std::tie(b.cost, b.accents);
    });
    // The dictionary's guesses reach further than one letter: a third of
    // the places are kept for them unless it has fewer.
    const qsizetype beforeOwn = std::max<qsizetype>(result.size(), most - most / 3);
    auto next = found.cbegin();
    const auto takeFound = [&](qsizetype upTo) {
        for (; next != found.cend() && result.size() < upTo; ++next)
            if (!result.contains(next->word))
                result.append(next->word);
    };
    takeFound(beforeOwn);
    if (result.size() < most && own) {
        for (const QString &guess : own())
            if (result.size() < most && guess != word && !result.contains(guess))
                result.append(guess);
    }
    takeFound(most);
    return result;
}

} // namespace spell

// Nuspell beside Hunspell on the French dictionary that Debian installs:
// loading it, checking words of a moderator's answer, and whether the word
// meant is among the first five suggestions for common French misspellings.
#include <benchmark/benchmark.h>

#include <hunspell/hunspell.hxx>
#include <nuspell/dictionary.hxx>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both paths are set before main starts, so they are ready when the checkers' constructors read
// them.
const std::string kAff = "/usr/share/hunspell/fr_FR.aff";
const std::string kDic = "/usr/share/hunspell/fr_FR.dic";

// What people write, and the word they meant.
const std::pair<const char *, const char *> kMisspellings[] = {
    {"apeller", "appeler"},           {"developpement", "développement"}, {"connection", "connexion"},
    {"addresse", "adresse"},          {"parmis", "parmi"},                {"malgrés", "malgré"},
    {"occurence", "occurrence"},      {"rhytme", "rythme"},               {"dilemne", "dilemme"},
    {"aggrandir", "agrandir"},        {"courrir", "courir"},              {"mourrir", "mourir"},
    {"professionel", "professionnel"}, {"personalisé", "personnalisé"},   {"éxemple", "exemple"},
    {"definitivement", "définitivement"}, {"interressant", "intéressant"}, {"notament", "notamment"},
    {"evidemment", "évidemment"},     {"acceuil", "accueil"},             {"receuillir", "recueillir"},
    {"bizzare", "bizarre"},           {"hypotèse", "hypothèse"},          {"enmener", "emmener"},
    {"succés", "succès"},             {"derniérement", "dernièrement"},   {"probléme", "problème"},
    {"cauchemard", "cauchemar"},      {"dévellopper", "développer"},      {"néamoins", "néanmoins"},
    {"apparament", "apparemment"},    {"language", "langage"},
};

// A moderator's answer, with two slips in it.
const char *const kText =
    "Bonjour et bienvenue sur le forum. Avant de poster un nouveau message, merci de lire les règles "
    "de la section et de faire une recherche : la réponse à votre question a peut-être déjà été donnée. "
    "Pour les problèmes de connexion, vérifiez d'abord votre mot de passe, puis videz le cache de votre "
    "navigateur. Si le problème persiste, envoyez-nous l'adresse de la page et une capture d'écran. "
    "Les messages en double seront supprimés sans avertissement, et les comptes qui publient de la "
    "publicité seront bannis. Aujourd'hui, l'équipe de modération répond aux questions dans la journée ; "
    "c'est-à-dire qu'il faut parfois patienter quelques heures. Merci de votre compréhention et bonne "
    "continuation sur le forum, où chacun est le bienvenu tant qu'il respecte les autres membres et "
    "leurs opinions, même quand elles diffèrent des siennes. Nous vous remercions de votre patiance.";

// Splits kText at white space into the words given to both checkers. Apostrophes and hyphens stay
// inside a word, so "c'est-à-dire" is checked as one.
std::vector<std::string> textWords()
{
    std::vector<std::string> words;
    std::istringstream stream(kText);
    for (std::string word; stream >> word;) {
        // Strips trailing punctuation byte by byte, "forum." becoming "forum". These marks are
        // ASCII and never occur inside a multi-byte UTF-8 character, so an accented last letter
        // stays whole.
        while (!word.empty() && std::string(".,;:").find(word.back()) != std::string::npos)
            word.pop_back();
        // French typography puts a space before a colon or semicolon, so such a mark arrives as a
        // token of its own and is empty by now.
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

// Gives Nuspell the shape the benchmark templates expect of a Checker: a default constructor that
// loads the dictionary, spell and suggest. HunspellChecker offers the same, so one template serves
// both libraries.
struct Nuspell {
    nuspell::Dictionary dictionary;
    // Takes only the .aff path; Nuspell finds the .dic file of the same name beside it.
    Nuspell() { dictionary.load_aff_dic(kAff); }
    bool spell(const std::string &word) const { return dictionary.spell(word); }
    std::vector<std::string> suggest(const std::string &word) const
    {
        std::vector<std::string> out;
        dictionary.suggest(word, out);
        return out;
    }
};

struct HunspellChecker {
    Hunspell dictionary{kAff.c_str(), kDic.c_str()};
    // Not const, unlike Nuspell's, because Hunspell's own spell is not; the templates therefore
    // hold their checker as a non-const object. Words are passed as the UTF-8 bytes of this
    // source, with no conversion to the dictionary's encoding.
    bool spell(const std::string &word) { return dictionary.spell(word); }
    std::vector<std::string> suggest(const std::string &word) { return dictionary.suggest(word); }
};

template <class Checker> void BM_Load(benchmark::State &state)
{
    for (auto _ : state) {
        // The checker is destroyed at the end of each iteration, so the time covers freeing the
        // dictionary as well as loading it.
        auto checker = std::make_unique<Checker>();
        benchmark::DoNotOptimize(checker.get());
    }
}

template <class Checker> void BM_Check(benchmark::State &state)
{
    // Loaded once, outside the timed loop, and kept for all iterations, so anything a library
    // remembers between calls carries over.
    Checker checker;
    const std::vector<std::string> words = textWords();
    for (auto _ : state)
        for (const std::string &word : words)
            benchmark::DoNotOptimize(checker.spell(word));
    // One item is one word, which makes the reported rate words per second.
    state.SetItemsProcessed(state.iterations() * int64_t(words.size()));
}

// Counts the misspellings whose word meant is among the first five
// suggestions, and times one round of suggestions.
template <class Checker> void BM_Suggest(benchmark::State &state)
{
    Checker checker;
    int found = 0;
    for (auto _ : state) {
        // Starts again each round, so the counter holds the hits of the last round and not a sum
        // that grows with the iterations.
        found = 0;
        for (const auto &[wrong, meant] : kMisspellings) {
            std::vector<std::string> suggestions = checker.suggest(wrong);
            // Keeps at most five; a shorter list stays as it is, as min(2, 5) = 2 shows, because a
            // plain resize to 5 would pad it with empty strings.
            suggestions.resize(std::min<size_t>(suggestions.size(), 5));
            // Adds 1 for a match and 0 otherwise, whatever the rank within the five. The
            // comparison is on exact bytes, so accents and capitals must agree.
            found += std::find(suggestions.begin(), suggestions.end(), meant) != suggestions.end();
        }
    }
    state.counters["meant_in_first_5"] = found;
    // Published beside the hits so that they can be read as a share of the list.
    state.counters["misspellings"] = double(std::size(kMisspellings));
}

BENCHMARK(BM_Load<Nuspell>)->Name("BM_Load/nuspell")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<HunspellChecker>)->Name("BM_Load/hunspell")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check<Nuspell>)->Name("BM_Check/nuspell")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check<HunspellChecker>)->Name("BM_Check/hunspell")->Unit(benchmark::kMicrosecond);
// One iteration goes through the whole list, so the time shown is for all the misspellings
// together, not for one word.
BENCHMARK(BM_Suggest<Nuspell>)->Name("BM_Suggest/nuspell")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Suggest<HunspellChecker>)->Name("BM_Suggest/hunspell")->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// Stands outside the unnamed namespace because it defines main, which has to be global.
BENCHMARK_MAIN();

// Finding canned speeches by the words of their texts, on a store of 10,000
// canned speeches in eight forums, a tenth of them with two subcategories,
// about 5 MB of French text with accents and markup, in Windows-1252 and
// UTF-8: building the index, its memory, and each keystroke of a query typed
// letter by letter, beside the obvious way of reading every file at each
// keystroke.
#include "find/FindResultModel.h"
#include "find/StoreIndex.h"
#include "find/StoreReading.h"
#include "find/TextFolding.h"
#include "find/TextIndex.h"
#include "platform/FileError.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"
#include "store/StoreLayout.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr int kCannedCount = 10'000;
// Rows the find window shows at once; their context is part of a keystroke.
constexpr int kRowsOnScreen = 20;

const char *const kForums[] = {"Accueil", "Aide technique", "Comptes", "Facturation",
                               "Jeux", "Modération", "Musique", "Sécurité"};

// Words of moderators' answers, the frequent ones first.
const char *const kWords[] = {
    "le", "la", "de", "et", "les", "des", "un", "une", "vous", "à", "est", "pour", "votre", "en", "que", "qui",
    "pas", "sur", "dans", "il", "ne", "avec", "ce", "merci", "bonjour", "forum", "message", "sujet", "réponse",
    "compte", "mot", "passe", "règles", "modération", "été", "élève", "déjà", "très", "après", "où", "même",
    "problème", "question", "téléchargement", "connexion", "adresse", "courriel", "navigateur", "paramètres",
    "profil", "pseudo", "avatar", "signature", "facture", "paiement", "abonnement", "remboursement", "commande",
    "livraison", "délai", "bloqué", "depuis", "hier", "aujourd'hui", "demain", "semaine", "jeu", "partie",
    "serveur", "mise à jour", "mot de passe", "règles du forum", "version", "fichier", "image", "lien", "page",
    "catégorie", "section",
    "publication", "commentaire", "avertissement", "bannissement", "spam", "publicité", "doublon", "titre",
    "clair", "précis", "détaillé", "écrire", "lire", "consulter", "vérifier", "réessayer", "redémarrer",
    "effacer", "cache", "cookies", "sécurité", "confidentialité", "données", "personnelles", "équipe",
    "disposition", "patience", "compréhension", "cordialement", "n'hésitez", "contacter", "support",
    "musique", "album", "concert", "fête", "noël", "hôpital", "forêt", "garçon", "cœur", "œuvre", "naïf",
    "façon", "reçu", "général", "intérêt", "être", "avoir", "faire", "pouvoir", "falloir", "voir"};

struct Store {
    QTemporaryDir dir;
    QString root;
    qint64 textBytes = 0;
    int files = 0;
};

class TextMaker
{
public:
    std::string sentence()
    {
        std::string text;
        const int words = 6 + int(m_random() % 10);
        for (int i = 0; i < words; ++i) {
            std::string word = pickWord();
            if (i == 0 && word[0] >= 'a' && word[0] <= 'z')
                word[0] = char(word[0] - 'a' + 'A');
            const unsigned markup = m_random() % 100;
            if (markup < 4)
                word = "[b]" + word + "[/b]";
            else if (markup == 4)
                word = "[color=#c00000]" + word + "[/color]";
            else if (markup == 5)
                word = "[url=https://forum.example.org/viewtopic.php?t=" + std::to_string(m_random() % 100000) + "]"
                       + word + "[/url]";
            text += (i ? " " : "") + word;
        }
        return text + (m_random() % 5 == 0 ? " ?" : ".");
    }

    // About `size` bytes of text in paragraphs, CR LF between lines.
    std::string text(size_t size)
    {
        std::string text;
        while (text.size() < size)
            text += sentence() + (m_random() % 3 == 0 ? "\r\n\r\n" : " ");
        return text;
    }

    std::string title(int number)
    {
        std::string title = pickWord() + " " + pickWord();
        return title + " " + std::to_string(number);
    }

    size_t textSize() { return 150 + m_random() % 550; }
    bool inUtf8() { return m_random() % 10 < 3; }

private:
    // Frequent words come up more: the rank of a word is drawn by a power law.
    std::string pickWord()
    {
        const size_t count = std::size(kWords);
        const double u = double(m_random()) / double(std::mt19937::max());
        return kWords[std::min(count - 1, size_t(double(count) * u * u * u))];
    }

    std::mt19937 m_random{20240611};
};

void writeFile(const QString &path, const std::string &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
}

const Store &store()
{
    static const std::unique_ptr<Store> made = [] {
        auto store = std::make_unique<Store>();
        store->root = store->dir.path() + QStringLiteral("/Canneds/");
        TextMaker maker;
        const auto write = [&](const QString &path) {
            const std::string utf8 = maker.text(maker.textSize());
            const std::string bytes =
                maker.inUtf8() ? utf8 : textcodec::encode(utf8, textcodec::Encoding::Windows1252);
            writeFile(path, bytes);
            store->textBytes += qint64(bytes.size());
            ++store->files;
        };
        const int perForum = kCannedCount / int(std::size(kForums));
        for (int i = 0; i < kCannedCount; ++i) {
            const QString forum = store->root + QString::fromUtf8(kForums[i / perForum]) + u'/';
            QDir().mkpath(forum);
            const QString title = forum + QString::fromStdString(maker.title(i));
            write(title + QStringLiteral(".txt"));
            if (i % 10 == 0) {
                write(title + QStringLiteral(".Court"));
                write(title + QStringLiteral(".Long"));
            }
        }
        return store;
    }();
    return *made;
}

void reportStore(benchmark::State &state)
{
    state.counters["files"] = store().files;
    state.counters["text_MB"] = double(store().textBytes) / 1e6;
}

TextIndex buildIndex()
{
    const std::atomic<bool> stop{false};
    TextIndex index;
    index.apply(storereading::read(store().root, IndexScope::wholeStore(), {}, stop));
    return index;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Processor time of every thread of the process, in seconds: the reading
// runs on all cores, and on a busy machine its wall time mostly waits.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_IndexBuild(benchmark::State &state)
{
    const double start = processorSeconds();
    for (auto _ : state) {
        const TextIndex index = buildIndex();
        benchmark::DoNotOptimize(index.documentCount());
    }
    state.counters["all_threads_cpu_ms"] = (processorSeconds() - start) * 1e3 / double(state.iterations());
    reportStore(state);
}

// The part of a build that runs on the GUI thread: taking in what the worker
// read.
void BM_IndexTakeIn(benchmark::State &state)
{
    const std::atomic<bool> stop{false};
    const IndexUpdate update = storereading::read(store().root, IndexScope::wholeStore(), {}, stop);
    std::optional<TextIndex> index;
    for (auto _ : state) {
        state.PauseTiming();
        IndexUpdate copy = update;
        index.emplace();
        state.ResumeTiming();
        index->apply(std::move(copy));
        benchmark::DoNotOptimize(index->documentCount());
        state.PauseTiming();
        index.reset();
        copy = {};
        state.ResumeTiming();
    }
}

// The same, as the program runs it: read in a worker thread, taken in on the
// GUI thread.
void BM_IndexBuildInBackground(benchmark::State &state)
{
    for (auto _ : state) {
        StoreIndex index;
        QEventLoop loop;
        QObject::connect(&index, &StoreIndex::changed, &loop, &QEventLoop::quit);
        index.rebuild(store().root);
        loop.exec();
        benchmark::DoNotOptimize(index.isReady());
    }
    reportStore(state);
}

void BM_IndexMemory(benchmark::State &state)
{
    // Made before counting: the store, and the folding table that is built
    // once whatever the store.
    store();
    textfold::fold(u"\u00e9t\u00e9");
    size_t added = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto index = std::make_unique<TextIndex>(buildIndex());
        added = heapInUse() - before;
        benchmark::DoNotOptimize(index->documentCount());
    }
    reportStore(state);
    state.counters["index_MB"] = double(added) / 1e6;
    state.counters["index_per_text_byte"] = double(added) / double(store().textBytes);
}

// What the window does at a keystroke: the search, then the context of the
// rows on screen.
void showResults(const QString &root, const FindQuery &query, SearchResults results)
{
    FindResultModel model;
    model.setResults(root, query, std::move(results.shown));
    for (int row = 0; row < std::min(model.rowCount(), kRowsOnScreen); ++row)
        benchmark::DoNotOptimize(model.data(model.index(row), FindResultModel::RichTextRole));
}

// Every text the field holds while `typed` is typed, one per keystroke.
std::vector<QString> keystrokes(const QString &typed)
{
    std::vector<QString> texts;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        texts.push_back(typed.left(length));
    return texts;
}

void reportMedian(benchmark::State &state, std::vector<double> &seconds)
{
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["max_ms"] = seconds.back() * 1e3;
}

void BM_KeystrokeWithIndex(benchmark::State &state, const QString &typed)
{
    const TextIndex index = buildIndex();
    const std::vector<QString> texts = keystrokes(typed);
    std::vector<double> seconds;
    size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const FindQuery query = parseQuery(texts[next++ % texts.size()]);
        showResults(store().root, query, index.search(query, 300));
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    reportMedian(state, seconds);
}

// The obvious way: at each keystroke, list the store, read, decode and fold
// every file, and keep the ones that hold every term.
void naiveKeystroke(const QString &root, const FindQuery &query)
{
    std::vector<FoundDocument> found;
    const auto holdsAll = [&query](const std::string &folded, const std::string &orFolded) {
        return std::all_of(query.terms.begin(), query.terms.end(), [&](const std::string &term) {
            return folded.find(term) != std::string::npos || orFolded.find(term) != std::string::npos;
        });
    };
    for (const QString &forum : store::forumFolders(root)) {
        for (const store::CannedEntry &canned : store::cannedEntries(root + forum)) {
            QStringList extensions = canned.subcats;
            extensions.prepend(QStringLiteral("txt"));
            for (const QString &extension : extensions) {
                const DocumentName name{forum, canned.title, extension};
                std::string text;
                try {
                    text = textfold::fold(textfile::load(root + name.path()));
                } catch (const FileError &) {
                    continue;
                }
                const std::string heading =
                    textfold::fold(name.isSubcat() ? name.title + u' ' + name.extension : name.title);
                if (holdsAll(heading, {}))
                    found.push_back({name, true});
                else if (holdsAll(text, heading))
                    found.push_back({name, false});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const FoundDocument &a, const FoundDocument &b) {
        return a.titleMatch != b.titleMatch ? a.titleMatch : compareListed(a.name, b.name) < 0;
    });
    const auto shown = std::min<size_t>(found.size(), 300);
    showResults(root, query, {{found.begin(), found.begin() + qsizetype(shown)}, qsizetype(found.size() - shown)});
}

void BM_KeystrokeNaiveScan(benchmark::State &state, const QString &typed)
{
    const std::vector<QString> texts = keystrokes(typed);
    std::vector<double> seconds;
    size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        naiveKeystroke(store().root, parseQuery(texts[next++ % texts.size()]));
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    reportMedian(state, seconds);
}

void registerKeystrokes(const char *name, const QString &typed)
{
    benchmark::RegisterBenchmark((std::string("BM_KeystrokeWithIndex/") + name).c_str(), BM_KeystrokeWithIndex, typed)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_KeystrokeNaiveScan/") + name).c_str(), BM_KeystrokeNaiveScan, typed)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(int(typed.size()));
}

} // namespace

BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_IndexTakeIn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexBuildInBackground)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_IndexMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerKeystrokes("OneWord", QStringLiteral("remboursement"));
    registerKeystrokes("TwoWords", QStringLiteral("mot passe"));
    registerKeystrokes("ThreeWords", QStringLiteral("compte bloqué depuis"));
    registerKeystrokes("Phrase", QStringLiteral("\"règles du forum\""));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

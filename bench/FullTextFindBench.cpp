// Finding canned speeches by the words of their texts, on stores of 10,000
// and 50,000 canned speeches in eight forums, a tenth of them with two
// subcategories, about 5 MB and 27 MB of French text with accents and markup,
// in Windows-1252 and UTF-8: building the index, its memory, how long the
// window's thread stops while it takes the index in, and each keystroke of a
// query typed letter by letter as the find window runs it (its percentiles
// beside those of a plain scan of every text the index holds, in the same
// run, and at the end over all the goal's queries), in the window itself, and
// on the smaller store the obvious way of reading every file.
#include "GeneratedStore.h"
#include "Keystrokes.h"

#include "find/FindResultModel.h"
#include "find/FindWindow.h"
#include "find/SearchRunner.h"
#include "find/StoreIndex.h"
#include "find/StoreReading.h"
#include "find/TextFolding.h"
#include "find/TextIndex.h"
#include "platform/BackgroundWork.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "store/StoreLayout.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>

#include <malloc.h>
#include <sys/resource.h>

namespace {

// Rows the find window shows at once; their context is part of a keystroke.
constexpr int kRowsOnScreen = 20;

using generatedstore::store;

int cannedCount(const benchmark::State &state)
{
    return int(state.range(0));
}

void reportStore(benchmark::State &state)
{
    state.counters["files"] = store(cannedCount(state)).files;
    state.counters["text_MB"] = double(store(cannedCount(state)).textBytes) / 1e6;
}

IndexUpdate readStore(int cannedCount)
{
    const std::atomic<bool> stop{false};
    return storereading::read(store(cannedCount).root, IndexScope::wholeStore(), {}, stop,
                              *QThreadPool::globalInstance());
}

TextIndex buildIndex(int cannedCount)
{
    return TextIndex().updated(readStore(cannedCount));
}

// Built once per store for the keystrokes.
std::shared_ptr<const TextIndex> builtIndex(int cannedCount)
{
    static std::map<int, std::shared_ptr<const TextIndex>> built;
    std::shared_ptr<const TextIndex> &index = built[cannedCount];
    if (!index)
        index = std::make_shared<const TextIndex>(buildIndex(cannedCount));
    return index;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double seconds(const timeval &t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Processor time of every thread of the process, in seconds: the reading
// runs on all cores, and on a busy machine its wall time mostly waits.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor time of the calling thread alone.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_IndexBuild(benchmark::State &state)
{
    // Written before: the first build is timed like the others.
    store(cannedCount(state));
    const double start = processorSeconds();
    for (auto _ : state) {
        const TextIndex index = buildIndex(cannedCount(state));
        benchmark::DoNotOptimize(index.documentCount());
    }
    state.counters["all_threads_cpu_ms"] = (processorSeconds() - start) * 1e3 / double(state.iterations());
    reportStore(state);
}

// The part of a build after the reading: making the index of what was read.
void BM_IndexFromReading(benchmark::State &state)
{
    const IndexUpdate update = readStore(cannedCount(state));
    for (auto _ : state) {
        state.PauseTiming();
        IndexUpdate copy = update;
        state.ResumeTiming();
        const TextIndex index = TextIndex().updated(std::move(copy));
        benchmark::DoNotOptimize(index.documentCount());
    }
}

void BM_IndexMemory(benchmark::State &state)
{
    // Made before counting: the store, and the folding table that is built
    // once whatever the store.
    store(cannedCount(state));
    textfold::fold(u"\u00e9t\u00e9");
    size_t added = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        auto index = std::make_unique<TextIndex>(buildIndex(cannedCount(state)));
        added = heapInUse() - before;
        benchmark::DoNotOptimize(index->documentCount());
    }
    reportStore(state);
    state.counters["index_MB"] = double(added) / 1e6;
    state.counters["index_per_text_byte"] = double(added) / double(store(cannedCount(state)).textBytes);
}

FindWindow::TextLookup keyNames()
{
    return [](const UiTextKey &key) { return key.key(); };
}

// The window's thread while the whole store is read and taken in, with the
// find window open on a query: the longest time between two turns of its
// event loop, in wall time and in the thread's own processor time (on a busy
// machine the wall time also counts the turns the system gave to others).
// Range 1: 0 for the first index, 1 for one that replaces a full index.
void BM_IndexTakeInStall(benchmark::State &state)
{
    const QString root = store(cannedCount(state)).root;
    double longestWall = 0;
    double longestOwn = 0;
    BackgroundWork work;
    for (auto _ : state) {
        StoreIndex index(work.findReading());
        FindWindow window(index, work.searching(), keyNames());
        window.popUp();
        // Listed and painted once before: the first look of a window is not
        // what is measured.
        const auto listed = [&] {
            QEventLoop loop;
            QObject::connect(window.resultList->model(), &QAbstractItemModel::modelReset, &loop, [&] {
                if (!index.isReading())
                    loop.quit();
            });
            loop.exec();
            QCoreApplication::processEvents();
        };
        window.searchField->setText(QStringLiteral("mot passe"));
        listed();
        if (state.range(1) == 1) {
            index.rebuild(root);
            listed();
        }
        QEventLoop loop;
        QObject::connect(window.resultList->model(), &QAbstractItemModel::modelReset, &loop, [&] {
            if (index.isReady() && !index.isReading())
                loop.quit();
        });
        QTimer tick;
        auto lastWall = std::chrono::steady_clock::now();
        double lastOwn = threadSeconds();
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            longestWall = std::max(longestWall, since(lastWall));
            longestOwn = std::max(longestOwn, threadSeconds() - lastOwn);
            lastWall = std::chrono::steady_clock::now();
            lastOwn = threadSeconds();
        });
        tick.start(0);
        index.rebuild(root);
        loop.exec();
        longestWall = std::max(longestWall, since(lastWall));
        longestOwn = std::max(longestOwn, threadSeconds() - lastOwn);
    }
    state.counters["longest_stall_wall_ms"] = longestWall * 1e3;
    state.counters["longest_stall_own_cpu_ms"] = longestOwn * 1e3;
    reportStore(state);
}

// What the window does with results: the model filled, and the context of
// the rows on screen.
void showResults(FindResultModel &model, const QString &root, const FindQuery &query, SearchResults results)
{
    model.setResults(root, query, std::move(results.shown));
    for (int row = 0; row < std::min(model.rowCount(), kRowsOnScreen); ++row)
        benchmark::DoNotOptimize(model.data(model.index(row), FindResultModel::RichTextRole));
}

void showResults(const QString &root, const FindQuery &query, SearchResults results)
{
    FindResultModel model;
    showResults(model, root, query, std::move(results));
}

struct Typing {
    QString typed;
    bool pasted = false;
    // One of the queries that the keystroke goal is measured over.
    bool inGoal = true;
    // Once typed, deleted letter by letter.
    bool deleted = false;
};

std::vector<QString> keystrokesOf(const Typing &typing)
{
    return keystrokes::of(typing.typed, typing.pasted, typing.deleted);
}

void reportMedian(benchmark::State &state, std::vector<double> &seconds, const char *prefix = "")
{
    std::sort(seconds.begin(), seconds.end());
    state.counters[std::string(prefix) + "median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters[std::string(prefix) + "max_ms"] = seconds.back() * 1e3;
}

// A plain scan: every folded text and title laid end to end, each term
// looked for through all of them at every keystroke.
class PlainScan
{
public:
    explicit PlainScan(int cannedCount)
    {
        for (IndexedFile &file : readStore(cannedCount).files) {
            const DocumentName &name = file.name;
            m_names.push_back(name);
            m_textStarts.push_back(m_texts.size());
            m_texts += file.folded->text;
            m_texts += '\0';
            m_headingStarts.push_back(m_headings.size());
            m_headings += textfold::foldName(headingOf(name));
            m_headings += '\0';
        }
    }

    SearchResults search(const FindQuery &query) const
    {
        std::vector<char> inDocument(m_names.size(), 1);
        std::vector<char> inHeading(m_names.size(), 1);
        for (const std::string &term : query.terms) {
            std::vector<char> inText(m_names.size());
            std::vector<char> inTitle(m_names.size());
            mark(m_texts, m_textStarts, term, inText);
            mark(m_headings, m_headingStarts, term, inTitle);
            for (size_t i = 0; i < m_names.size(); ++i) {
                inDocument[i] &= inText[i] | inTitle[i];
                inHeading[i] &= inTitle[i];
            }
        }
        SearchResults results;
        if (query.isEmpty())
            return results;
        for (const bool title : {true, false})
            for (size_t i = 0; i < m_names.size(); ++i)
                if (inDocument[i] && bool(inHeading[i]) == title) {
                    if (results.shown.size() < size_t(FindWindow::kShownResults))
                        results.shown.push_back({m_names[i], title});
                    else
                        ++results.notShown;
                }
        return results;
    }

private:
    static void mark(const std::string &all, const std::vector<size_t> &starts, const std::string &term,
                     std::vector<char> &holds)
    {
        size_t from = 0;
        while (const void *hit = ::memmem(all.data() + from, all.size() - from, term.data(), term.size())) {
            const size_t at = size_t(static_cast<const char *>(hit) - all.data());
            const size_t document = size_t(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
            holds[document] = 1;
            if (document + 1 == starts.size())
                break;
            from = starts[document + 1];
        }
    }

    std::vector<DocumentName> m_names;  // in list order
    std::string m_texts;
    std::string m_headings;
    std::vector<size_t> m_textStarts;
    std::vector<size_t> m_headingStarts;
};

const PlainScan &plainScan(int cannedCount)
{
    static std::map<int, std::unique_ptr<const PlainScan>> scans;
    std::unique_ptr<const PlainScan> &scan = scans[cannedCount];
    if (!scan)
        scan = std::make_unique<const PlainScan>(cannedCount);
    return *scan;
}

// The find window's way from a key to its rows, without the window: the
// search started on the searching pool, narrowing the one before when it
// can, its results given back on this thread, the model filled and the rows
// on screen given their context.
class WindowKeystroke
{
public:
    WindowKeystroke(std::shared_ptr<const TextIndex> index, QString root)
        : m_index(std::move(index)), m_root(std::move(root))
    {
        QObject::connect(&m_runner, &SearchRunner::found, [this](const FindQuery &query, const SearchOutcome &outcome) {
            showResults(m_model, m_root, query, outcome.results);
            m_shown = true;
        });
    }

    // From the field's text to its rows ready, in seconds.
    double typed(const QString &text)
    {
        m_shown = false;
        const auto start = std::chrono::steady_clock::now();
        m_runner.start(m_index, parseQuery(text), FindWindow::kShownResults);
        while (!m_shown)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return since(start);
    }

    qsizetype rows() const { return m_model.rowCount(); }
    // A copy of the index for the next query: the searches kept from the
    // one before are of no use to it, as for a query never typed before.
    void freshIndex() { m_index = std::make_shared<const TextIndex>(*m_index); }

private:
    std::shared_ptr<const TextIndex> m_index;
    QString m_root;
    BackgroundWork m_work;
    SearchRunner m_runner{m_work.searching()};
    FindResultModel m_model;
    bool m_shown = false;
};

// The keystrokes of every query of the goal on the larger store, index and
// reference.
constexpr int kGoalTexts = 50'000;
constexpr double kGoalMs = 10;
std::vector<double> g_goalKeystrokes;
std::vector<double> g_goalReferenceKeystrokes;

// Each keystroke of a query typed from an empty field, through the window's
// way and, in turn, through a plain scan of every text with the same rows
// shown: both met the same load of the machine.
void BM_FindKeystroke(benchmark::State &state, Typing typing)
{
    const int count = cannedCount(state);
    const QString &root = store(count).root;
    const PlainScan &scan = plainScan(count);
    WindowKeystroke window(builtIndex(count), root);
    FindResultModel referenceModel;
    const std::vector<QString> texts = keystrokesOf(typing);
    std::vector<double> seconds;
    std::vector<double> reference;
    size_t next = 0;
    for (auto _ : state) {
        if (next % texts.size() == 0) {
            state.PauseTiming();
            window.freshIndex();
            window.typed(QString());
            state.ResumeTiming();
        }
        const QString &text = texts[next++ % texts.size()];
        seconds.push_back(window.typed(text));
        const auto start = std::chrono::steady_clock::now();
        const FindQuery query = parseQuery(text);
        showResults(referenceModel, root, query, scan.search(query));
        reference.push_back(since(start));
        if (window.rows() != referenceModel.rowCount())
            state.SkipWithError("the index and the plain scan list different rows");
    }
    if (typing.inGoal && count == kGoalTexts) {
        g_goalKeystrokes.insert(g_goalKeystrokes.end(), seconds.begin(), seconds.end());
        g_goalReferenceKeystrokes.insert(g_goalReferenceKeystrokes.end(), reference.begin(), reference.end());
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(reference.begin(), reference.end());
    for (const auto &[name, fraction] : {std::pair{"p50", 0.5}, std::pair{"p99", 0.99}, std::pair{"max", 1.0}}) {
        const double ms = keystrokes::percentile(seconds, fraction) * 1e3;
        const double referenceMs = keystrokes::percentile(reference, fraction) * 1e3;
        state.counters[std::string(name) + "_ms"] = ms;
        state.counters[std::string("ref_") + name + "_ms"] = referenceMs;
        state.counters[std::string("gain_") + name] = referenceMs / ms;
    }
    state.counters["rows"] = double(window.rows());
    state.SetLabel(keystrokes::percentile(seconds, 0.99) * 1e3 <= kGoalMs ? "p99 meets 10 ms" : "p99 MISSES 10 ms");
}

// Over every keystroke of the goal's queries that ran.
void reportGoal()
{
    if (g_goalKeystrokes.empty())
        return;
    std::sort(g_goalKeystrokes.begin(), g_goalKeystrokes.end());
    std::sort(g_goalReferenceKeystrokes.begin(), g_goalReferenceKeystrokes.end());
    std::printf("Find keystrokes of the goal's queries (%zu): index / plain scan / gain\n", g_goalKeystrokes.size());
    for (const auto &[name, fraction] : {std::pair{"p50", 0.5}, std::pair{"p99", 0.99}, std::pair{"max", 1.0}}) {
        const double ms = keystrokes::percentile(g_goalKeystrokes, fraction) * 1e3;
        const double referenceMs = keystrokes::percentile(g_goalReferenceKeystrokes, fraction) * 1e3;
        std::printf("  %s  %8.3f ms  %8.3f ms  %6.1fx\n", name, ms, referenceMs, referenceMs / ms);
    }
    std::printf("  goal: p99 <= %.0f ms: %s\n", kGoalMs,
                keystrokes::percentile(g_goalKeystrokes, 0.99) * 1e3 <= kGoalMs ? "met" : "MISSED");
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
            std::vector<DocumentName> names{DocumentName(forum, canned.title)};
            for (const QString &subcat : canned.subcats)
                names.push_back(DocumentName::ofSubcat(forum, canned.title, subcat));
            for (const DocumentName &name : names) {
                std::string text;
                try {
                    text = textfold::fold(textfile::load(name.path(root)));
                } catch (const FileError &) {
                    continue;
                }
                const std::string heading =
                    textfold::foldName(headingOf(name));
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

void BM_KeystrokeNaiveScan(benchmark::State &state, Typing typing)
{
    const std::vector<QString> texts = keystrokesOf(typing);
    std::vector<double> seconds;
    size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        naiveKeystroke(store(cannedCount(state)).root, parseQuery(texts[next++ % texts.size()]));
        seconds.push_back(since(start));
    }
    reportMedian(state, seconds);
}

// The find window itself: what a keystroke costs its thread, and how long
// until the results are listed.
void BM_KeystrokeInWindow(benchmark::State &state, Typing typing)
{
    BackgroundWork work;
    StoreIndex index(work.findReading());
    FindWindow window(index, work.searching(), keyNames());
    {
        QEventLoop loop;
        QObject::connect(&index, &StoreIndex::changed, &loop, &QEventLoop::quit);
        index.rebuild(store(cannedCount(state)).root);
        loop.exec();
    }
    window.popUp();
    // One file written again as it is, which makes the index anew: each
    // round types its query as never typed before.
    const QString root = store(cannedCount(state)).root;
    const QString forum = store::forumFolders(root).front();
    const QString rewritten = DocumentName(forum, store::cannedEntries(root + forum).front().title).path(root);
    const QString rewrittenText = textfile::load(rewritten);
    const std::vector<QString> texts = keystrokesOf(typing);
    std::vector<double> keystroke;
    std::vector<double> listed;
    std::vector<double> listing;
    bool reset = false;
    QObject::connect(window.resultList->model(), &QAbstractItemModel::modelReset, [&] { reset = true; });
    size_t next = 0;
    for (auto _ : state) {
        // From nothing typed at the start of each round.
        if (next % texts.size() == 0) {
            index.updateText(rewritten, rewrittenText);
            window.searchField->clear();
            reset = false;
            while (!reset)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        reset = false;
        const auto start = std::chrono::steady_clock::now();
        window.searchField->setText(texts[next++ % texts.size()]);
        keystroke.push_back(since(start));
        const double own = threadSeconds();
        while (!reset)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        listed.push_back(since(start));
        listing.push_back(threadSeconds() - own);
    }
    reportMedian(state, keystroke, "keystroke_");
    reportMedian(state, listed, "listed_");
    reportMedian(state, listing, "listing_own_cpu_");
}

// The goal's queries: a rare word, a common word, one letter found in
// nearly every text, two and three words and a pasted sentence; besides
// them, a phrase and the sentence typed key by key.
const std::pair<const char *, Typing> kTypings[] = {
    {"RareWord", {QStringLiteral("na\u00eff")}},
    {"CommonWord", {QStringLiteral("remboursement")}},
    {"OneLetter", {QStringLiteral("e")}},
    {"TwoWords", {QStringLiteral("mot passe")}},
    {"ThreeWords", {QStringLiteral("compte bloqu\u00e9 depuis")}},
    {"PastedSentence",
     {QStringLiteral("bonjour merci pour votre message le compte est bloqu\u00e9 depuis hier dans la section"), true}},
    {"Phrase", {QStringLiteral("\"r\u00e8gles du forum\""), false, false}},
    {"Sentence",
     {QStringLiteral("bonjour merci pour votre message le compte est bloqu\u00e9 depuis hier dans la section"), false,
      false}},
    {"WordTypedThenDeleted", {QStringLiteral("remboursement"), false, false, true}},
};

void registerAll()
{
    for (const int count : {10'000, kGoalTexts}) {
        benchmark::RegisterBenchmark("BM_IndexBuild", BM_IndexBuild)
            ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_IndexFromReading", BM_IndexFromReading)
            ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("BM_IndexMemory", BM_IndexMemory)
            ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(1);
        for (const int replacing : {0, 1})
            benchmark::RegisterBenchmark("BM_IndexTakeInStall", BM_IndexTakeInStall)
                ->Args({count, replacing})->Unit(benchmark::kMillisecond)->Iterations(2);
        for (const auto &[kind, typing] : kTypings) {
            const int keys = int(keystrokesOf(typing).size());
            const std::string name = std::string("/") + kind;
            // Enough keystrokes for a 99th percentile.
            const int rounds = std::max(4, (100 + keys - 1) / keys);
            benchmark::RegisterBenchmark(("BM_FindKeystroke" + name).c_str(), BM_FindKeystroke, typing)
                ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(keys * rounds);
            benchmark::RegisterBenchmark(("BM_KeystrokeInWindow" + name).c_str(), BM_KeystrokeInWindow, typing)
                ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(keys * 4);
            // Reading every file takes seconds a keystroke on the larger store.
            if (count == 10'000)
                benchmark::RegisterBenchmark(("BM_KeystrokeNaiveScan" + name).c_str(), BM_KeystrokeNaiveScan, typing)
                    ->Arg(count)->Unit(benchmark::kMillisecond)->Iterations(keys);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The find window is measured too, without a screen, whose platform
    // warns of every window hint it ignores.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(message));
    });
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    reportGoal();
    benchmark::Shutdown();
    return 0;
}

// The quick picker's results after each keystroke, on a store of 50,000
// canned speeches in eight forums (GeneratedStore.h): from the text typed
// given to the picker's model to its rows ready, searched on the program's
// own searching thread and put in the picker's order (recent texts and the
// forum in front first). Each query is typed key by key from an empty line,
// as the user types it; a pasted sentence is one keystroke. Reported: the
// 50th and 99th percentiles and the worst keystroke, beside the goal.
#include "GeneratedStore.h"
#include "Keystrokes.h"

#include "find/FindResultModel.h"
#include "find/StoreIndex.h"
#include "pick/PickModel.h"
#include "platform/BackgroundWork.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr int kTexts = 50'000;
constexpr double kGoalMs = 10;
// The forum named by the title of the window the user types in.
const QString kFrontForum = QString::fromUtf8(generatedstore::kForums[4]);

struct Typing {
    const char *name;
    QString typed;
    bool pasted = false;
};

const Typing kTypings[] = {
    {"RareWord", QStringLiteral("na\u00eff")},
    {"CommonWord", QStringLiteral("merci")},
    {"OneLetter", QStringLiteral("e")},
    {"TwoWords", QStringLiteral("mot passe")},
    {"ThreeWords", QStringLiteral("compte bloqu\u00e9 depuis")},
    {"PastedSentence",
     QStringLiteral("bonjour merci pour votre message le compte est bloqu\u00e9 depuis hier dans la section"), true},
};

// The program's index of the whole store and the model over it, as the
// running program holds them, with ten texts used recently.
class Picking
{
public:
    Picking()
    {
        QEventLoop loop;
        QObject::connect(&m_index, &StoreIndex::changed, &loop, [&] {
            if (m_index.isReady() && !m_index.isReading())
                loop.quit();
        });
        m_index.rebuild(generatedstore::store(kTexts).root);
        loop.exec();
        QObject::connect(&m_model, &PickModel::rowsChanged, [this] { m_changed = true; });
        // Real texts of the store for the recent ones: what a search lists.
        searched(QStringLiteral("merci bonjour"));
        std::vector<store::CannedFile> recent;
        for (int row = 0; row < m_model.rows()->rowCount(); ++row)
            recent.push_back(m_model.fileAt(row));
        m_rewritten = recent.front().path(generatedstore::store(kTexts).root);
        m_rewrittenText = textfile::load(m_rewritten);
        m_model.setContext(std::move(recent), kFrontForum);
    }

    // From the text given to the model to its rows changed, in seconds.
    double searched(const QString &typed)
    {
        m_changed = false;
        const auto start = std::chrono::steady_clock::now();
        m_model.search(typed);
        while (!m_changed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int rowCount() const { return m_model.rows()->rowCount(); }

    // One file written again as it is, which makes the index anew: the
    // searches kept from a query typed before are of no use to the next.
    void freshIndex() { m_index.updateText(m_rewritten, m_rewrittenText); }

private:
    BackgroundWork m_work;
    StoreIndex m_index{m_work.findReading()};
    PickModel m_model{m_index, m_work.searching()};
    bool m_changed = false;
    QString m_rewritten;
    QString m_rewrittenText;
};

Picking &picking()
{
    static const std::unique_ptr<Picking> made = std::make_unique<Picking>();
    return *made;
}

void BM_PickKeystroke(benchmark::State &state, const Typing &typing)
{
    Picking &model = picking();
    const std::vector<QString> texts = keystrokes::of(typing.typed, typing.pasted);
    std::vector<double> seconds;
    size_t next = 0;
    for (auto _ : state) {
        // Each round starts from the empty line, as the popup opens.
        if (next % texts.size() == 0) {
            state.PauseTiming();
            model.freshIndex();
            model.searched(QString());
            state.ResumeTiming();
        }
        seconds.push_back(model.searched(texts[next++ % texts.size()]));
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["p50_ms"] = keystrokes::percentile(seconds, 0.50) * 1e3;
    state.counters["p99_ms"] = keystrokes::percentile(seconds, 0.99) * 1e3;
    state.counters["worst_ms"] = seconds.back() * 1e3;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["rows"] = model.rowCount();
    state.SetLabel(seconds.back() * 1e3 <= kGoalMs ? "meets the goal" : "MISSES the goal");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const Typing &typing : kTypings) {
        const int keys = int(keystrokes::of(typing.typed, typing.pasted).size());
        benchmark::RegisterBenchmark((std::string("BM_PickKeystroke/") + typing.name).c_str(), BM_PickKeystroke,
                                     typing)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(std::max(keys * 4, 200));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

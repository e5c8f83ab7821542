// How the window scales with the size of a forum: start-up, forum switch,
// choosing a canned speech, the refresh after changes made elsewhere and one
// keystroke of the search, the periodic check of a forum that the system
// would not watch, on forums of
// 0 to 10,000 canned speeches, a tenth of them with two subcategories.
#include "Form1Driver.h"
#include "app/Unit1.h"
#include "platform/Controls.h"
#include "store/CannedFile.h"
#include "store/ChangeStamp.h"
#include "store/StoreLayout.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// Dialogs answer nothing: the benchmark's windows ask nothing.
class SilentDialogs : public Dialogs
{
public:
    void showMessage(QWidget *, const QString &) override {}
    int messageBox(QWidget *, const MessageRequest &) override { return mrCancel; }
    void showError(QWidget *, const QString &, const QString &) override {}
    void execTitlePrompt(QDialog *) override {}
    bool execDialog(QDialog *) override { return false; }
    bool chooseColor(QWidget *, const QColor &, QColor *) override { return false; }
    void openFile(const QString &) override {}
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A program folder whose forum "Big" holds `count` canned speeches and whose
// forum "Small" holds one.
class ProgramFolder
{
public:
    explicit ProgramFolder(int count)
    {
        const QString root = m_dir.path() + QStringLiteral("/Canneds/");
        QDir().mkpath(root + QStringLiteral("Big"));
        QDir().mkpath(root + QStringLiteral("Small"));
        writeFile(store::CannedFile({}, QStringLiteral("Only")).pathIn(root + QStringLiteral("Small")), "one");
        const QString big = root + QStringLiteral("Big");
        for (int i = 0; i < count; ++i) {
            const QString title = QStringLiteral("Answer %1").arg(i, 5, 10, QLatin1Char('0'));
            writeFile(store::CannedFile({}, title).pathIn(big), "Hello,\r\nthis is a canned answer.\r\n");
            if (i % 10 == 0) {
                writeFile(store::CannedFile({}, title, QStringLiteral("Short")).pathIn(big), "Short answer.");
                writeFile(store::CannedFile({}, title, QStringLiteral("Long")).pathIn(big), "A much longer answer.");
            }
        }
        writeFile(m_dir.path() + QStringLiteral("/langues.ini"),
                  "[English]\r\nRecherche=Search the list\r\nChoisirForum=Choose a forum\r\n");
        writeFile(m_dir.path() + QStringLiteral("/configuration.ini"),
                  "[Tessaloquin]\r\nLangue=Big\r\nLangue2=English\r\n");
    }

    QString path() const { return m_dir.path() + u'/'; }

private:
    QTemporaryDir m_dir;
};

// The window with its services, which outlive it as in the program.
struct BenchWindow {
    std::unique_ptr<Services> services;
    std::unique_ptr<TForm1> form;

    TForm1 *operator->() const { return form.get(); }
};

BenchWindow openWindow(const ProgramFolder &folder)
{
    BenchWindow window;
    window.services = std::make_unique<Services>(programpaths::portable(folder.path()));
    window.form = std::make_unique<TForm1>(*window.services, std::make_unique<SilentDialogs>());
    return window;
}

void reportPeakMemory(benchmark::State &state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_StartUp(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    for (auto _ : state) {
        auto window = openWindow(folder);
        benchmark::DoNotOptimize(ui(window).Canned->count());
    }
    state.SetComplexityN(state.range(0));
    reportPeakMemory(state);
}

void BM_ForumSwitch(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    auto window = openWindow(folder);
    const int big = ui(window).Forum->findText(QStringLiteral("Big"));
    const int small = ui(window).Forum->findText(QStringLiteral("Small"));
    for (auto _ : state) {
        ui(window).Forum->setCurrentIndex(small);
        window->ForumChange();
        ui(window).Forum->setCurrentIndex(big);
        window->ForumChange();
    }
    state.SetComplexityN(state.range(0));
}

void BM_SelectCanned(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    auto window = openWindow(folder);
    const int count = ui(window).Canned->count();
    int row = 0;
    for (auto _ : state) {
        ui(window).Canned->setCurrentRow(row);
        window->SelectCanned(row);
        row = (row + 7) % count;
    }
    state.SetComplexityN(state.range(0));
}

void BM_SearchKeystroke(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    auto window = openWindow(folder);
    // The worst keystroke: a text that no name holds, so every row is tested.
    for (auto _ : state) {
        ui(window).Recherche->setText(QStringLiteral("zq"));
        ui(window).Recherche->setText(QStringLiteral("zqx"));
    }
    state.SetComplexityN(state.range(0));
}

// The refresh that follows changes made elsewhere: 100 canned speeches added
// by another program, then removed again, with one of the forum open.
void BM_RefreshAfterOutsideChanges(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    auto window = openWindow(folder);
    ui(window).Canned->setCurrentRow(3);
    window->SelectCanned(3);
    const QString forum = folder.path() + QStringLiteral("Canneds/Big");
    bool present = false;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) {
            const QString path = store::CannedFile({}, QStringLiteral("From elsewhere %1").arg(i)).pathIn(forum);
            if (present)
                QFile::remove(path);
            else
                writeFile(path, "written by another program");
        }
        present = !present;
        state.ResumeTiming();
        window->refreshFromDisk();
    }
    state.SetComplexityN(state.range(0));
}

// One periodic check of the current forum, for when the system has no watch
// left to give: the folder's own stamp and the names of its entries.
void BM_PeriodicCheck(benchmark::State &state)
{
    const ProgramFolder folder(int(state.range(0)));
    const QString forum = folder.path() + QStringLiteral("Canneds/Big");
    for (auto _ : state)
        benchmark::DoNotOptimize(store::changeStamp(forum));
    state.SetComplexityN(state.range(0));
}

} // namespace

// An empty store, beside which the others are read.
BENCHMARK(BM_StartUp)->Name("BM_StartUp_EmptyStore")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ForumSwitch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SelectCanned)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_RefreshAfterOutsideChanges)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_PeriodicCheck)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SearchKeystroke)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

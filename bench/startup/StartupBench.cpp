// How long Tessaloquin takes to show its window, and what it costs, beside a
// bare Qt window of a list and an editor: both started in turn, a number of
// pairs, on an empty forum and on a forum of 10,000 canned speeches, in an X
// server with a window manager (a private Xvfb and openbox unless DISPLAY is
// set). Each run waits for the window manager to map the window, closes it as
// its close box does and checks that the process ended with status 0.
#include "ChildProcess.h"
#include "CommandLine.h"
#include "Desktop.h"
#include "StartupFolders.h"
#include "StartupReport.h"
#include "TimedRun.h"
#include "XServer.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

struct Options {
    int pairs = 10;
    int texts = 10000;
    fs::path program = TQ_PROGRAM;
    fs::path bareWindow = TQ_BARE_WINDOW;
    fs::path languageFile = TQ_LANGUAGE_FILE;
    std::string spellingLanguage;
};

const char *const kUsage =
    "usage: tq_startup_bench [--pairs N] [--texts N] [--program PATH] [--bare-window PATH] [--language-file PATH]\n"
    "                        [--spelling-language ID]\n"
    "  --pairs N          runs of each program on each store, taken in turn (10)\n"
    "  --texts N          canned speeches of the larger store (10000)\n"
    "  --spelling-language ID  the forum's spelling dictionary (the interface language's by default);\n"
    "                     one not installed, such as \"none\", loads no dictionary\n";

Options parse(int argc, char **argv)
{
    Options options;
    readOptions(argc, argv, kUsage, [&](const std::string &name, const std::string &value) {
        if (name == "--pairs")
            options.pairs = std::atoi(value.c_str());
        else if (name == "--texts")
            options.texts = std::atoi(value.c_str());
        else if (name == "--program")
            options.program = value;
        else if (name == "--bare-window")
            options.bareWindow = value;
        else if (name == "--language-file")
            options.languageFile = value;
        else if (name == "--spelling-language")
            options.spellingLanguage = value;
        else
            return false;
        return true;
    });
    if (options.pairs < 1 || options.texts < 1)
        throw std::invalid_argument(kUsage);
    return options;
}

RunFigures runOnce(Desktop &desktop, const fs::path &program, const std::vector<std::string> &environment,
                   const fs::path &folder)
{
    return timedRun(desktop, program, environment, folder, WindowRole::Main,
                    [&desktop](xcb_window_t window) { desktop.askToClose(window); });
}

// Each run of the program in a new program folder; the bare window needs only
// a folder for its output.
class Runner
{
public:
    Runner(Desktop &desktop, const Options &options, const fs::path &work, std::vector<std::string> environment)
        : m_desktop(desktop), m_options(options), m_work(work), m_environment(std::move(environment))
    {
    }

    RunFigures program(const fs::path &store)
    {
        const fs::path folder = next("program");
        startupfolders::makeProgramFolder(folder, {m_options.program}, m_options.languageFile, store,
                                          m_options.spellingLanguage);
        return runOnce(m_desktop, folder / m_options.program.filename(), m_environment, folder);
    }

    RunFigures bareWindow() { return runOnce(m_desktop, m_options.bareWindow, m_environment, next("bare")); }

private:
    fs::path next(const std::string &who) { return m_work / ("run-" + std::to_string(++m_runs) + "-" + who); }

    Desktop &m_desktop;
    const Options &m_options;
    fs::path m_work;
    std::vector<std::string> m_environment;
    int m_runs = 0;
};

} // namespace

int main(int argc, char **argv)
{
    fs::path work;
    try {
        const Options options = parse(argc, argv);
        XServer server;
        Desktop desktop(server.display());
        server.startWindowManager();
        desktop.waitForWindowManager(Clock::now() + kRunLimit);

        work = startupfolders::makeWorkFolder("tq-startup");
        Runner runner(desktop, options, work,
                      environmentWith({"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb"}, {"WAYLAND_DISPLAY"}));
        std::vector<StoreRuns> results;
        for (const int texts : {0, options.texts}) {
            StoreRuns runs{texts == 0 ? std::string("empty forum") : std::to_string(texts) + " texts", {}, {}};
            const fs::path store = work / ("store-" + std::to_string(texts));
            startupfolders::makeStore(store, texts);
            // A first pair, not counted, brings both programs and the store
            // into the file cache.
            runner.program(store);
            runner.bareWindow();
            for (int pair = 1; pair <= options.pairs; ++pair) {
                runs.program.push_back(runner.program(store));
                printRun(std::cout, runs.store, "tessaloquin", pair, runs.program.back());
                runs.bare.push_back(runner.bareWindow());
                printRun(std::cout, runs.store, "bare window", pair, runs.bare.back());
            }
            results.push_back(std::move(runs));
        }
        printSummary(std::cout, "tessaloquin", results);
        fs::remove_all(work);
        return 0;
    } catch (const std::invalid_argument &error) {
        std::cerr << error.what();
    } catch (const std::exception &error) {
        std::cerr << "tq_startup_bench: " << error.what() << "\n";
        if (!work.empty())
            std::cerr << "the runs' folders are kept in " << work.string() << "\n";
    }
    return 1;
}

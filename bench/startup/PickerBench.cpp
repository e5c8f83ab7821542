// How fast the quick picker shows, in an X server with a window manager (a
// private Xvfb and openbox unless DISPLAY is set):
// 1. with the program running on a store of 10,000 canned speeches and a
//    window of another program in front, the shortcut Ctrl+Alt+Space
//    pressed through XTest: from the key press to the popup mapped by the
//    window manager (and to its keyboard focus), a number of times, each
//    popup closed with Escape; median and worst beside the goal;
// 2. the picker command started with the program closed, on a store of 1,000
//    canned speeches, beside the bare Qt window, started in turn: from the
//    start to the window mapped; each popup closed with Escape, after which
//    the command must end with status 0 (nothing was copied); the ratio of
//    the medians beside the goal.
#include "ChildProcess.h"
#include "CommandLine.h"
#include "Desktop.h"
#include "FakeKeyboard.h"
#include "StartupFolders.h"
#include "StartupReport.h"
#include "TimedRun.h"
#include "XServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr double kShortcutGoalMs = 100;
constexpr double kCommandGoalRatio = 1.5;
// How long a press waits while the program may not have bound the shortcut
// yet; only the presses before the first popup wait for it.
constexpr std::chrono::seconds kBindingTry(2);

const std::vector<xcb_keysym_t> kShortcut = {keysym::kControl, keysym::kAlt, keysym::kSpace};

struct Options {
    int presses = 20;
    int pairs = 10;
    int runningTexts = 10000;
    int commandTexts = 1000;
    fs::path program = TQ_PROGRAM;
    fs::path command = TQ_PICK_COMMAND;
    fs::path bareWindow = TQ_BARE_WINDOW;
    fs::path languageFile = TQ_LANGUAGE_FILE;
};

const char *const kUsage =
    "usage: tq_picker_bench [--presses N] [--pairs N] [--running-texts N] [--command-texts N]\n"
    "  --presses N         shortcut presses timed with the program running (20)\n"
    "  --pairs N           runs of the command and of the bare window, taken in turn (10)\n"
    "  --running-texts N   canned speeches of the running program's store (10000)\n"
    "  --command-texts N   canned speeches of the command's store (1000)\n";

Options parse(int argc, char **argv)
{
    Options options;
    readOptions(argc, argv, kUsage, [&](const std::string &name, const std::string &value) {
        int *number = name == "--presses"         ? &options.presses
                      : name == "--pairs"         ? &options.pairs
                      : name == "--running-texts" ? &options.runningTexts
                      : name == "--command-texts" ? &options.commandTexts
                                                  : nullptr;
        if (number)
            *number = std::atoi(value.c_str());
        return number != nullptr;
    });
    if (options.presses < 1 || options.pairs < 1 || options.runningTexts < 1 || options.commandTexts < 1)
        throw std::invalid_argument(kUsage);
    return options;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void checkEnded(ChildProcess &child, const std::string &who)
{
    const ChildUsage usage = child.wait();
    if (!usage.exitedNormally || usage.status != 0)
        throw std::runtime_error(who + (usage.exitedNormally ? " exited with status " : " was killed by signal ")
                                 + std::to_string(usage.status));
}

struct Press {
    double mappedMs = 0;
    double focusedMs = 0;
};

// The running program, and a window of another program in front of it that
// the shortcut is pressed over.
class RunningProgram
{
public:
    RunningProgram(Desktop &desktop, FakeKeyboard &keyboard, const Options &options, const fs::path &work,
                   const std::vector<std::string> &environment)
        : m_desktop(desktop), m_keyboard(keyboard), m_folder(work / "running"),
          m_program({(m_folder / options.program.filename()).string()}, environment, m_folder.string(),
                    (work / "running.log").string()),
          m_mainWindow(desktop.waitForShownWindow(m_program, WindowRole::Main, Clock::now() + kRunLimit)),
          m_target({options.bareWindow.string()}, environment, work.string(), (work / "target.log").string()),
          m_targetWindow(desktop.waitForShownWindow(m_target, WindowRole::Main, Clock::now() + kRunLimit))
    {
        waitForBinding();
    }

    Press press()
    {
        const auto pressed = Clock::now();
        m_keyboard.tap(kShortcut);
        const xcb_window_t popup = m_desktop.waitForShownWindow(m_program, WindowRole::Popup, pressed + kRunLimit);
        Press figures{millisecondsSince(pressed), 0};
        m_desktop.waitForFocus(popup, pressed + kRunLimit);
        figures.focusedMs = millisecondsSince(pressed);
        close(popup);
        return figures;
    }

    // Both closed as their close boxes close them; both must end with 0.
    void end()
    {
        m_desktop.askToClose(m_targetWindow);
        m_desktop.waitForEnd(m_target, Clock::now() + kRunLimit);
        checkEnded(m_target, "the bare window");
        m_desktop.askToClose(m_mainWindow);
        m_desktop.waitForEnd(m_program, Clock::now() + kRunLimit);
        checkEnded(m_program, "tessaloquin");
    }

private:
    // The program binds the shortcut after its window shows: the shortcut
    // is pressed again until the popup answers.
    void waitForBinding()
    {
        const auto deadline = Clock::now() + kRunLimit;
        while (Clock::now() < deadline) {
            m_keyboard.tap(kShortcut);
            if (const xcb_window_t popup =
                    m_desktop.shownWindowBy(m_program, WindowRole::Popup, Clock::now() + kBindingTry)) {
                m_desktop.waitForFocus(popup, Clock::now() + kRunLimit);
                close(popup);
                return;
            }
        }
        throw std::runtime_error("tessaloquin did not answer its shortcut; its output is in "
                                 + (m_folder.parent_path() / "running.log").string());
    }

    void close(xcb_window_t popup)
    {
        m_keyboard.tap({keysym::kEscape});
        m_desktop.waitForHidden(popup, Clock::now() + kRunLimit);
    }

    Desktop &m_desktop;
    FakeKeyboard &m_keyboard;
    fs::path m_folder;
    ChildProcess m_program;
    xcb_window_t m_mainWindow;
    ChildProcess m_target;
    xcb_window_t m_targetWindow;
};

std::vector<Press> timeShortcut(Desktop &desktop, FakeKeyboard &keyboard, const Options &options,
                                const fs::path &work, const std::vector<std::string> &environment)
{
    const fs::path store = work / "store-running";
    startupfolders::makeStore(store, options.runningTexts);
    startupfolders::makeProgramFolder(work / "running", {options.program}, options.languageFile, store);
    RunningProgram running(desktop, keyboard, options, work, environment);
    std::vector<Press> presses;
    for (int i = 1; i <= options.presses; ++i) {
        presses.push_back(running.press());
        std::printf("shortcut #%d  popup mapped %.1f ms  focused %.1f ms\n", i, presses.back().mappedMs,
                    presses.back().focusedMs);
    }
    running.end();
    return presses;
}

void printShortcutSummary(const std::vector<Press> &presses, int texts)
{
    std::vector<double> mapped;
    std::vector<double> focused;
    for (const Press &press : presses) {
        mapped.push_back(press.mappedMs);
        focused.push_back(press.focusedMs);
    }
    const double worst = *std::max_element(mapped.begin(), mapped.end());
    std::printf("\nshortcut to popup, program running on %d texts, %zu presses\n", texts, presses.size());
    std::printf("  popup mapped        median %7.1f ms   worst %7.1f ms   goal <= %.0f ms: %s\n", median(mapped),
                worst, kShortcutGoalMs, worst <= kShortcutGoalMs ? "met" : "MISSED");
    std::printf("  popup focused       median %7.1f ms   worst %7.1f ms\n", median(focused),
                *std::max_element(focused.begin(), focused.end()));
}

StoreRuns timeCommand(Desktop &desktop, FakeKeyboard &keyboard, const Options &options, const fs::path &work,
                      const std::vector<std::string> &environment)
{
    StoreRuns runs{"command alone, " + std::to_string(options.commandTexts) + " texts", {}, {}};
    const fs::path store = work / "store-command";
    startupfolders::makeStore(store, options.commandTexts);
    int count = 0;
    const auto command = [&] {
        const fs::path folder = work / ("run-" + std::to_string(++count) + "-command");
        startupfolders::makeProgramFolder(folder, {options.command}, options.languageFile, store);
        return timedRun(desktop, folder / options.command.filename(), environment, folder, WindowRole::Popup,
                        [&](xcb_window_t popup) {
                            desktop.waitForFocus(popup, Clock::now() + kRunLimit);
                            keyboard.tap({keysym::kEscape});
                        });
    };
    const auto bare = [&] {
        return timedRun(desktop, options.bareWindow, environment, work / ("run-" + std::to_string(++count) + "-bare"),
                        WindowRole::Main, [&desktop](xcb_window_t window) { desktop.askToClose(window); });
    };
    // A first pair, not counted, brings both programs and the store into
    // the file cache.
    command();
    bare();
    for (int pair = 1; pair <= options.pairs; ++pair) {
        runs.program.push_back(command());
        printRun(std::cout, runs.store, "tessaloquin-pick", pair, runs.program.back());
        runs.bare.push_back(bare());
        printRun(std::cout, runs.store, "bare window", pair, runs.bare.back());
    }
    return runs;
}

void printCommandGoal(const StoreRuns &runs)
{
    std::vector<double> command;
    std::vector<double> bare;
    for (const RunFigures &run : runs.program)
        command.push_back(run.visibleMs);
    for (const RunFigures &run : runs.bare)
        bare.push_back(run.visibleMs);
    const double ratio = median(command) / median(bare);
    std::printf("  goal: visible within %.1fx the bare window: %.2fx, %s\n", kCommandGoalRatio, ratio,
                ratio <= kCommandGoalRatio ? "met" : "MISSED");
}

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
        FakeKeyboard keyboard(server.display());

        work = startupfolders::makeWorkFolder("tq-picker");
        // An X11 session whatever this one is: the picker chooses its
        // desktop back end from the session, not from Qt's platform.
        const std::vector<std::string> environment =
            environmentWith({"DISPLAY=" + server.display(), "QT_QPA_PLATFORM=xcb", "XDG_SESSION_TYPE=x11",
                             "XDG_STATE_HOME=" + (work / "state").string()},
                            {"WAYLAND_DISPLAY", "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"});
        const std::vector<Press> presses = timeShortcut(desktop, keyboard, options, work, environment);
        const StoreRuns command = timeCommand(desktop, keyboard, options, work, environment);
        printShortcutSummary(presses, options.runningTexts);
        printSummary(std::cout, "tessaloquin-pick", {command});
        printCommandGoal(command);
        fs::remove_all(work);
        return 0;
    } catch (const std::invalid_argument &error) {
        std::cerr << error.what();
    } catch (const std::exception &error) {
        std::cerr << "tq_picker_bench: " << error.what() << "\n";
        if (!work.empty())
            std::cerr << "the runs' folders are kept in " << work.string() << "\n";
    }
    return 1;
}

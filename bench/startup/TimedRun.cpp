/*
 * Times one run of a program from before its process is created, through its window being shown
 * and closed, to its end. The moment the window is shown splits the run into its two wall times
 * and starts a second time limit, so a slow start takes nothing from the time allowed for closing.
 */
#include "TimedRun.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace {

RunFigures measuredRun(Desktop &desktop, const fs::path &program, const std::vector<std::string> &environment,
                       const fs::path &folder, WindowRole role, const CloseWindow &close)
{
    const auto started = Clock::now();
    ChildProcess child({program.string()}, environment, folder.string(), (folder / "output.log").string());
    const xcb_window_t window = desktop.waitForShownWindow(child, role, started + kRunLimit);
    const auto shown = Clock::now();
    close(window);
    desktop.waitForEnd(child, shown + kRunLimit);
    const auto ended = Clock::now();
    // Collected after the end time is taken, so this call adds nothing to the exit time.
    const ChildUsage usage = child.wait();
    if (!usage.exitedNormally || usage.status != 0)
        throw std::runtime_error((usage.exitedNormally ? "it exited with status " : "it was killed by signal ")
                                 + std::to_string(usage.status));
    const auto milliseconds = [](Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
    return {milliseconds(shown - started), milliseconds(ended - shown), usage.cpuSeconds * 1000, usage.peakKiB};
}

} // namespace

RunFigures timedRun(Desktop &desktop, const fs::path &program, const std::vector<std::string> &environment,
                    const fs::path &folder, WindowRole role, const CloseWindow &close)
{
    // Comes before the start because the process runs in this folder and its log is written there.
    fs::create_directories(folder);
    try {
        return measuredRun(desktop, program, environment, folder, role, close);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(program.string() + ": " + error.what() + "; its output is in "
                                 + (folder / "output.log").string());
    }
}

/*
 * Turns the figures of single runs into text: a line for each run, then a table of medians for
 * each store. The table is driven by a list of measures, each with a function that picks its
 * figure out of a run, so the program and the bare window are read the same way. Memory is kept in
 * KiB and shown in MiB.
 */
#include "StartupReport.h"

#include <algorithm>
#include <cstdio>
#include <functional>

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Needs at least one value. An even count averages the two in the middle: 1, 2, 3, 4 gives (2
    // + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

double medianOf(const std::vector<RunFigures> &runs, const std::function<double(const RunFigures &)> &figure)
{
    std::vector<double> values;
    for (const RunFigures &run : runs)
        values.push_back(figure(run));
    return median(values);
}

std::string formatted(const char *format, double a, double b = 0, double c = 0)
{
    char buffer[160];
    // The format may use fewer than three figures, as printf ignores surplus arguments, but each
    // conversion must be one for a double.
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

struct Measure {
    const char *name;
    const char *unit;
    std::function<double(const RunFigures &)> figure;
    bool ratio;
};

} // namespace

void printRun(std::ostream &out, const std::string &store, const std::string &who, int pair, const RunFigures &run)
{
    out << store << "  " << who << " #" << pair
        << formatted("  visible %.1f ms  exit %.1f ms  cpu %.1f ms", run.visibleMs, run.exitMs, run.cpuMs)
        << formatted("  peak %.1f MiB\n", double(run.peakKiB) / 1024);
}

void printSummary(std::ostream &out, const std::string &program, const std::vector<StoreRuns> &stores)
{
    const std::vector<Measure> measures = {
        {"wall to visible", "ms", [](const RunFigures &run) { return run.visibleMs; }, true},
        {"wall close to exit", "ms", [](const RunFigures &run) { return run.exitMs; }, false},
        {"cpu user+sys", "ms", [](const RunFigures &run) { return run.cpuMs; }, true},
        {"peak memory", "MiB", [](const RunFigures &run) { return double(run.peakKiB) / 1024; }, true},
    };
    for (const StoreRuns &runs : stores) {
        out << "\n" << runs.store << ": medians of " << runs.program.size() << " pairs\n";
        for (const Measure &measure : measures) {
            const double ours = medianOf(runs.program, measure.figure);
            const double bare = medianOf(runs.bare, measure.figure);
            // Pads names to 20 columns; a longer name would wrap the unsigned subtraction.
            out << "  " << measure.name << std::string(20 - std::string(measure.name).size(), ' ') << program
                << formatted(" %8.1f ", ours) << measure.unit << formatted("   bare window %8.1f ", bare)
                << measure.unit;
            // Medians of 300 and 150 print as "ratio 2.00x".
            if (measure.ratio)
                out << formatted("   ratio %.2fx", ours / bare);
            out << "\n";
        }
    }
}

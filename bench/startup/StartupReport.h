#pragma once

#include <ostream>
#include <string>
#include <vector>

// What one run of a program cost.
struct RunFigures {
    // From the start of the process to its window mapped by the window manager.
    double visibleMs = 0;
    // From the close request to the end of the process.
    double exitMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
};

// The runs of the program and of the bare window on one store.
struct StoreRuns {
    std::string store;
    std::vector<RunFigures> program;
    std::vector<RunFigures> bare;
};

double median(std::vector<double> values);

// One line a run, as it comes.
void printRun(std::ostream &out, const std::string &store, const std::string &who, int pair, const RunFigures &run);
// For each store, the medians of `program` and of the bare window and the
// ratios program / bare window, each beside the figures it is made of.
void printSummary(std::ostream &out, const std::string &program, const std::vector<StoreRuns> &stores);

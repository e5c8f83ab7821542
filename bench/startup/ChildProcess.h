#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// What a program that has ended cost: its own time on the processors, every
// thread counted, and the most memory it held at once.
struct ChildUsage {
    bool exitedNormally = false;
    // The exit status, or the signal that ended it.
    int status = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
};

// A program started in a folder of its own, with the environment given and
// its output written to a file.
// One still running when it is dropped is killed, so a failed run leaves
// nothing behind.
class ChildProcess
{
public:
    ChildProcess(const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
                 const std::string &folder, const std::string &outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    // Readable once the program has ended: a descriptor to poll beside
    // others, with no signal handler and no busy wait.
    int endDescriptor() const { return m_pidFd; }
    bool hasEnded() const;
    // Waits for the end and collects it; once only.
    ChildUsage wait();
    // Asks it to end (SIGTERM) and collects it.
    void terminate();

private:
    pid_t m_pid = -1;
    int m_pidFd = -1;
    bool m_collected = false;
};

// This process's environment with `replacements` ("NAME=value") put in and
// the variables named in `removed` taken out.
std::vector<std::string> environmentWith(const std::vector<std::string> &replacements,
                                         const std::vector<std::string> &removed);

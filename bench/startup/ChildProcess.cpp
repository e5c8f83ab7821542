/*
 * Starts a program with fork and execve, its output appended to a file, and keeps both its pid and
 * a pidfd for it. The pidfd lets hasEnded() look without collecting anything, while wait()
 * collects the child with its resource figures and sets m_collected. Until then an ended child
 * stays a zombie that holds its pid, so the signals from terminate() and the destructor cannot
 * reach a stranger.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The pointers lead into `strings`, which must outlive the result unchanged; execve needs the
// closing null to find the end.
std::vector<char *> pointers(const std::vector<std::string> &strings)
{
    std::vector<char *> result;
    for (const std::string &string : strings)
        result.push_back(const_cast<char *>(string.c_str()));
    result.push_back(nullptr);
    return result;
}

std::string nameOf(const std::string &assignment)
{
    return assignment.substr(0, assignment.find('='));
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
                           const std::string &folder, const std::string &outputFile)
{
    // Made before the fork: the child only calls what is safe after it.
    std::vector<char *> argv = pointers(arguments);
    std::vector<char *> envp = pointers(environment);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (output < 0)
        throw std::runtime_error("cannot write " + outputFile + ": " + std::strerror(errno));
    m_pid = fork();
    if (m_pid == 0) {
        // dup2 clears close-on-exec on its copies, so these survive execve while `output` does
        // not. execve does not search PATH, and a relative argv[0] is resolved after the chdir.
        if (dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 && chdir(folder.c_str()) == 0)
            execve(argv[0], argv.data(), envp.data());
        // _exit leaves the parent's exit handlers and copied stdio buffers alone; a failed start
        // shows as status 127.
        _exit(127);
    }
    close(output);
    if (m_pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    m_pidFd = int(syscall(SYS_pidfd_open, m_pid, 0));
    if (m_pidFd < 0) {
        // Copied first, because the calls in terminate() may overwrite errno.
        const std::string reason = std::strerror(errno);
        terminate();
        throw std::runtime_error("pidfd_open: " + reason);
    }
}

ChildProcess::~ChildProcess()
{
    if (!m_collected) {
        kill(m_pid, SIGKILL);
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (m_pidFd >= 0)
        close(m_pidFd);
}

bool ChildProcess::hasEnded() const
{
    pollfd descriptor{m_pidFd, POLLIN, 0};
    return m_collected || poll(&descriptor, 1, 0) > 0;
}

ChildUsage ChildProcess::wait()
{
    int status = 0;
    rusage usage{};
    while (wait4(m_pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    }
    m_collected = true;
    ChildUsage result;
    result.exitedNormally = WIFEXITED(status);
    result.status = result.exitedNormally ? WEXITSTATUS(status) : WTERMSIG(status);
    // User 1.25 s and system 0.5 s give 1 + 750000 / 1e6 = 1.75.
    result.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                      + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    result.peakKiB = usage.ru_maxrss;
    return result;
}

void ChildProcess::terminate()
{
    if (m_collected)
        return;
    kill(m_pid, SIGTERM);
    wait();
}

std::vector<std::string> environmentWith(const std::vector<std::string> &replacements,
                                         const std::vector<std::string> &removed)
{
    std::vector<std::string> result;
    for (char **variable = environ; *variable; ++variable) {
        const std::string assignment = *variable;
        const std::string name = nameOf(assignment);
        bool dropped = false;
        for (const std::string &replacement : replacements)
            dropped = dropped || nameOf(replacement) == name;
        for (const std::string &other : removed)
            dropped = dropped || other == name;
        if (!dropped)
            result.push_back(assignment);
    }
    // Appended after the filter, so a name in both lists ends up set.
    result.insert(result.end(), replacements.begin(), replacements.end());
    return result;
}

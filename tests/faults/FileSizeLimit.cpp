/*
 * Lowers the file size limit of the whole process while an object of the class lives, so that
 * larger writes fail, then restores the limit and the signal action.
 */
#include "FileSizeLimit.h"

#include <QTemporaryFile>

#include <cerrno>
#include <string>
#include <unistd.h>

FileSizeLimit::FileSizeLimit(rlim_t bytes) : m_bytes(bytes)
{
    // By default SIGXFSZ ends the process; ignored, it lets write() fail with EFBIG.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &m_previousAction);
    ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
    // Keeps the hard limit, so the destructor may raise the soft one again.
    const rlimit limit{bytes, m_previousLimit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
    ::sigaction(SIGXFSZ, &m_previousAction, nullptr);
}

bool FileSizeLimit::refusesLargerFiles() const
{
    QTemporaryFile probe;
    if (!probe.open())
        return false;
    // The write that reaches the limit is cut short; the next one is refused.
    const std::string bytes(m_bytes + 1, 'x');
    // With a limit of 10, the first write stores 10 of 11 bytes and the second fails.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t result = ::write(int(probe.handle()), bytes.data() + written, bytes.size() - written);
        if (result < 0)
            return errno == EFBIG;
        written += std::size_t(result);
    }
    return false;
}

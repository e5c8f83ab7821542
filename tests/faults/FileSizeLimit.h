#pragma once

#include <sys/resource.h>

#include <csignal>

// A full disk for this process while the guard lives: files cannot grow past
// `bytes` (RLIMIT_FSIZE), and a write that would is refused with EFBIG instead
// of the signal that would end the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // Whether a file of more than `bytes` really cannot be written now; a test
    // that relies on the fault checks this first.
    bool refusesLargerFiles() const;

private:
    rlim_t m_bytes;
    rlimit m_previousLimit{};
    struct sigaction m_previousAction {};
};

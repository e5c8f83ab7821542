#include "TemporaryFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

// The mode the user's new files get: 0666 less the umask. The kernel tells
// the umask without changing it; setting it back and forth is only the way
// of kernels too old for that.
mode_t newFileMode()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return 0666 & ~mode_t(mask);
    }
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TemporaryFile::TemporaryFile(const QString &folder, std::optional<mode_t> targetMode) : m_targetMode(targetMode)
{
    for (int attempt = 0; attempt < 100 && m_descriptor < 0; ++attempt) {
        m_path = drawName(folder);
        m_descriptor = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_descriptor < 0 && errno != EEXIST)
            break;
    }
    m_error = m_descriptor < 0 ? errno : 0;
    // Before any byte is in it: a leftover of a killed save is never more
    // open than the file it was to replace.
    if (m_descriptor >= 0 && m_targetMode && ::fchmod(m_descriptor, *m_targetMode & 07777) != 0) {
        m_error = errno;
        ::close(m_descriptor);
        ::unlink(m_path.constData());
        m_descriptor = -1;
    }
}

TemporaryFile::~TemporaryFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (m_owned && !m_path.isEmpty() && m_error == 0)
        ::unlink(m_path.constData());
}

bool TemporaryFile::write(const QByteArray &bytes)
{
    errno = 0;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (errno == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool TemporaryFile::finish()
{
    if (!m_targetMode && ::fchmod(m_descriptor, newFileMode()) != 0)
        return false;
    return ::fsync(m_descriptor) == 0;
}

QByteArray TemporaryFile::drawName(const QString &folder)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = QFile::encodeName(folder) + '/' + kTemporaryPrefix;
    for (int i = 0; i < kTemporaryRandomLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

} // namespace fileio

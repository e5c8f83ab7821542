/*
 * Takes write permission off a folder for a guard's lifetime and lets a test check that this
 * worked. The constructor records in m_asNobody whether it switched the thread's file identity,
 * and the destructor undoes only what was done.
 */
#include "ReadOnlyFolder.h"

#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : m_folder(folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    if (::geteuid() == 0) {
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        m_asNobody = true;
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Root's identity comes back before the chmod, which would be refused to a user who does not
    // own the folder.
    if (m_asNobody) {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    ::chmod(QFile::encodeName(m_folder).constData(), 0755);
}

bool ReadOnlyFolder::refusesWrites() const
{
    const QByteArray probe = QFile::encodeName(m_folder + QStringLiteral("/.write-probe"));
    const int file = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // O_EXCL makes a leftover probe fail with EEXIST, which does not count as a refusal.
    if (file < 0)
        return errno == EACCES;
    ::close(file);
    ::unlink(probe.constData());
    return false;
}

void ReadOnlyFolder::openToEveryone(const QString &folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        ::chmod(QFile::encodeName(folders.next()).constData(), 0755);
}

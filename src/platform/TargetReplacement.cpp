#include "TargetReplacement.h"

#include "FileError.h"
#include "TemporaryFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {
namespace {

bool lacksRenameFlags(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool lacksLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

int renameWithFlags(const QByteArray &from, const QByteArray &to, unsigned int flags, const SaveSeams &seams)
{
    if (seams.refuseRenameFlags) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

int hardLink(const QByteArray &from, const QByteArray &to, const SaveSeams &seams)
{
    if (seams.refuseLinks) {
        errno = EPERM;
        return -1;
    }
    return ::link(from.constData(), to.constData());
}

class Replacement
{
public:
    Replacement(TemporaryFile &file, const QByteArray &target, const QString &shownPath, const ChangeGuard &guard,
                const SaveSeams &seams)
        : m_file(file), m_target(target), m_shownPath(shownPath), m_guard(guard), m_seams(seams)
    {
    }

    void run()
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            m_seams.reach(m_shownPath, SaveStep::Replacing);
            int error = renameWithFlags(m_file.path(), m_target, RENAME_EXCHANGE, m_seams) == 0 ? 0 : errno;
            if (error == 0) {
                // Should the exchange back fail, the replaced version stays
                // under the temporary name rather than going with it.
                inspect(m_file.path(), [this] {
                    if (renameWithFlags(m_file.path(), m_target, RENAME_EXCHANGE, m_seams) != 0)
                        m_file.release();
                });
                return;
            }
            if (lacksRenameFlags(error)) {
                if (replaceKeepingALink())
                    return;
                error = ENOENT;
            }
            if (error != ENOENT)
                fail(error);
            if (placeNew())
                return;
        }
        // Another program makes and removes the file again and again.
        fail(EBUSY);
    }

private:
    [[noreturn]] void fail(int error) const { throw FileError::fromErrno(m_shownPath, error); }

    // The replaced version, now under `name`, is kept when it is not the
    // expected one. A folder, or a file that cannot be read or kept, goes
    // back in place (`putBack`) and the write fails: nothing unknown is
    // removed. A pipe or a link holds no text, and goes as a rename over it
    // would make it go.
    template <typename PutBack>
    void inspect(const QByteArray &name, PutBack putBack) const
    {
        struct stat info {};
        const int error = ::lstat(name.constData(), &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
        if (error != 0) {
            putBack();
            fail(error);
        }
        if (!S_ISREG(info.st_mode) || !m_guard.expected)
            return;
        QByteArray bytes;
        try {
            bytes = readAll(QFile::decodeName(name));
        } catch (const FileError &) {
            putBack();
            fail(EIO);
        }
        if (m_guard.expected(bytes))
            return;
        try {
            m_guard.keep(bytes);
        } catch (...) {
            putBack();
            throw;
        }
    }

    // Without the exchanging rename: a hard link holds on to the replaced
    // file while the rename goes over it. False when there is no target.
    bool replaceKeepingALink()
    {
        const QString folder = QFileInfo(QFile::decodeName(m_target)).absolutePath();
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray aside = TemporaryFile::drawName(folder);
            if (hardLink(m_target, aside, m_seams) != 0) {
                if (errno == EEXIST)
                    continue;
                if (errno == ENOENT)
                    return false;
                if (!lacksLinks(errno))
                    fail(errno);
                replaceAfterALastLook();
                return true;
            }
            if (std::rename(m_file.path().constData(), m_target.constData()) != 0) {
                const int error = errno;
                ::unlink(aside.constData());
                fail(error);
            }
            m_file.release();
            inspect(aside, [&] { std::rename(aside.constData(), m_target.constData()); });
            ::unlink(aside.constData());
            return true;
        }
        fail(EEXIST);
    }

    // Neither exchange nor links: the target is read and kept just before
    // the rename, with nothing slow between the two.
    void replaceAfterALastLook()
    {
        struct stat info {};
        if (m_guard.expected && ::lstat(m_target.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            const QByteArray bytes = readAll(QFile::decodeName(m_target));
            if (!m_guard.expected(bytes))
                m_guard.keep(bytes);
        }
        if (std::rename(m_file.path().constData(), m_target.constData()) != 0)
            fail(errno);
        m_file.release();
    }

    // The target is not there (a new file, or one deleted meanwhile). False
    // when a file has taken its name since.
    bool placeNew()
    {
        if (renameWithFlags(m_file.path(), m_target, RENAME_NOREPLACE, m_seams) == 0) {
            m_file.release();
            return true;
        }
        if (errno == EEXIST)
            return false;
        if (!lacksRenameFlags(errno))
            fail(errno);
        // A link, like that rename, never takes a name in use; the temporary
        // name goes with the temporary file.
        if (hardLink(m_file.path(), m_target, m_seams) == 0)
            return true;
        if (errno == EEXIST)
            return false;
        if (!lacksLinks(errno))
            fail(errno);
        if (std::rename(m_file.path().constData(), m_target.constData()) != 0)
            fail(errno);
        m_file.release();
        return true;
    }

    TemporaryFile &m_file;
    const QByteArray &m_target;
    const QString &m_shownPath;
    const ChangeGuard &m_guard;
    const SaveSeams &m_seams;
};

} // namespace

void replaceTarget(TemporaryFile &file, const QByteArray &target, const QString &shownPath, const ChangeGuard &guard,
                   const SaveSeams &seams)
{
    Replacement(file, target, shownPath, guard, seams).run();
}

} // namespace fileio

#include "ChangeStamp.h"

#include <QFile>

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace store {
namespace {

// FNV-1a, 64 bits: entries are mixed in the order the folder lists them,
// which stays the same while the folder does.
class Digest
{
public:
    void add(const void *data, size_t size)
    {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; ++i)
            m_value = (m_value ^ bytes[i]) * 0x100000001b3ULL;
    }
    void add(const struct stat &info)
    {
        const qint64 fields[] = {qint64(info.st_size),        qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec),
                                 qint64(info.st_ctim.tv_sec), qint64(info.st_ctim.tv_nsec), qint64(info.st_ino),
                                 qint64(info.st_mode)};
        add(fields, sizeof fields);
    }
    void addMissing() { add("-", 1); }
    quint64 value() const { return m_value; }

private:
    quint64 m_value = 0xcbf29ce484222325ULL;
};

} // namespace

quint64 changeStamp(const QString &path)
{
    Digest digest;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat info {};
    if (::stat(encoded.constData(), &info) != 0) {
        digest.addMissing();
        return digest.value();
    }
    digest.add(info);
    if (!S_ISDIR(info.st_mode))
        return digest.value();
    DIR *dir = ::opendir(encoded.constData());
    if (!dir)
        return digest.value();
    // Names only: a stat of each entry would cost a forum of 10,000 texts
    // tens of milliseconds of the window's time at every check. The names
    // show what a watch of the folder tells (entries made, removed or
    // renamed) where the folder's time is too coarse to tell two changes
    // apart.
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            digest.add(entry->d_name, std::strlen(entry->d_name) + 1);
    }
    ::closedir(dir);
    return digest.value();
}

} // namespace store

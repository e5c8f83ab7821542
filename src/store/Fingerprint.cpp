#include "Fingerprint.h"

#include "platform/FileIO.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>

namespace fingerprint {

DiskFile read(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT)
        return {};
    DiskFile file;
    file.bytes = fileio::readAll(path);
    file.fingerprint.exists = true;
    file.fingerprint.size = file.bytes.size();
    file.fingerprint.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    file.fingerprint.hash = QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha256);
    return file;
}

} // namespace fingerprint

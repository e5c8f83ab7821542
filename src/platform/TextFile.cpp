#include "TextFile.h"

#include "FileError.h"
#include "FileIO.h"
#include "TextCodec.h"

#include <QFileInfo>

namespace textfile {
namespace {

void checkSize(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    if (size > kLargestText)
        throw FileError(QStringLiteral("%1: too large to open in the editor (%2 MB; the largest is %3 MB)")
                            .arg(path)
                            .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                            .arg(kLargestText / (1024 * 1024)));
}

// A file that cannot be read is written as a new one.
textcodec::Encoding encodingOnDisk(const QString &path)
{
    try {
        const QByteArray bytes = fileio::readAll(path);
        return textcodec::decode(std::string_view(bytes.constData(), size_t(bytes.size()))).encoding;
    } catch (const FileError &) {
        return textcodec::Encoding::Windows1252;
    }
}

} // namespace

QString normalizeLineEnds(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString load(const QString &path)
{
    checkSize(path);
    const QByteArray bytes = fileio::readAll(path);
    const auto decoded = textcodec::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    return normalizeLineEnds(QString::fromStdString(decoded.utf8));
}

void save(const QString &path, const QString &text)
{
    const std::string utf8 = text.toStdString();
    const std::string bytes = textcodec::encode(utf8, encodingOnDisk(path));
    fileio::writeAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

} // namespace textfile

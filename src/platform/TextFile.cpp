/*
 * Turns the bytes of a text file into the editor's text and back. load() checks the size before it
 * reads anything, then hands the bytes to decode(), where textcodec finds the encoding and the
 * line ends are rewritten afterwards. encode() is the way back and leaves the line ends as they
 * are in the text.
 */
#include "TextFile.h"

#include "FileError.h"
#include "FileIO.h"
#include "TextCodec.h"

#include <QFileInfo>

namespace textfile {

void checkSize(const QString &path)
{
    // QFileInfo gives 0 for a file that does not exist, so such a path passes this check.
    const qint64 size = QFileInfo(path).size();
    if (size > kLargestText)
        throw FileError(path, FileError::Cause::TooBig,
                        QStringLiteral("too large to open in the editor (%1 MB; the largest is %2 MB)")
                            .arg(double(size) / (1024 * 1024), 0, 'f', 1)
                            .arg(kLargestText / (1024 * 1024)));
}

namespace {

QString normalizeLineEnds(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The LF of a pair is skipped, so a pair stays one line end: "a\r\n\rb" becomes
        // "a\r\n\r\nb".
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

} // namespace

FileText decode(const QByteArray &bytes)
{
    const auto decoded = textcodec::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    return {normalizeLineEnds(QString::fromStdString(decoded.utf8)), decoded.encoding, decoded.unknownEncoding};
}

QByteArray encode(const QString &text, textcodec::Encoding encoding)
{
    const std::string bytes = textcodec::encode(text.toStdString(), encoding);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QString load(const QString &path)
{
    checkSize(path);
    return decode(fileio::readAll(path)).text;
}

} // namespace textfile

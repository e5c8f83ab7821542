#pragma once

#include "TextCodec.h"

#include <QByteArray>
#include <QString>

// Canned-speech text files. The text is held with CR LF line ends; on disk it
// keeps the encoding the file already has (see TextCodec.h).
namespace textfile {

// The largest file that is opened. The editor needs seconds and hundreds of
// megabytes per ten megabytes of text; no forum message comes near this.
constexpr qint64 kLargestText = 4 * 1024 * 1024;

// The whole file, every lone CR and lone LF turned into a CR LF pair.
QString load(const QString &path);

// A file's bytes as the editor shows them.
struct FileText {
    QString text;  // CR LF line ends
    textcodec::Encoding encoding = textcodec::Encoding::Windows1252;
    // Bytes that must never be written back (see textcodec::DecodedText).
    bool unknownEncoding = false;
};
FileText decode(const QByteArray &bytes);
// Text as the bytes of a file in `encoding`, or in UTF-8 when Windows-1252
// cannot hold it.
QByteArray encode(const QString &text, textcodec::Encoding encoding);

// Refuses (FileError) a file too large for the editor to take with comfort.
void checkSize(const QString &path);

} // namespace textfile

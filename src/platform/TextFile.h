#pragma once

#include <QString>

// Canned-speech text files. The text is held with CR LF line ends; on disk it
// keeps the encoding the file already has (see TextCodec.h).
namespace textfile {

// The largest file that is opened. The editor needs seconds and hundreds of
// megabytes per ten megabytes of text; no forum message comes near this.
constexpr qint64 kLargestText = 4 * 1024 * 1024;

// The whole file, every lone CR and lone LF turned into a CR LF pair.
QString load(const QString &path);

// Writes `text` as it stands, in the encoding of the file it replaces
// (Windows-1252 for a new file, UTF-8 when Windows-1252 cannot hold it).
void save(const QString &path, const QString &text);

QString normalizeLineEnds(const QString &text);

} // namespace textfile

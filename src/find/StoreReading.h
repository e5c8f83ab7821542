#pragma once

#include "IndexUpdate.h"

#include <QHash>
#include <QThreadPool>

#include <atomic>

// Reading the store's files for the find index. Plain functions, safe to run
// in a worker thread: they touch nothing but the disk and what they return.
namespace storereading {

// Stamps the index holds, by DocumentName::relativePath().
using KnownStamps = QHash<QString, FileStamp>;

// Lists `scope` under `root` (ending with "/") and reads each canned-speech
// file through the store's reader (store/ForumTexts.h), folded. The files the
// editor would not open count as unreadable. A file whose stamp is in `known`
// unchanged is not read again. Stops early when `stop` is set; what it gives then is
// incomplete. The files are read in the threads of `pool`.
// `listed` counts the files listed so far, for whoever shows the progress.
IndexUpdate read(const QString &root, const IndexScope &scope, const KnownStamps &known,
                 const std::atomic<bool> &stop, QThreadPool &pool, std::atomic<qsizetype> *listed = nullptr);

} // namespace storereading

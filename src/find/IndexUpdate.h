#pragma once

#include "LetterPairs.h"
#include "store/CannedFile.h"
#include "store/ForumTexts.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

using FileStamp = store::FileStamp;

// One file of the store that the index holds: the main file of a canned
// speech or one of its subcategories.
using DocumentName = store::CannedFile;

// What a title match is tested against: the title, and the subcategory's
// name for a subcategory file.
QString headingOf(const DocumentName &name);

// The order of the window's lists: by forum, then title, then the main file
// before its subcategories, in their order. Below zero when `a` comes first;
// zero only for the same name.
int compareListed(const DocumentName &a, const DocumentName &b);

// A part of the store that one reading covers.
struct IndexScope {
    enum class Kind { Store, Forum, Canned };
    Kind kind = Kind::Store;
    QString forum;  // for Forum and Canned
    QString title;  // for Canned: the canned speech with its subcategories

    static IndexScope wholeStore() { return {}; }
    static IndexScope forumFolder(const QString &forum) { return {Kind::Forum, forum, {}}; }
    static IndexScope canned(const QString &forum, const QString &title) { return {Kind::Canned, forum, title}; }

    bool covers(const IndexScope &other) const;
    bool covers(const DocumentName &name) const;
    friend bool operator==(const IndexScope &, const IndexScope &) = default;
};

// A file's text made ready for the index, in the thread that read it: folded,
// with the folded heading that a title match is tested against (the title,
// and the subcategory's name for a subcategory file), and the letter-pair
// buckets of both.
struct FoldedText {
    std::string text;
    std::string heading;
    letterpairs::BucketSet buckets{};

    static FoldedText of(const DocumentName &name, std::string folded);
};

// A file as a reading found it.
struct IndexedFile {
    DocumentName name;
    FileStamp stamp;
    // None when the file had the stamp the reading was told of, so the index
    // keeps what it holds.
    std::optional<FoldedText> folded;
};

// What one reading found in its scope: every file there, in list order.
struct IndexUpdate {
    IndexScope scope;
    std::vector<IndexedFile> files;
    std::vector<DocumentName> unreadable;
};

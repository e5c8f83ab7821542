/*
 * Orders the names of indexed files, makes one file's folded text ready with its heading and
 * buckets, and tells whether one part of the store takes in another part or a file.
 */
#include "IndexUpdate.h"

#include "ListOrder.h"
#include "TextFolding.h"

int compareListed(const DocumentName &a, const DocumentName &b)
{
    if (const int c = findorder::compareByListOrder(a.forum(), b.forum()))
        return c;
    if (const int c = findorder::compareByListOrder(a.title(), b.title()))
        return c;
    if (a.isSubcat() != b.isSubcat())
        return a.isSubcat() ? 1 : -1;
    return findorder::compareByListOrder(a.subcat(), b.subcat());
}

QString headingOf(const DocumentName &name)
{
    return name.isSubcat() ? name.title() + u' ' + name.subcat() : name.title();
}

FoldedText FoldedText::of(const DocumentName &name, std::string folded)
{
    FoldedText made{std::move(folded), textfold::foldName(headingOf(name)), {}};
    // Heading and text share one set, so a term that occurs in either of them finds its buckets
    // here.
    letterpairs::addBuckets(made.heading, made.buckets);
    letterpairs::addBuckets(made.text, made.buckets);
    return made;
}

bool IndexScope::covers(const IndexScope &other) const
{
    switch (kind) {
    case Kind::Store:
        return true;
    case Kind::Forum:
        // A forum takes in itself and its own canned speeches; the whole store is wider than any
        // forum.
        return other.kind != Kind::Store && other.forum == forum;
    case Kind::Canned:
        return other == *this;
    }
    return false;
}

bool IndexScope::covers(const DocumentName &name) const
{
    switch (kind) {
    case Kind::Store:
        return true;
    case Kind::Forum:
        return name.forum() == forum;
    case Kind::Canned:
        return name.forum() == forum && name.title() == title;
    }
    return false;
}

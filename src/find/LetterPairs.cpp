/*
 * Lists a term's buckets, and marks a text's buckets as bits in a set.
 */
#include "LetterPairs.h"

#include <algorithm>

namespace letterpairs {

std::vector<quint16> bucketsOf(std::string_view term)
{
    std::vector<quint16> buckets;
    forEachBucket(term, [&buckets](quint16 bucket) { buckets.push_back(bucket); });
    std::sort(buckets.begin(), buckets.end());
    // unique drops equal neighbours only, hence the sort before it.
    buckets.erase(std::unique(buckets.begin(), buckets.end()), buckets.end());
    return buckets;
}

void addBuckets(std::string_view text, BucketSet &set)
{
    // Bucket 200 is bit 8 of word 3; bits set earlier stay.
    forEachBucket(text, [&set](quint16 bucket) { set[bucket / 64] |= quint64(1) << (bucket % 64); });
}

} // namespace letterpairs

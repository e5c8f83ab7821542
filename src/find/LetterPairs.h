#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>
#include <vector>

// A cheap test that rules texts out before they are searched: each byte and
// each pair of adjacent bytes of a text falls in one of a few buckets, and a
// text that lacks a bucket of a term cannot hold the term.
namespace letterpairs {

constexpr int kBucketBits = 10;
constexpr int kBuckets = 1 << kBucketBits;

inline quint16 bucketOf(quint32 bytes)
{
    return quint16((bytes * 2654435761u) >> (32 - kBucketBits));
}

// Calls `mark(bucket)` for each byte and each pair of `text`, repeats included.
template <typename Mark> void forEachBucket(std::string_view text, Mark mark)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t i = 0; i < text.size(); ++i) {
        mark(bucketOf(0x10000u | bytes[i]));
        if (i + 1 < text.size())
            mark(bucketOf(quint32(bytes[i]) << 8 | bytes[i + 1]));
    }
}

// The buckets of `term`, each once.
std::vector<quint16> bucketsOf(std::string_view term);

// Which buckets a text has: one bit per bucket.
using BucketSet = std::array<quint64, kBuckets / 64>;
void addBuckets(std::string_view text, BucketSet &set);

} // namespace letterpairs

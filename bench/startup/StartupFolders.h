#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folders a run of the program starts in: a store, and a portable
// program folder whose settings remember the store's forum, so that the
// program asks nothing when it starts.
namespace startupfolders {

// The one forum of the benchmark's stores.
inline constexpr const char *kForum = "Support";

// A new folder for a benchmark's runs in the temporary folder, its name
// starting with `prefix`.
std::filesystem::path makeWorkFolder(const std::string &prefix);

// A store in `folder` whose forum holds `texts` canned speeches, short texts
// in BBCode, every seventh with a subcategory and every twenty-first with two.
void makeStore(const std::filesystem::path &folder, int texts);

// A portable program folder in `folder`: the programs themselves (hard links,
// or copies across file systems: each takes the folder it runs from for its
// program folder), the language file, and settings that name `store` and its
// forum, and that forum's spelling language when one is given (one that is
// not installed loads no dictionary).
void makeProgramFolder(const std::filesystem::path &folder, const std::vector<std::filesystem::path> &programs,
                       const std::filesystem::path &languageFile, const std::filesystem::path &store,
                       const std::string &spellingLanguage = {});

} // namespace startupfolders

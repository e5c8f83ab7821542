#pragma once

#include "StoreLayout.h"

#include <QString>

#include <memory>

// The files of forum folders as their last listing found them, kept for the
// whole program. Each question takes the folder's own stamp first (one stat:
// which folder it is, its size and its modification time) and lists the
// folder again only when the stamp has changed, so choosing a text costs the
// same at any forum size and an entry made elsewhere shows at the next
// question, whether or not a watch told of it. Safe from any thread: the
// find index's reading fills it in the background before a window asks.
namespace store {

// What `forumEntries(forumFolder)` gives now. The folder may be given with
// or without its final "/".
std::shared_ptr<const ForumEntries> listedForum(const QString &forumFolder);

} // namespace store

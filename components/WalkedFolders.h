#pragma once
// The folders that a walk reports, found without running the walk.

#include "rtl/ListingCache.h"

#include <string>
#include <vector>

namespace components {

// Ensures one '/' between `folder` and a name appended to it: how the walk and the finder name
// the entries of a folder, and the path its kept listing is found by.
void AppendDelimiter(std::string& folder);

// Appends to `folders` the folders that a TSearchDir walk from `base` (a full path) reports when
// no handler keeps it out of a folder or stops it, in the walk's order, and keeps every folder's
// listing in `listings`.
//
// The tree is read depth first, each folder opened in its parent while the parent is still open,
// which costs the file system far less than the walk's reading level by level by full paths; the
// order is then put together from the listings. Nothing can see the difference as long as no
// handler runs in between.
//
// False when the tree holds what only the walk itself can place in its order (a link to a folder,
// a mount, which may show a folder a second time, an entry whose type only an examination tells),
// or when it is deeper than the files the process may open: `folders` and `listings` then
// hold part of the answer, to be discarded.
bool ListWalkedFolders(const std::string& base, std::vector<std::string>& folders,
                       rtl::TListingCache& listings);

}  // namespace components

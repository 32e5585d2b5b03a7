#pragma once

#include "platform/os/WorkerPool.h"

#include "platform/rtl/Paths.h"

#include <string>
#include <system_error>
#include <vector>

namespace verzano {

// Makes the folders `relatives` (resolved lines, '/'-separated, empty for the destination
// itself) beneath `destination`, with their missing parents, the way ForceDirectories makes
// each, but many at once: the pool makes every folder as soon as the folder above it is there. A
// folder two lines share is made once, so two spellings of one path (or two cases of a name on a
// share that folds case) never race each other into a failure. `made` is told of each folder made,
// parents before the folders beneath them, from the pool's threads, several at once. Returns one
// error per path, empty where it is a folder now; a path beneath a level that failed has that
// level's error, as ForceDirectories reports it.
std::vector<std::error_code> MakeFolderLevels(const std::string& destination,
                                              const std::vector<std::string>& relatives,
                                              os::WorkerPool& pool, const rtl::MadeNote& made);

}  // namespace verzano

#pragma once
// Making folders, and taking a path apart: the one mkdir -p of the programs, and the rules by
// which a folder beneath a level that failed fails too, wherever folders are made.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace os {

// Told of each folder a call makes itself (not of those that were there), at once.
using MadeNote = std::function<void(const std::string&)>;

// The folder a path's last entry is in, and that entry's name: "." for a bare name, "/" for an
// entry of the root. A trailing separator is not taken off: "a/" is the empty name in "a".
struct PathParts {
    std::string_view folder;
    std::string_view name;
};
PathParts SplitPath(std::string_view path);

// Makes the one folder `path` (its parent must exist): 0 when it is a folder afterwards, made
// now (`made` set) or there already, else the error of the failing call.
int MakeFolder(const std::string& path, bool* made = nullptr, mode_t mode = 0777);

// What making `path` gives when the level above it failed with `above` (0: it is a folder): the
// same error, unless something not a folder stands above; then the path's own mkdir tells what
// its lookup meets there (a file: ENOTDIR; a loop of links: ELOOP), and where it meets nothing (a
// link to nothing) the error stays the level above's. This is what making the whole path at once
// reports, so a folder made after its parent fails the same way.
int MakeFolderBeneath(const std::string& path, int above, bool* made = nullptr, mode_t mode = 0777);

// Makes `path` and every missing folder above it (a trailing separator is ignored). Tries the
// path first and walks up only while a parent is missing, so a folder whose parent exists costs
// one mkdir; each folder made is told to `made` before the one beneath it is made. 0 when it is
// a folder afterwards, else the failing call's error. An empty path (the root without its
// separator) is a folder.
int MakeFolders(std::string_view path, const MadeNote& made = {}, mode_t mode = 0777);

}  // namespace os

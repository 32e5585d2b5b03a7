#pragma once
// What stands at a path, found without changing anything: the check of a list asks this level by
// level to predict what a creation run would do.

#include "platform/os/FileHandle.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace os {

// The longest name one level may have, and the longest path the system takes (in bytes).
std::size_t MaxNameBytes();
std::size_t MaxPathBytes();

enum class EntryKind {
    Missing,
    Folder,
    LinkToFolder,  // a symbolic link whose target is a folder
    Other,         // a file, a link to a file or to nothing, a device...
    Unreachable,   // the system refused to look; the error tells why
};

struct EntryProbe {
    EntryKind kind;
    // With Missing and Unreachable; with Other, what following a link gave (ENOENT for a link to
    // nothing, ELOOP for a loop of links), 0 otherwise.
    int error = 0;
    // With Folder and LinkToFolder: the folder's device and inode, which tell where it really is.
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    // With Folder: the root of a mount (a folder mounted here may be reachable elsewhere too);
    // also where the system cannot tell.
    bool mountRoot = false;
};

EntryProbe ProbeEntry(const std::string& path);

// A folder held open while many paths beneath it are looked at: each is looked up from the folder
// instead of from the root. A folder that cannot be opened (one still to be made) is looked up by
// its path each time.
class ProbeBase {
  public:
    explicit ProbeBase(const std::string& folder);
    ProbeBase(const ProbeBase&) = delete;
    ProbeBase& operator=(const ProbeBase&) = delete;

    // What stands at `relative` (no leading separator) beneath the folder.
    EntryProbe Probe(const std::string& relative) const;

  private:
    std::string folder_;
    FileHandle fd_;
};

// 0 when this process may make a new entry in the folder `path` (write and search permission, a
// writable file system), else the error the system gives.
int CreatableIn(const std::string& path);

// Where `path` really is, every link resolved; empty when it cannot be resolved.
std::string RealPath(const std::string& path);

}  // namespace os

#pragma once
// What shows that a folder still holds the entries an earlier listing read from it.

#include "rtl/Find.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rtl {

// A folder's identity and its last modification and status-change times: adding, removing or
// renaming an entry moves both times on, and a folder put in its place is another inode.
struct TFolderStamp {
    TFileId Id;
    std::int64_t ModifiedSec;
    std::uint32_t ModifiedNsec;
    std::int64_t ChangedSec;
    std::uint32_t ChangedNsec;
    // The root of a mount, or of something the system cannot tell to be none: the same folder
    // may then be reached by another path too.
    bool MountRoot;
    bool operator==(const TFolderStamp&) const = default;
};

// The stamp of the open folder `fd` (opened for reading or with O_PATH), or of the folder that
// `path` names now (links followed); none when it cannot be read.
std::optional<TFolderStamp> FolderStamp(int fd);
std::optional<TFolderStamp> FolderStamp(const std::string& path);

// The stamp of the open folder `fd` as the mark of a listing about to be read from it, and whether
// an equal stamp later proves the folder unchanged. It does not when the folder changed so
// recently that a further change could leave its times as they are: the file system takes them
// from a clock that moves by ticks (by whole seconds on some file systems), so only times older
// than that step prove anything.
struct TListingStamp {
    TFolderStamp Stamp;
    bool Proves;
};
std::optional<TListingStamp> ListingStamp(int fd);

}  // namespace rtl

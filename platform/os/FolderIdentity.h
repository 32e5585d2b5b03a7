#pragma once
// Telling one folder from another that took its place: the journal of a creation run keeps the
// identity of every folder the run made, and taking the run back removes a folder only while it
// is still that folder and empty.

#include "platform/os/FileHandle.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace os {

struct FolderId {
    std::uint64_t device = 0;
    // The inode and birth time, 0 where they were not taken (the handle holds the inode) or the
    // file system keeps no birth time.
    std::uint64_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    // The file system's own handle of the folder, its kind and bytes in hexadecimal ("1:0c00..."),
    // or empty where it gives none. An inode number freed by a removal is given to the next
    // folder made, often within the same tick of the file times' coarse clock, so neither the
    // number nor the birth time tells the two apart; the handle holds the inode's generation,
    // which the file system draws anew for each use of the inode.
    std::string handle;
};

enum class Sameness { Same, Other, Unknown };

// Whether the folder now identified `now` is the one identified `then`: by the device and the
// handle; Unknown when either has no handle and the inode and birth time do not tell.
Sameness Compare(const FolderId& then, const FolderId& now);

// The identity of the folder at `path`, a link at its end not followed unless `followLink`;
// nullopt (with the error) when there is none or it is not a folder.
std::optional<FolderId> FolderIdOf(const std::string& path, std::error_code* error = nullptr,
                                   bool followLink = false);

// A folder held open while the folders made beneath it are identified: each is looked up from it
// instead of from the root, and on the folder's own mount only its handle is taken. A folder that
// cannot be opened (yet) is tried again each time, and the paths looked up whole meanwhile.
class IdentityBase {
  public:
    explicit IdentityBase(const std::string& folder);
    IdentityBase(const IdentityBase&) = delete;
    IdentityBase& operator=(const IdentityBase&) = delete;

    // As FolderIdOf, for a folder just made (it is not looked at again to see that it is one);
    // a `path` beneath the held folder (its path, a separator, the rest) is looked up from it.
    // Several threads may ask at once.
    std::optional<FolderId> Of(const std::string& path, std::error_code* error = nullptr);

  private:
    void Open();

    std::string folder_;
    std::string prefix_;  // the folder's path with a trailing separator
    FileHandle fd_;
    int mount_ = -1;  // the mount the folder is on, -1 when unknown
    std::uint64_t device_ = 0;
    std::atomic<bool> open_{false};  // fd_, mount_ and device_ are set for good
    std::mutex opening_;
};

enum class RemoveOutcome {
    Removed,
    Gone,      // nothing at the path any more
    Replaced,  // something else stands at the path now
    NotEmpty,
    Unsure,  // the file system gives no identity that tells it from a folder made since
    Failed,  // the system refused; the error tells why
};

// Removes the folder at `path` only when it is surely still the folder `id` and empty.
RemoveOutcome RemoveFolderIfSame(const std::string& path, const FolderId& id,
                                 std::error_code* error = nullptr);

}  // namespace os

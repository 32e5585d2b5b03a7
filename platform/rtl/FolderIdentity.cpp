/*
 * Identifies a folder by device, inode and, where known, birth time, and removes one if its path
 * still names that same folder. Identify does the statx for the rest: FolderIdOf by full path,
 * TIdentityBase::Of relative to a folder opened once, and RemoveFolderIfSame just before rmdir.
 */
#include "rtl/FolderIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rtl {

namespace {

std::optional<FolderId> Identify(int base, const char* path, int& err) {
    struct statx sx {};
    // The last level is not followed, so a link to a folder ends as ENOTDIR below.
    if (::statx(base, path, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME, &sx) != 0) {
        err = errno;
        return std::nullopt;
    }
    if (!S_ISDIR(sx.stx_mode)) {
        err = ENOTDIR;
        return std::nullopt;
    }
    FolderId id;
    id.device = (std::uint64_t{sx.stx_dev_major} << 32) | sx.stx_dev_minor;
    id.inode = sx.stx_ino;
    if ((sx.stx_mask & STATX_BTIME) != 0) {
        id.bornSeconds = sx.stx_btime.tv_sec;
        id.bornNanoseconds = sx.stx_btime.tv_nsec;
    }
    return id;
}

}  // namespace

// An inode number can be reused after a removal, and the birth time tells the two folders apart. A
// birth time of 0 s 0 ns counts as unknown; then device and inode decide alone.
bool FolderId::SameFolder(const FolderId& other) const {
    if (device != other.device || inode != other.inode) {
        return false;
    }
    const bool bothBorn = (bornSeconds != 0 || bornNanoseconds != 0) &&
                          (other.bornSeconds != 0 || other.bornNanoseconds != 0);
    return !bothBorn ||
           (bornSeconds == other.bornSeconds && bornNanoseconds == other.bornNanoseconds);
}

std::optional<FolderId> FolderIdOf(const std::string& path, std::error_code* error) {
    int err = 0;
    std::optional<FolderId> id = Identify(AT_FDCWD, path.c_str(), err);
    if (!id && error) {
        *error = std::error_code(err, std::generic_category());
    }
    return id;
}

TIdentityBase::TIdentityBase(const std::string& folder)
    : prefix_(folder.ends_with('/') ? folder : folder + "/"),
      fd_(::open(folder.empty() ? "/" : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

TIdentityBase::~TIdentityBase() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<FolderId> TIdentityBase::Of(const std::string& path, std::error_code* error) const {
    // With the prefix "/a/", "/a/b/c" is looked up as "b/c" from the open folder. If that folder
    // could not be opened, or the path is not below it, the full path is used.
    if (fd_ < 0 || path.size() <= prefix_.size() || !path.starts_with(prefix_)) {
        return FolderIdOf(path, error);
    }
    int err = 0;
    std::optional<FolderId> id = Identify(fd_, path.c_str() + prefix_.size(), err);
    if (!id && error) {
        *error = std::error_code(err, std::generic_category());
    }
    return id;
}

// `error` is written for Failed alone; Gone, Replaced and NotEmpty are answers in themselves. A
// path that now names something other than a folder counts as Replaced.
RemoveOutcome RemoveFolderIfSame(const std::string& path, const FolderId& id,
                                 std::error_code* error) {
    int err = 0;
    const std::optional<FolderId> now = Identify(AT_FDCWD, path.c_str(), err);
    if (!now) {
        if (err == ENOENT) {
            return RemoveOutcome::Gone;
        }
        if (err == ENOTDIR) {
            return RemoveOutcome::Replaced;
        }
    } else if (!now->SameFolder(id)) {
        return RemoveOutcome::Replaced;
    } else if (::rmdir(path.c_str()) == 0) {
        return RemoveOutcome::Removed;
    } else {
        err = errno;
        if (err == ENOTEMPTY || err == EEXIST) {
            return RemoveOutcome::NotEmpty;
        }
        if (err == ENOENT) {
            return RemoveOutcome::Gone;
        }
    }
    if (error) {
        *error = std::error_code(err, std::generic_category());
    }
    return RemoveOutcome::Failed;
}

}  // namespace rtl

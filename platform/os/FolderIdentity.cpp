/*
 * Records a folder as a device number, an inode, a birth time and the file system's handle, and
 * judges from two such records whether a path still leads to the same folder. Lookups run against
 * the working directory or against a folder held open. Beneath the held folder the handle alone is
 * enough while both are on one mount; otherwise the full identification is made. Removal
 * identifies the path afresh and goes on to rmdir only when the comparison says Same.
 */
#include "platform/os/FolderIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <initializer_list>

// Asks for a handle that only identifies, where the file system cannot give one to open by.
#ifndef AT_HANDLE_FID
#define AT_HANDLE_FID 0x200
#endif

namespace os {

namespace {

constexpr std::size_t kHandleBytes = 128;  // MAX_HANDLE_SZ

// The handle as text, empty when the file system gives none; `mount` tells the mount it is on.
std::string HandleOf(int base, const char* path, int flags, int& mount) {
    alignas(struct file_handle) unsigned char storage[sizeof(struct file_handle) + kHandleBytes];
    auto* handle = reinterpret_cast<struct file_handle*>(storage);
    for (const int extra : {0, AT_HANDLE_FID}) {
        // The call overwrites handle_bytes with the length it used or needs, so the full capacity
        // is set again before the second try.
        handle->handle_bytes = kHandleBytes;
        if (::name_to_handle_at(base, path, handle, &mount, flags | extra) == 0) {
            constexpr char kHex[] = "0123456789abcdef";
            std::string text;
            // Eleven characters hold the longest 32-bit kind with its sign, one more the colon,
            // and each byte takes two digits.
            text.reserve(12 + 2 * handle->handle_bytes);
            text += std::to_string(handle->handle_type);
            text += ':';
            const unsigned char* bytes = storage + offsetof(struct file_handle, f_handle);
            for (unsigned k = 0; k < handle->handle_bytes; ++k) {
                const unsigned char b = bytes[k];
                text += kHex[b >> 4];
                text += kHex[b & 15];
            }
            return text;
        }
        // Only these two errors lead to the second, identifying-only request; another one, such as
        // ENOENT, ends the search with an empty text.
        if (errno != EOPNOTSUPP && errno != EINVAL) {
            break;
        }
    }
    return {};
}

std::optional<FolderId> Identify(int base, const char* path, int& err, bool followLink = false) {
    struct statx sx {};
    // statx follows a final link unless told not to, while name_to_handle_at follows one only when
    // asked, hence the opposite flags here and below.
    if (::statx(base, path, followLink ? 0 : AT_SYMLINK_NOFOLLOW,
                STATX_TYPE | STATX_INO | STATX_BTIME, &sx) != 0) {
        err = errno;
        return std::nullopt;
    }
    if (!S_ISDIR(sx.stx_mode)) {
        err = ENOTDIR;
        return std::nullopt;
    }
    FolderId id;
    // The major number fills the upper 32 bits: major 8 and minor 1 give 0x800000001.
    id.device = (std::uint64_t{sx.stx_dev_major} << 32) | sx.stx_dev_minor;
    id.inode = sx.stx_ino;
    if ((sx.stx_mask & STATX_BTIME) != 0) {
        id.bornSeconds = sx.stx_btime.tv_sec;
        id.bornNanoseconds = sx.stx_btime.tv_nsec;
    }
    int mount = 0;
    id.handle = HandleOf(base, path, followLink ? AT_SYMLINK_FOLLOW : 0, mount);
    return id;
}

bool Born(const FolderId& id) {
    return id.bornSeconds != 0 || id.bornNanoseconds != 0;
}

}  // namespace

Sameness Compare(const FolderId& then, const FolderId& now) {
    if (then.device != now.device) {
        return Sameness::Other;
    }
    if (!then.handle.empty() && !now.handle.empty()) {
        return then.handle == now.handle ? Sameness::Same : Sameness::Other;
    }
    // Without handles the inode and the birth time can only tell that it is another folder.
    const bool otherInode = then.inode != 0 && now.inode != 0 && then.inode != now.inode;
    const bool otherBirth =
        Born(then) && Born(now) &&
        (then.bornSeconds != now.bornSeconds || then.bornNanoseconds != now.bornNanoseconds);
    // Equal numbers do not amount to Same: inode 42 born at second 100 on both sides stays
    // Unknown, while births at 100 and 101 give Other.
    return otherInode || otherBirth ? Sameness::Other : Sameness::Unknown;
}

std::optional<FolderId> FolderIdOf(const std::string& path, std::error_code* error,
                                   bool followLink) {
    int err = 0;
    std::optional<FolderId> id = Identify(AT_FDCWD, path.c_str(), err, followLink);
    if (!id && error) {
        *error = std::error_code(err, std::generic_category());
    }
    return id;
}

// An empty folder stands for the root and gives "/" for both strings; "/srv" gives the prefix
// "/srv/", so "/srv2/a" is not taken for a path beneath it.
IdentityBase::IdentityBase(const std::string& folder)
    : folder_(folder.empty() ? "/" : folder),
      prefix_(folder.ends_with('/') ? folder : folder + "/") {
    Open();
}

void IdentityBase::Open() {
    fd_.Reset(::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!fd_) {
        return;
    }
    struct statx sx {};
    if (::statx(fd_.Get(), "", AT_EMPTY_PATH, STATX_TYPE, &sx) != 0 ||
        HandleOf(fd_.Get(), "", AT_EMPTY_PATH, mount_).empty()) {
        // The handle call may have left a mount number behind; -1 keeps Of from taking its
        // handle-only way.
        mount_ = -1;
    } else {
        device_ = (std::uint64_t{sx.stx_dev_major} << 32) | sx.stx_dev_minor;
    }
    // Stored last, so a thread that reads true also sees fd_, mount_ and device_ as set above and
    // needs no lock.
    open_.store(true, std::memory_order_release);
}

std::optional<FolderId> IdentityBase::Of(const std::string& path, std::error_code* error) {
    if (!open_.load(std::memory_order_acquire)) {
        const std::lock_guard lock(opening_);
        if (!fd_) {
            Open();  // a folder still to be made when this began
        }
        if (!fd_) {
            return FolderIdOf(path, error);
        }
    }
    if (!fd_ || path.size() <= prefix_.size() || !path.starts_with(prefix_)) {
        return FolderIdOf(path, error);
    }
    const char* relative = path.c_str() + prefix_.size();
    // The handle alone, with the device of the held folder when it is on the same mount.
    int mount = -1;
    if (mount_ >= 0) {
        FolderId id;
        id.handle = HandleOf(fd_.Get(), relative, 0, mount);
        // On another mount device_ does not apply, so such a path gets the full identification
        // below, as does one without a handle.
        if (!id.handle.empty() && mount == mount_) {
            id.device = device_;
            return id;
        }
    }
    int err = 0;
    std::optional<FolderId> id = Identify(fd_.Get(), relative, err);
    if (!id && error) {
        *error = std::error_code(err, std::generic_category());
    }
    return id;
}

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
    } else if (const Sameness same = Compare(id, *now); same != Sameness::Same) {
        return same == Sameness::Other ? RemoveOutcome::Replaced : RemoveOutcome::Unsure;
    } else if (::rmdir(path.c_str()) == 0) {
        return RemoveOutcome::Removed;
    } else {
        err = errno;
        // POSIX lets rmdir report a folder with entries by either error.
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

}  // namespace os

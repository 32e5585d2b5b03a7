/*
 * Classifies what stands at a path with one statx that does not follow a final link, and a second
 * that does when the first finds a link. Paths are looked up from the working directory or from a
 * folder held open; if that folder could not be opened, the whole path is put together for each
 * probe.
 */
#include "platform/os/PathProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace os {

std::size_t MaxNameBytes() {
    return NAME_MAX;
}

std::size_t MaxPathBytes() {
    return PATH_MAX - 1;  // room for the terminating NUL
}

namespace {

constexpr unsigned kProbeMask = STATX_TYPE | STATX_INO;

std::uint64_t DeviceOf(const struct statx& sx) {
    return (std::uint64_t{sx.stx_dev_major} << 32) | sx.stx_dev_minor;
}

EntryProbe ProbeAt(int base, const char* path) {
    struct statx sx {};
    if (::statx(base, path, AT_SYMLINK_NOFOLLOW, kProbeMask, &sx) != 0) {
        const int err = errno;
        return {err == ENOENT ? EntryKind::Missing : EntryKind::Unreachable, err};
    }
    if (S_ISDIR(sx.stx_mode)) {
        // A file system that does not report the attribute leaves its mask bit clear, and the
        // folder then counts as a mount root.
        const bool mountRoot = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) == 0 ||
                               (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
        return {EntryKind::Folder, 0, DeviceOf(sx), sx.stx_ino, mountRoot};
    }
    if (!S_ISLNK(sx.stx_mode)) {
        return {EntryKind::Other};
    }
    // This follows the link and overwrites sx, so the device and inode returned below are the
    // target's, not the link's.
    if (::statx(base, path, 0, kProbeMask, &sx) != 0) {
        return {EntryKind::Other, errno};
    }
    if (!S_ISDIR(sx.stx_mode)) {
        return {EntryKind::Other};
    }
    return {EntryKind::LinkToFolder, 0, DeviceOf(sx), sx.stx_ino};
}

}  // namespace

EntryProbe ProbeEntry(const std::string& path) {
    return ProbeAt(AT_FDCWD, path.c_str());
}

ProbeBase::ProbeBase(const std::string& folder)
    : folder_(folder), fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

EntryProbe ProbeBase::Probe(const std::string& relative) const {
    if (fd_) {
        return ProbeAt(fd_.Get(), relative.c_str());
    }
    std::string path = folder_;
    if (!path.ends_with('/')) {
        path += '/';
    }
    path.append(relative);
    return ProbeAt(AT_FDCWD, path.c_str());
}

int CreatableIn(const std::string& path) {
    // AT_EACCESS checks with the effective user and group, which creating an entry would use,
    // instead of the real ones.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::string RealPath(const std::string& path) {
    // Given a null buffer, realpath allocates the result with malloc, so it must be released with
    // free.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace os

/*
 * Classifies what stands at a path and answers small questions about paths. ProbeEntry and
 * TProbeBase::Probe both end in ProbeAt, the first from the working folder, the second from a
 * folder held open. Errors come back as errno values, or as an empty string from RealPath.
 */
#include "platform/rtl/PathProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace rtl {

std::size_t MaxNameBytes() {
    return NAME_MAX;
}

std::size_t MaxPathBytes() {
    return PATH_MAX - 1;  // room for the terminating NUL
}

namespace {

EntryProbe ProbeAt(int base, const char* path) {
    struct stat st {};
    if (::fstatat(base, path, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        return {err == ENOENT ? EntryKind::Missing : EntryKind::Unreachable, err};
    }
    if (S_ISDIR(st.st_mode)) {
        return {EntryKind::Folder, 0, st.st_dev, st.st_ino};
    }
    if (!S_ISLNK(st.st_mode)) {
        return {EntryKind::Other};
    }
    // The second look follows the link. If that fails, as for a dangling link, the entry is Other
    // with the error kept, since the name itself is taken.
    if (::fstatat(base, path, &st, 0) != 0) {
        return {EntryKind::Other, errno};
    }
    if (!S_ISDIR(st.st_mode)) {
        return {EntryKind::Other};
    }
    return {EntryKind::LinkToFolder, 0, st.st_dev, st.st_ino};
}

}  // namespace

EntryProbe ProbeEntry(const std::string& path) {
    return ProbeAt(AT_FDCWD, path.c_str());
}

TProbeBase::TProbeBase(const std::string& folder)
    : folder_(folder), fd_(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

EntryProbe TProbeBase::Probe(const std::string& relative) const {
    if (fd_) {
        return ProbeAt(fd_.Get(), relative.c_str());
    }
    // Without an open folder the path is joined in full, with a '/' added only where folder_ lacks
    // one.
    std::string path = folder_;
    if (!path.ends_with('/')) {
        path += '/';
    }
    path.append(relative);
    return ProbeAt(AT_FDCWD, path.c_str());
}

int CreatableIn(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::string RealPath(const std::string& path) {
    // With a null buffer realpath allocates its result, which must be given back with free.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace rtl

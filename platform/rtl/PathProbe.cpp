#include "rtl/PathProbe.h"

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

EntryProbe ProbeEntry(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        const int err = errno;
        return {err == ENOENT ? EntryKind::Missing : EntryKind::Unreachable, err};
    }
    if (S_ISDIR(st.st_mode)) {
        return {EntryKind::Folder};
    }
    if (!S_ISLNK(st.st_mode)) {
        return {EntryKind::Other};
    }
    if (::stat(path.c_str(), &st) != 0) {
        return {EntryKind::Other, errno};
    }
    return {S_ISDIR(st.st_mode) ? EntryKind::LinkToFolder : EntryKind::Other};
}

int CreatableIn(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::string RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : std::string();
}

}  // namespace rtl

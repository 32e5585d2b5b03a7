/*
 * Derives attribute bits from a POSIX mode and a name, and tells directories from other files.
 * GetFileAttributes gathers both inputs for AttributesOf, while IsDirectoryAt relies on stat alone
 * and hands back its errno.
 */
#include "platform/rtl/FileAttributes.h"
#include "platform/os/Folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace rtl {

std::uint32_t AttributesOf(std::uint32_t mode, std::string_view name) {
    std::uint32_t attributes = 0;
    if (S_ISDIR(mode)) {
        attributes |= faDirectory;
    } else if (S_ISREG(mode)) {
        attributes |= faArchive;
    } else {
        attributes |= faSysFile;
    }
    if (!(mode & S_IWUSR)) {
        attributes |= faReadOnly;
    }
    if (name.starts_with('.')) {
        attributes |= faHidden;
    }
    return attributes;
}

std::uint32_t GetFileAttributes(const std::string& path) {
    struct stat st {};
    // lstat runs only after stat fails, so a dangling link is described by its own mode and gets
    // faSysFile.
    if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) {
        return INVALID_FILE_ATTRIBUTES;
    }
    std::string_view named = path;
    // "a/.b/" is split as "a/.b", and "/" becomes empty.
    while (named.ends_with('/')) {
        named.remove_suffix(1);
    }
    return AttributesOf(st.st_mode, os::SplitPath(named).name);
}

std::optional<bool> IsDirectoryAt(const std::string& path, std::error_code& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = std::error_code(errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return S_ISDIR(st.st_mode);
}

}  // namespace rtl

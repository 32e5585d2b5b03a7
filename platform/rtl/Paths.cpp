#include "platform/rtl/Paths.h"

#include "platform/os/ErrorCode.h"

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>

namespace rtl {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder above `path` (which has no trailing separator): cut at the last separator, then that
// separator removed. Empty for "/x" (the root) and for a bare name.
std::string ParentOf(const std::string& path) {
    const auto cut = path.find_last_of(PathDelim);
    if (cut == std::string::npos) {
        return {};
    }
    return ExcludeTrailingBackslash(std::string_view(path).substr(0, cut + 1));
}

}  // namespace

bool HasTrailingPathDelimiter(std::string_view path) {
    return !path.empty() && path.back() == PathDelim;
}

std::string ExcludeTrailingBackslash(std::string_view path) {
    if (HasTrailingPathDelimiter(path)) {
        path.remove_suffix(1);
    }
    return std::string(path);
}

bool ForceDirectories(std::string_view path, std::error_code* error, const MadeNote& made) {
    if (path.empty()) {
        throw std::invalid_argument("ForceDirectories: empty path");
    }
    std::string p = ExcludeTrailingBackslash(path);
    if (p.empty()) {
        return true;  // the root always exists
    }
    // Walk up while the parent is missing, remembering the levels still to be made.
    std::vector<std::string> missing;
    for (;;) {
        const int err = MakeFolder(p, made);
        if (err == 0) {
            break;
        }
        if (err != ENOENT) {
            return os::Fail(error, err);
        }
        std::string parent = ParentOf(p);
        if (parent.empty()) {
            return os::Fail(error, err);
        }
        missing.push_back(std::move(p));
        p = std::move(parent);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (const int err = MakeFolder(*it, made); err != 0) {
            return os::Fail(error, err);
        }
    }
    return true;
}

int MakeFolder(const std::string& path, const MadeNote& made) {
    // A folder there already counts: the line may name one, or another process (or another
    // worker of the same run) may have made it in between.
    if (::mkdir(path.c_str(), 0777) == 0) {
        if (made) {
            made(path);
        }
        return 0;
    }
    const int err = errno;
    if (err == EEXIST && IsDirectory(path)) {
        return 0;
    }
    return err;
}

std::string ExtractFileExt(std::string_view path) {
    const auto dot = path.find_last_of('.');
    const auto delim = path.find_last_of(PathDelim);
    if (dot == std::string_view::npos || (delim != std::string_view::npos && dot < delim)) {
        return {};
    }
    return std::string(path.substr(dot));
}

}  // namespace rtl

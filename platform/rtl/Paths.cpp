/*
 * Small path helpers that look at the text alone, except ForceDirectories, which hands the work to
 * os::MakeFolders.
 */
#include "platform/rtl/Paths.h"

#include "platform/os/ErrorCode.h"

#include <stdexcept>

namespace rtl {

bool HasTrailingPathDelimiter(std::string_view path) {
    return !path.empty() && path.back() == PathDelim;
}

std::string ExcludeTrailingBackslash(std::string_view path) {
    if (HasTrailingPathDelimiter(path)) {
        path.remove_suffix(1);
    }
    return std::string(path);
}

bool ForceDirectories(std::string_view path, std::error_code* error, const os::MadeNote& made) {
    if (path.empty()) {
        throw std::invalid_argument("ForceDirectories: empty path");
    }
    const int err = os::MakeFolders(path, made);
    return err == 0 || os::Fail(error, err);
}

std::string ExtractFileExt(std::string_view path) {
    const auto dot = path.find_last_of('.');
    const auto delim = path.find_last_of(PathDelim);
    // A dot before the last separator belongs to a folder: "a.b/c" has its dot at 1 and its
    // separator at 3, so it has no extension.
    if (dot == std::string_view::npos || (delim != std::string_view::npos && dot < delim)) {
        return {};
    }
    return std::string(path.substr(dot));
}

}  // namespace rtl

#pragma once
// Path helpers with the run-time library's contracts, mapped onto POSIX: the native separator '/'
// plays the part of the backslash, and the root "/" plays the part of a drive root.

#include "platform/os/Folders.h"

#include <string>
#include <string_view>
#include <system_error>

namespace rtl {

inline constexpr char PathDelim = '/';

// True when the last whole character of `path` is the separator. UTF-8 never puts the separator
// byte inside a multi-byte character, so the last byte decides.
bool HasTrailingPathDelimiter(std::string_view path);

// `path` without one trailing separator, if it ends in one. "/" becomes "".
std::string ExcludeTrailingBackslash(std::string_view path);

// Creates `path` and every missing folder above it (os::MakeFolders): true when the folder exists
// as a folder afterwards; otherwise false with the failing call's error in `error`. With `made`,
// each folder this call makes itself is told to it at once, a parent before the folders beneath
// it. An empty path is a caller error and throws std::invalid_argument.
bool ForceDirectories(std::string_view path, std::error_code* error = nullptr,
                      const os::MadeNote& made = {});

// The extension of the last name in `path`: from its last '.' on, dot included; empty when the
// name has none.
std::string ExtractFileExt(std::string_view path);

}  // namespace rtl

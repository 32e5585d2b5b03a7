#pragma once
// Path helpers with the run-time library's contracts, mapped onto POSIX: the native separator '/'
// plays the part of the backslash, and the root "/" plays the part of a drive root.

#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace rtl {

inline constexpr char PathDelim = '/';

// True when the last whole character of `path` is the separator. UTF-8 never puts the separator
// byte inside a multi-byte character, so the last byte decides.
bool HasTrailingPathDelimiter(std::string_view path);

// `path` without one trailing separator, if it ends in one. "/" becomes "".
std::string ExcludeTrailingBackslash(std::string_view path);

// Creates `path` and every missing folder above it. Tries the create first and walks up only when
// a parent is missing, so a folder whose parent exists costs one mkdir. True when the folder exists
// as a folder afterwards; otherwise false with the failing call's error in `error`.
// With `made`, each folder this call makes itself (not those that were there) is told to it at
// once, before the next one is made: a parent before the folders beneath it.
// An empty path is a caller error and throws std::invalid_argument.
using MadeNote = std::function<void(const std::string&)>;
bool ForceDirectories(std::string_view path, std::error_code* error = nullptr,
                      const MadeNote& made = {});

// Makes the one folder `path` (its parent must exist): 0 when it is a folder afterwards, made
// now (and told to `made`) or there already, else the error of the failing call.
int MakeFolder(const std::string& path, const MadeNote& made = {});

// The extension of the last name in `path`: from its last '.' on, dot included; empty when the
// name has none.
std::string ExtractFileExt(std::string_view path);

}  // namespace rtl

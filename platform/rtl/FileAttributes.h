#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace rtl {

// Attribute bits of a file, as the directory search reports them. On POSIX: faDirectory for a
// directory (links followed), faReadOnly when the owner may not write, faHidden for a name that
// starts with ".", faSysFile for anything neither a regular file nor a directory, faArchive for a
// regular file. faVolumeID is never set.
inline constexpr std::uint32_t faReadOnly = 0x01;
inline constexpr std::uint32_t faHidden = 0x02;
inline constexpr std::uint32_t faSysFile = 0x04;
inline constexpr std::uint32_t faVolumeID = 0x08;
inline constexpr std::uint32_t faDirectory = 0x10;
inline constexpr std::uint32_t faArchive = 0x20;

inline constexpr std::uint32_t INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// The attribute bits of a file of type and permissions `mode` (st_mode) named `name`.
std::uint32_t AttributesOf(std::uint32_t mode, std::string_view name);

// The attribute bits of what `path` names, links followed (a link that leads nowhere counts as
// itself); INVALID_FILE_ATTRIBUTES when nothing of that name exists or it cannot be examined.
std::uint32_t GetFileAttributes(const std::string& path);

// Whether what `path` names, links followed, is a directory; none, with the reason in `error`,
// when it names nothing (a link that leads nowhere included) or cannot be examined.
std::optional<bool> IsDirectoryAt(const std::string& path, std::error_code& error);

}  // namespace rtl

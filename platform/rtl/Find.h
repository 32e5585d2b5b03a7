#pragma once
// The directory search: FindFirstFile / FindNextFile / FindClose over getdents64 and statx.

#include "platform/rtl/FileTime.h"

#include <sys/stat.h>

#include <QHashFunctions>

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace rtl {

// Which file an entry is, for telling the same directory reached by two paths apart.
struct TFileId {
    std::uint64_t Device;
    std::uint64_t Inode;
    bool operator==(const TFileId&) const = default;
};

// One directory entry as the search finds it. The name and, for most entries, its type come with
// the listing; everything else is read from the file system (statx, links followed; a link that
// leads nowhere counts as itself) on the first question that needs it, so a caller that only
// looks at names and directories costs no stat per entry.
//
// An entry found in a listing is examined relative to its folder: ask for its metadata before the
// next FindNextFile or the FindClose on its handle. An entry that cannot be examined (it vanished,
// or its folder may be read but not searched) answers from the listing alone: no times, size 0.
class TFindData {
  public:
    const std::string& FileName() const { return FName; }
    // A directory, or a link to one.
    bool IsDirectory() const;
    // The entry itself is a symbolic link, whatever it leads to.
    bool IsSymbolicLink() const;
    std::uint32_t Attributes() const;  // the fa* bits of FileAttributes.h
    // Bytes of a file; 0 for a directory, whose size in the file system says nothing about it.
    std::int64_t Size() const;
    // No creation time where the file system keeps none.
    std::optional<TFileTime> CreationTime() const;
    std::optional<TFileTime> LastWriteTime() const;
    std::optional<TFileTime> LastAccessTime() const;
    std::optional<TFileId> FileId() const;

  private:
    friend struct TFindState;
    friend bool FindEntry(const std::string& path, TFindData& data, std::error_code* error);
    enum class TExamined : unsigned char { No, Yes, Failed };
    void Reset(std::string_view name, unsigned char type, int dirFd);
    const struct statx* Examine() const;
    std::optional<TFileTime> Time(unsigned mask, const struct statx_timestamp& stamp) const;

    std::string FName;
    mutable unsigned char FType = 0;  // d_type of the listing, or of an examination when unknown
    int FDirFd = -1;
    mutable TExamined FExamined = TExamined::No;
    mutable struct statx FStat {};
};

struct TFindState;
// An open search; INVALID_HANDLE_VALUE when nothing could be listed.
using THandle = TFindState*;
inline constexpr THandle INVALID_HANDLE_VALUE = nullptr;

// How FindFirstFile reads a folder beyond the plain search.
struct TFindOptions {
    // Lists nothing when the folder's last level is a symbolic link.
    bool NoFollow = false;
};

// Starts a search for `pattern`: a folder path, '/', then a mask (Wildcards.h) for the names in
// that folder; a pattern without a '/' searches the current folder. The folder's entries come in
// the file system's order, "." and ".." among them when the mask matches them. Letter case never
// matters, also in a mask without wildcards; such a mask is looked up as the exact name when the
// folder may be searched but not read.
// Gives the first matching entry in `data`, or INVALID_HANDLE_VALUE with the reason in `error`
// (ENOENT when nothing matches, also for an empty mask).
THandle FindFirstFile(const std::string& pattern, TFindData& data, std::error_code* error = nullptr,
                      const TFindOptions& options = {});

// The next matching entry; false at the end of the folder (`error` cleared) or on an error
// (`error` set).
bool FindNextFile(THandle handle, TFindData& data, std::error_code* error = nullptr);

// Ends a search; INVALID_HANDLE_VALUE is ignored.
void FindClose(THandle handle);

// The entry that `path` itself names (its last level taken as a name, never as a mask); false,
// with the reason in `error`, when there is none. A path ending in '/' names no entry.
bool FindEntry(const std::string& path, TFindData& data, std::error_code* error = nullptr);

// Which file `path` names, links followed.
std::optional<TFileId> GetFileId(const std::string& path);

}  // namespace rtl

namespace rtl {
// Inode numbers of one file system often share their low bits (one per allocation group), which
// QHash takes its buckets from: every bit of both numbers is mixed in.
inline std::size_t qHash(const TFileId& id, std::size_t seed = 0) noexcept {
    return qHashMulti(seed, id.Device, id.Inode);
}
}  // namespace rtl

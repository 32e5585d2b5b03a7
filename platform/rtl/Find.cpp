/*
 * Searches a folder by reading raw directory batches and asks the file system about an entry when
 * a question needs it. FindFirstFile opens the folder and hands the descriptor to a TFindState,
 * whose Next steps through the batches and resets the caller's TFindData to the match it finds.
 * TFindData then answers from the listed type or from a cached statx made through that descriptor,
 * which it borrows. FindEntry fills the same TFindData from a path, without a listing.
 */
#include "platform/rtl/Find.h"

#include "platform/os/FileHandle.h"
#include "platform/os/Folders.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/Wildcards.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace rtl {

namespace {

constexpr unsigned kStatxMask = STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_ATIME |
                                STATX_MTIME | STATX_CTIME | STATX_BTIME;
constexpr std::size_t kListingBuffer = 32 * 1024;

// statx of `name` relative to `dirFd`, links followed; a link that leads nowhere is taken as
// itself.
bool StatxFollowing(int dirFd, const char* name, struct statx& st) {
    constexpr int flags = AT_STATX_SYNC_AS_STAT | AT_NO_AUTOMOUNT;
    // The second call runs after the first has failed, for instance on a dangling link, so errno
    // on failure is that of the second.
    return ::statx(dirFd, name, flags, kStatxMask, &st) == 0 ||
           ::statx(dirFd, name, flags | AT_SYMLINK_NOFOLLOW, kStatxMask, &st) == 0;
}

THandle FailSearch(std::error_code* error, int err) {
    if (error) {
        *error = std::error_code(err, std::generic_category());
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

// One open search of a folder.
struct TFindState {
    os::FileHandle Dir;  // none for a search for one name, which has nothing more to list
    TFileMask Mask;
    std::unique_ptr<char[]> Buffer;
    // Byte offsets into Buffer: the next record and the end of the batch. Both start at 0, so the
    // first Read finds Pos >= End and fetches a batch.
    std::size_t Pos = 0;
    std::size_t End = 0;

    TFindState(int fd, std::string_view mask) : Dir(fd), Mask(mask) {}

    bool Next(TFindData& data, std::error_code* error) {
        if (error) {
            error->clear();
        }
        return Dir && Read(data, error);
    }

  private:
    bool Read(TFindData& data, std::error_code* error) {
        if (!Buffer) {
            Buffer = std::make_unique_for_overwrite<char[]>(kListingBuffer);
        }
        for (;;) {
            if (Pos >= End) {
                const ssize_t n = ::getdents64(Dir.Get(), Buffer.get(), kListingBuffer);
                if (n <= 0) {
                    if (n < 0) {
                        FailSearch(error, errno);
                    }
                    return false;
                }
                Pos = 0;
                End = static_cast<std::size_t>(n);
            }
            const auto* entry = reinterpret_cast<const struct dirent64*>(Buffer.get() + Pos);
            // Records vary in length. Moving on before the match test lets the next call resume
            // behind a returned match: records of 24 and 32 bytes put Pos at 24, then at 56, where
            // End is 56 and a new batch is due.
            Pos += entry->d_reclen;
            if (Mask.Matches(entry->d_name)) {
                data.Reset(entry->d_name, entry->d_type, Dir.Get());
                return true;
            }
        }
    }
};

// FStat keeps the old entry's values here; setting FExamined to No is what stops them from being
// used.
void TFindData::Reset(std::string_view name, unsigned char type, int dirFd) {
    FName.assign(name);
    FType = type;
    FDirFd = dirFd;
    FExamined = TExamined::No;
}

// Asks the file system at most once per Reset and remembers a failure too. Const questions write
// this cache, so threads sharing one object must take turns.
const struct statx* TFindData::Examine() const {
    if (FExamined == TExamined::No) {
        FExamined =
            StatxFollowing(FDirFd, FName.c_str(), FStat) ? TExamined::Yes : TExamined::Failed;
    }
    return FExamined == TExamined::Yes ? &FStat : nullptr;
}

bool TFindData::IsDirectory() const {
    if (FType != DT_UNKNOWN && FType != DT_LNK) {
        return FType == DT_DIR;
    }
    const struct statx* st = Examine();
    return st && S_ISDIR(st->stx_mode);
}

bool TFindData::IsSymbolicLink() const {
    if (FType == DT_UNKNOWN) {
        struct statx st {};
        if (::statx(FDirFd, FName.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE,
                    &st) == 0) {
            FType = static_cast<unsigned char>(IFTODT(st.stx_mode));
        }
    }
    return FType == DT_LNK;
}

std::uint32_t TFindData::Attributes() const {
    if (const struct statx* st = Examine()) {
        return AttributesOf(st->stx_mode, FName);
    }
    // Examine has already failed, so IsDirectory repeats no statx and goes by the listed type; a
    // leading dot still marks the name hidden.
    return (IsDirectory() ? faDirectory : 0) | (FName.starts_with('.') ? faHidden : 0);
}

std::int64_t TFindData::Size() const {
    const struct statx* st = Examine();
    return st && !S_ISDIR(st->stx_mode) ? static_cast<std::int64_t>(st->stx_size) : 0;
}

// `stamp` refers into FStat and is read after Examine has filled it; passed by value, it would
// hold what FStat held before. stx_mask tells whether the file system supplied that field.
std::optional<TFileTime> TFindData::Time(unsigned mask, const struct statx_timestamp& stamp) const {
    const struct statx* st = Examine();
    if (!st || !(st->stx_mask & mask)) {
        return std::nullopt;
    }
    return TFileTime{stamp.tv_sec};
}

std::optional<TFileTime> TFindData::CreationTime() const {
    return Time(STATX_BTIME, FStat.stx_btime);
}

std::optional<TFileTime> TFindData::LastWriteTime() const {
    return Time(STATX_MTIME, FStat.stx_mtime);
}

std::optional<TFileTime> TFindData::LastAccessTime() const {
    return Time(STATX_ATIME, FStat.stx_atime);
}

std::optional<TFileId> TFindData::FileId() const {
    const struct statx* st = Examine();
    if (!st) {
        return std::nullopt;
    }
    return TFileId{makedev(st->stx_dev_major, st->stx_dev_minor), st->stx_ino};
}

THandle FindFirstFile(const std::string& pattern, TFindData& data, std::error_code* error,
                      const TFindOptions& options) {
    // Without its last '/', which would have a link at its last level followed in any case.
    const os::PathParts parts = os::SplitPath(pattern);
    const std::string folder(parts.folder);
    const std::string_view mask = parts.name;
    if (mask.empty()) {
        return FailSearch(error, ENOENT);
    }
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (options.NoFollow ? O_NOFOLLOW : 0);
    const int fd = ::open(folder.c_str(), flags);
    if (fd < 0) {
        // A folder that may be searched but not read still shows one name asked for exactly.
        if (errno == EACCES && mask.find_first_of("*?") == std::string_view::npos) {
            // The state without a descriptor gives the caller a valid handle to close, and its
            // Next reports the end at once.
            return FindEntry(pattern, data, error) ? new TFindState(-1, {}) : INVALID_HANDLE_VALUE;
        }
        return FailSearch(error, errno);
    }
    auto state = std::make_unique<TFindState>(fd, mask);
    // A separate code, because `error` may be null and a failed read must be told from a folder
    // without a match, which becomes ENOENT.
    std::error_code listing;
    if (!state->Next(data, &listing)) {
        return FailSearch(error, listing ? listing.value() : ENOENT);
    }
    if (error) {
        error->clear();
    }
    return state.release();
}

bool FindNextFile(THandle handle, TFindData& data, std::error_code* error) {
    return handle->Next(data, error);
}

void FindClose(THandle handle) {
    delete handle;
}

bool FindEntry(const std::string& path, TFindData& data, std::error_code* error) {
    const std::string_view name = os::SplitPath(path).name;
    data.Reset(name, DT_UNKNOWN, AT_FDCWD);
    // FName holds just the last level, "b.txt" for "a/b.txt", so Examine would look it up in the
    // current folder. Marking it Failed first prevents that on the early returns.
    data.FExamined = TFindData::TExamined::Failed;
    if (name.empty()) {
        FailSearch(error, ENOENT);
        return false;
    }
    if (!StatxFollowing(AT_FDCWD, path.c_str(), data.FStat)) {
        FailSearch(error, errno);
        return false;
    }
    data.FExamined = TFindData::TExamined::Yes;
    // The examination followed a link; whether the entry itself is one is asked apart.
    struct statx own {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &own) ==
        0) {
        data.FType = static_cast<unsigned char>(IFTODT(own.stx_mode));
    }
    if (error) {
        error->clear();
    }
    return true;
}

std::optional<TFileId> GetFileId(const std::string& path) {
    struct statx st {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT | AT_NO_AUTOMOUNT, STATX_INO, &st) !=
        0) {
        return std::nullopt;
    }
    return TFileId{makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino};
}

}  // namespace rtl

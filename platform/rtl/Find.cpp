#include "rtl/Find.h"

#include "rtl/FileAttributes.h"
#include "rtl/FindState.h"
#include "rtl/Wildcards.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace rtl {

namespace {

constexpr unsigned kStatxMask =
    STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_BTIME;
constexpr std::size_t kListingBuffer = 32 * 1024;

// statx of `name` relative to `dirFd`, links followed; a link that leads nowhere is taken as
// itself.
bool StatxFollowing(int dirFd, const char* name, struct statx& st) {
    constexpr int flags = AT_STATX_SYNC_AS_STAT | AT_NO_AUTOMOUNT;
    return ::statx(dirFd, name, flags, kStatxMask, &st) == 0 ||
           ::statx(dirFd, name, flags | AT_SYMLINK_NOFOLLOW, kStatxMask, &st) == 0;
}

// The listing buffer of the last search closed on this thread, kept for the next one: a walk
// opens one search per folder.
thread_local std::unique_ptr<char[]> tSpareBuffer;

}  // namespace

THandle FailSearch(std::error_code* error, int err) {
    if (error) {
        *error = std::error_code(err, std::generic_category());
    }
    return INVALID_HANDLE_VALUE;
}

TFindState::TFindState(int fd, std::string_view mask) : Fd(fd), Mask(mask) {
    if (Fd >= 0) {
        Buffer = tSpareBuffer ? std::move(tSpareBuffer)
                              : std::make_unique_for_overwrite<char[]>(kListingBuffer);
    }
}

TFindState::TFindState(int fd, const TListingCache& kept, std::uint32_t first, std::uint32_t last)
    : Fd(fd), Mask("*"), Kept(&kept), KeptNext(first), KeptEnd(last) {}

TFindState::~TFindState() {
    if (Fd >= 0) {
        ::close(Fd);
    }
    if (Buffer && !tSpareBuffer) {
        tSpareBuffer = std::move(Buffer);
    }
}

bool TFindState::Next(TFindData& data, std::error_code* error) {
    if (error) {
        error->clear();
    }
    if (Kept) {
        return NextKept(data);
    }
    return Fd >= 0 && NextRead(data, error);
}

bool TFindState::NextRead(TFindData& data, std::error_code* error) {
    for (;;) {
        if (Pos >= End) {
            const ssize_t n = ::getdents64(Fd, Buffer.get(), kListingBuffer);
            if (n <= 0) {
                if (n < 0) {
                    FailSearch(error, errno);
                } else if (Keep) {
                    Keep->End();
                    Keep = nullptr;
                }
                return false;
            }
            Pos = 0;
            End = static_cast<std::size_t>(n);
        }
        const auto* entry = reinterpret_cast<const struct dirent64*>(Buffer.get() + Pos);
        Pos += entry->d_reclen;
        if (Keep) {
            Keep->Add(entry->d_name, entry->d_type);
        }
        if (Mask.Matches(entry->d_name)) {
            data.Reset(entry->d_name, entry->d_type, Fd);
            return true;
        }
    }
}

bool TFindState::NextKept(TFindData& data) {
    while (KeptNext < KeptEnd) {
        const TListingCache::TEntry& entry = Kept->FEntries[KeptNext++];
        // Kept because the mask matches it.
        const std::string_view name = Kept->Text(entry.Name);
        data.Reset(name, entry.Type, Fd);
        // Examined now, while the folder is known to hold it: one that has gone since is not
        // shown.
        if (!data.Examine() && errno == ENOENT) {
            continue;
        }
        return true;
    }
    return false;
}

void TFindData::Reset(std::string_view name, unsigned char type, int dirFd) {
    FName.assign(name);
    FType = type;
    FDirFd = dirFd;
    FExamined = TExamined::No;
}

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

bool TFindData::ListedAsDirectory() const {
    return FType == DT_DIR;
}

std::uint32_t TFindData::Attributes() const {
    if (const struct statx* st = Examine()) {
        return AttributesOf(st->stx_mode, FName);
    }
    return (IsDirectory() ? faDirectory : 0) | (FName.starts_with('.') ? faHidden : 0);
}

std::int64_t TFindData::Size() const {
    const struct statx* st = Examine();
    return st ? static_cast<std::int64_t>(st->stx_size) : 0;
}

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

TPatternParts SplitPattern(const std::string& pattern) {
    const auto cut = pattern.rfind('/');
    if (cut == std::string::npos) {
        return {".", pattern};
    }
    return {pattern.substr(0, cut + 1), std::string_view(pattern).substr(cut + 1)};
}

THandle ReadFolder(const std::string& folder, std::string_view mask, TFindData& data,
                   std::error_code* error, TListingCache* keep) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return FailSearch(error, errno);
    }
    auto state = std::make_unique<TFindState>(fd, mask);
    if (keep && keep->Begin(folder, fd)) {
        state->Keep = keep;
    }
    std::error_code listing;
    if (!state->Next(data, &listing)) {
        return FailSearch(error, listing ? listing.value() : ENOENT);
    }
    if (error) {
        error->clear();
    }
    return state.release();
}

bool TFindData::IsMountRoot() const {
    const struct statx* st = Examine();
    return !st || !(st->stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) ||
           (st->stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

THandle FindFirstFile(const std::string& pattern, TFindData& data, std::error_code* error) {
    const TPatternParts parts = SplitPattern(pattern);
    if (parts.Mask.empty()) {
        return FailSearch(error, ENOENT);
    }
    if (!HasWildcards(parts.Mask)) {
        return FindEntry(pattern, data, error) ? new TFindState(-1, {}) : INVALID_HANDLE_VALUE;
    }
    return ReadFolder(parts.Folder, parts.Mask, data, error, nullptr);
}

bool FindNextFile(THandle handle, TFindData& data, std::error_code* error) {
    return handle->Next(data, error);
}

void FindClose(THandle handle) {
    delete handle;
}

bool FindEntry(const std::string& path, TFindData& data, std::error_code* error) {
    const auto cut = path.rfind('/');
    const std::string_view name =
        cut == std::string::npos ? std::string_view(path) : std::string_view(path).substr(cut + 1);
    data.Reset(name, DT_UNKNOWN, AT_FDCWD);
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

/*
 * Takes a folder's identity and change times with statx, as a mark to compare later. StampAt
 * serves both an open descriptor and a path, so stamps from either can be compared. ListingStamp
 * adds whether the times are old enough, against the coarse clock, for an equal stamp to mean an
 * unchanged folder.
 */
#include "rtl/FolderStamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <ctime>

namespace rtl {

namespace {

constexpr std::int64_t kNsecPerSec = 1'000'000'000;

std::int64_t Nanoseconds(std::int64_t sec, std::uint32_t nsec) {
    return sec * kNsecPerSec + nsec;
}

std::int64_t Now(clockid_t clock) {
    struct timespec now {};
    ::clock_gettime(clock, &now);
    return Nanoseconds(now.tv_sec, static_cast<std::uint32_t>(now.tv_nsec));
}

// One step of the clock the file system stamps changes with.
std::int64_t ClockTick() {
    static const std::int64_t tick = [] {
        struct timespec resolution {};
        ::clock_getres(CLOCK_REALTIME_COARSE, &resolution);
        return Nanoseconds(resolution.tv_sec, static_cast<std::uint32_t>(resolution.tv_nsec));
    }();
    return tick;
}

// A field the file system did not fill could compare as equal without meaning anything, so all
// three must be present. A mount-root attribute that is not reported counts as true.
std::optional<TFolderStamp> StampAt(int dirFd, const char* path, int flags) {
    struct statx st {};
    if (::statx(dirFd, path, flags | AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_MTIME | STATX_CTIME,
                &st) != 0 ||
        (st.stx_mask & (STATX_INO | STATX_MTIME | STATX_CTIME)) !=
            (STATX_INO | STATX_MTIME | STATX_CTIME)) {
        return std::nullopt;
    }
    return TFolderStamp{{makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino},
                        st.stx_mtime.tv_sec,
                        st.stx_mtime.tv_nsec,
                        st.stx_ctime.tv_sec,
                        st.stx_ctime.tv_nsec,
                        !(st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) ||
                            (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0};
}

}  // namespace

std::optional<TFolderStamp> FolderStamp(int fd) {
    return StampAt(fd, "", AT_EMPTY_PATH);
}

std::optional<TFolderStamp> FolderStamp(const std::string& path) {
    return StampAt(AT_FDCWD, path.c_str(), 0);
}

std::optional<TListingStamp> ListingStamp(int fd) {
    // The clock first: any change after the stamp is taken gets a time at least this.
    const std::int64_t now = Now(CLOCK_REALTIME_COARSE);
    const std::optional<TFolderStamp> stamp = FolderStamp(fd);
    if (!stamp) {
        return std::nullopt;
    }
    // Times without nanoseconds come from a file system that keeps whole (or even) seconds.
    const bool coarse = stamp->ModifiedNsec == 0 || stamp->ChangedNsec == 0;
    // At now = 100.5 s, coarse times must be below 98.5 s: 98 proves the folder unchanged, 99 does
    // not. With finer times the margin is one tick, and a time equal to the limit still proves
    // nothing.
    const std::int64_t settled = now - (coarse ? 2 * kNsecPerSec : ClockTick());
    return TListingStamp{*stamp, Nanoseconds(stamp->ModifiedSec, stamp->ModifiedNsec) < settled &&
                                     Nanoseconds(stamp->ChangedSec, stamp->ChangedNsec) < settled};
}

}  // namespace rtl

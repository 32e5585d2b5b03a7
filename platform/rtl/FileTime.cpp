#include "rtl/FileTime.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

namespace {

constexpr std::int64_t kHour = 3600;

std::optional<long> OffsetAt(std::time_t t) {
    std::tm local{};
    if (!::localtime_r(&t, &local)) {
        return std::nullopt;
    }
    return local.tm_gmtoff;
}

// localtime_r takes a lock and consults the zone rules on every call, and a walk converts three
// times of every entry, mostly within a few hours. A zone changes its offset at most once within
// an hour, so an hour whose first and last second have the same offset has it throughout: the
// offset is kept per hour, and the rest is arithmetic.
std::optional<long> LocalOffset(std::int64_t seconds) {
    thread_local std::int64_t cachedHour = std::numeric_limits<std::int64_t>::min();
    thread_local long cachedOffset = 0;
    thread_local std::string cachedZone;
    // The zone may be switched through TZ while the program runs; the kept hour is its own.
    const char* zone = std::getenv("TZ");
    const std::string_view zoneNow = zone ? zone : "";
    const std::int64_t hour = seconds >= 0 ? seconds / kHour : (seconds - kHour + 1) / kHour;
    if (hour == cachedHour && zoneNow == cachedZone) {
        return cachedOffset;
    }
    const std::optional<long> first = OffsetAt(static_cast<std::time_t>(hour * kHour));
    const std::optional<long> last = OffsetAt(static_cast<std::time_t>(hour * kHour + kHour - 1));
    if (first && last && *first == *last) {
        cachedHour = hour;
        cachedOffset = *first;
        cachedZone.assign(zoneNow);
        return *first;
    }
    return OffsetAt(static_cast<std::time_t>(seconds));
}

}  // namespace

bool FileTimeToLocalDosDateTime(TFileTime time, std::uint16_t& dosDate, std::uint16_t& dosTime) {
    const std::optional<long> offset = LocalOffset(time.UnixSeconds);
    if (!offset) {
        return false;
    }
    const std::time_t shifted = static_cast<std::time_t>(time.UnixSeconds + *offset);
    std::tm local{};
    if (!::gmtime_r(&shifted, &local)) {
        return false;
    }
    const int year = local.tm_year + 1900;
    if (year < 1980 || year > 2107) {
        return false;
    }
    dosDate = static_cast<std::uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) |
                                         local.tm_mday);
    dosTime = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) |
                                         (local.tm_sec / 2));
    return true;
}

}  // namespace rtl

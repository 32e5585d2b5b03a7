#include "platform/rtl/FileTime.h"

#include <array>
#include <chrono>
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
// offsets of the hours met last are kept, and the rest is arithmetic.
std::optional<long> LocalOffset(std::int64_t seconds) {
    struct TKeptHour {
        std::int64_t Hour = std::numeric_limits<std::int64_t>::min();
        long Offset = 0;
    };
    // Creation, write and access times usually fall in different hours: one place for each hour
    // of a short run of hours.
    thread_local std::array<TKeptHour, 16> kept;
    thread_local std::string keptZone;
    // The zone may be switched through TZ while the program runs; the kept hours are its own.
    const char* zone = std::getenv("TZ");
    const std::string_view zoneNow = zone ? zone : "";
    if (zoneNow != keptZone) {
        kept.fill({});
        keptZone.assign(zoneNow);
    }
    const std::int64_t hour = seconds >= 0 ? seconds / kHour : (seconds - kHour + 1) / kHour;
    TKeptHour& place = kept[static_cast<std::uint64_t>(hour) % kept.size()];
    if (place.Hour == hour) {
        return place.Offset;
    }
    const std::optional<long> first = OffsetAt(static_cast<std::time_t>(hour * kHour));
    const std::optional<long> last = OffsetAt(static_cast<std::time_t>(hour * kHour + kHour - 1));
    if (first && last && *first == *last) {
        place = {hour, *first};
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
    // Calendar arithmetic: gmtime_r would take the zone lock once more for every time.
    using namespace std::chrono;
    constexpr sys_days first = 1980y / January / 1;
    constexpr sys_days end = 2108y / January / 1;
    const sys_seconds local{seconds{time.UnixSeconds + *offset}};
    if (local < first || local >= end) {
        return false;
    }
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    const int year = static_cast<int>(date.year());
    dosDate = static_cast<std::uint16_t>(((year - 1980) << 9) |
                                         (static_cast<unsigned>(date.month()) << 5) |
                                         static_cast<unsigned>(date.day()));
    dosTime =
        static_cast<std::uint16_t>((clock.hours().count() << 11) | (clock.minutes().count() << 5) |
                                   (clock.seconds().count() / 2));
    return true;
}

}  // namespace rtl

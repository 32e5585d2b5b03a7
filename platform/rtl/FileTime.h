#pragma once

#include <cstdint>

namespace rtl {

// A time stamp of a file: whole seconds since 1970-01-01 00:00 UTC.
struct TFileTime {
    std::int64_t UnixSeconds;
};

// `time` in local time (the time-zone rules in force at that moment) as a DOS date and a DOS time:
// 2-second resolution, odd seconds dropped to the even second below. False, with nothing written,
// when the local time cannot be computed or falls outside the years 1980 to 2107.
bool FileTimeToLocalDosDateTime(TFileTime time, std::uint16_t& dosDate, std::uint16_t& dosTime);

}  // namespace rtl

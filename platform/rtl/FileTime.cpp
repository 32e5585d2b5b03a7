#include "rtl/FileTime.h"

#include <ctime>

namespace rtl {

bool FileTimeToLocalDosDateTime(TFileTime time, std::uint16_t& dosDate, std::uint16_t& dosTime) {
    const std::time_t seconds = time.UnixSeconds;
    std::tm local{};
    if (!::localtime_r(&seconds, &local)) {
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

/*
 * Turns calendar dates, clock times and packed DOS stamps into day counts. FileDateToDateTime only
 * unpacks bit fields; EncodeDate and EncodeTime check the ranges, and their EConvertError passes
 * through to its caller.
 */
#include "platform/rtl/DateTime.h"

#include <chrono>
#include <string>

namespace rtl {

namespace {
constexpr std::chrono::year_month_day kDayZero{std::chrono::year(1899), std::chrono::December,
                                               std::chrono::day(30)};
}

TDateTime EncodeDate(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !date.ok()) {
        throw EConvertError("invalid date " + std::to_string(year) + "-" + std::to_string(month) +
                            "-" + std::to_string(day));
    }
    // Days before day zero come out negative: 29 December 1899 gives -1, 1 January 1900 gives 2.
    return static_cast<TDateTime>(
        (std::chrono::sys_days(date) - std::chrono::sys_days(kDayZero)).count());
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        throw EConvertError("invalid time " + std::to_string(hour) + ":" + std::to_string(minute) +
                            ":" + std::to_string(second) + "." + std::to_string(millisecond));
    }
    // The sum is at most 86399999, so it fits an int and the result stays below 1; 18:00 gives
    // 0.75.
    return ((hour * 3600 + minute * 60 + second) * 1000 + millisecond) / 86400000.0;
}

TDateTime FileDateToDateTime(std::int32_t fileDate) {
    // Unsigned, so that shifting brings in no sign bits from 2044 on, when bit 31 is set.
    const auto bits = static_cast<std::uint32_t>(fileDate);
    const TDateTime date =
        EncodeDate(static_cast<int>(1980 + (bits >> 25)), static_cast<int>((bits >> 21) & 0x0F),
                   static_cast<int>((bits >> 16) & 0x1F));
    // A stored second of 29 means 58; 30 gives 60, which EncodeTime rejects.
    return date + EncodeTime(static_cast<int>((bits >> 11) & 0x1F),
                             static_cast<int>((bits >> 5) & 0x3F),
                             static_cast<int>(2 * (bits & 0x1F)), 0);
}

}  // namespace rtl

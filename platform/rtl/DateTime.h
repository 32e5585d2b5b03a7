#pragma once

#include <cstdint>
#include <stdexcept>

namespace rtl {

// A point in time as the run-time library counts it: whole days since 30 December 1899, with the
// time of day as the fraction.
using TDateTime = double;

// A date or time that does not exist.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The day as TDateTime; throws EConvertError unless 1 <= year <= 9999 and the day exists.
TDateTime EncodeDate(int year, int month, int day);

// The time of day as a fraction of a day; throws EConvertError unless it lies within a day.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

// A DOS date-time (the date in the high 16 bits, the time in the low 16 bits) as TDateTime:
// year 1980 + bits 25-31, month bits 21-24, day bits 16-20, hour bits 11-15, minute bits 5-10,
// second 2 x bits 0-4. Throws EConvertError for a date or time that does not exist.
TDateTime FileDateToDateTime(std::int32_t fileDate);

}  // namespace rtl

/*
 * Checks conversions between calendar dates, packed DOS dates and UTC seconds. The first tests
 * compare day counts, day fractions and unpacked bit fields, and expect EConvertError when a field
 * is out of range. The later ones turn UTC seconds into local DOS date and time words, so each
 * first sets the process's TZ through a scoped object that puts it back when the test ends.
 */
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using rtl::EConvertError;

TEST(DateTime, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(rtl::EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(rtl::EncodeDate(1980, 1, 1), 29221);
    EXPECT_EQ(rtl::EncodeDate(2000, 2, 29), 36585);
    // A time is a fraction of a day, 6 of 24 hours being 0.25, so a date and a time add up to one
    // value.
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_THROW(rtl::EncodeDate(2001, 2, 29), EConvertError);
    EXPECT_THROW(rtl::EncodeDate(2000, 13, 1), EConvertError);
    EXPECT_THROW(rtl::EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(rtl::EncodeTime(0, 0, 60, 0), EConvertError);
}

TEST(DateTime, FileDatesUnpackTheirBitFields) {
    // 2024-03-05 10:15:36: year 44, month 3, day 5; hour 10, minute 15, second 18 x 2.
    const std::int32_t packed = (44 << 25) | (3 << 21) | (5 << 16) | (10 << 11) | (15 << 5) | 18;
    EXPECT_DOUBLE_EQ(rtl::FileDateToDateTime(packed),
                     rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(10, 15, 36, 0));
    // The seven year bits are all set, 1980 + 127 = 2107, with month 12 and day 31. This also sets
    // the sign bit, which must not make the year negative.
    EXPECT_DOUBLE_EQ(rtl::FileDateToDateTime(static_cast<std::int32_t>(0xFF9F0000u)),
                     rtl::EncodeDate(2107, 12, 31));
    EXPECT_THROW(rtl::FileDateToDateTime(0), EConvertError);                           // month 0
    EXPECT_THROW(rtl::FileDateToDateTime((1 << 21) | (1 << 16) | 30), EConvertError);  // second 60
    EXPECT_THROW(rtl::FileDateToDateTime((2 << 21) | (30 << 16)), EConvertError);  // 30 February
}

namespace {

// Sets the time zone for one test and puts the former one back.
class ScopedZone {
  public:
    explicit ScopedZone(const char* zone) {
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* saved = std::getenv("TZ")) {
            saved_ = saved;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    // Empty when TZ was not set at all, which the destructor restores by unsetting it.
    std::optional<std::string> saved_;
};

}  // namespace

TEST(FileTime, LocalDosTimesCoverOnly1980To2107) {
    const ScopedZone zone("JST-9");
    // Japan is 9 hours ahead, so the range begins at 315532800 - 32400 = 315500400. Seconds are
    // stored halved: 37 becomes 18.
    const struct {
        std::int64_t utc;
        bool ok;
        std::uint16_t date;
        std::uint16_t time;
    } cases[] = {
        {315500400, true, 0x0021, 0x0000},  // 1980-01-01 00:00:00 in Japan
        {315500399, false, 0, 0},           // one second earlier
        {1709601337, true, (44 << 9) | (3 << 5) | 5, (10 << 11) | (15 << 5) | 18},  // odd second
        {4354786799, true, (127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
        {4354786800, false, 0, 0},  // 2108-01-01 00:00:00 in Japan
    };
    for (const auto& c : cases) {
        std::uint16_t date = 0;
        std::uint16_t time = 0;
        EXPECT_EQ(rtl::FileTimeToLocalDosDateTime({c.utc}, date, time), c.ok) << c.utc;
        // For a refused time both words must still be 0.
        EXPECT_EQ(date, c.date) << c.utc;
        EXPECT_EQ(time, c.time) << c.utc;
    }
}

TEST(FileTime, LocalTimesFollowAZoneChangeInsideAnHour) {
    // Summer time from the last Sunday of March at 02:30 local (31 March 2024, 01:30 UTC): the
    // hour from 01:00 UTC holds two offsets.
    const ScopedZone zone("XST-1XDT,M3.5.0/2:30,M10.5.0/3");
    // The order of the rows matters: an offset remembered for the whole UTC hour would give a
    // wrong time in the second or third row.
    const struct {
        std::int64_t utc;
        int hour;
        int minute;
    } cases[] = {
        {1711848600 - 600, 2, 20},  // 01:20 UTC, standard time
        {1711848600 + 600, 3, 40},  // 01:40 UTC, summer time
        {1711848600 - 600, 2, 20},  // again, after the other offset was seen
        {1711846800, 2, 0},         // 01:00 UTC
    };
    for (const auto& c : cases) {
        std::uint16_t date = 0;
        std::uint16_t time = 0;
        ASSERT_TRUE(rtl::FileTimeToLocalDosDateTime({c.utc}, date, time));
        EXPECT_EQ(time >> 11, c.hour) << c.utc;
        EXPECT_EQ((time >> 5) & 63, c.minute) << c.utc;
    }
}

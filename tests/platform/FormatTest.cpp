/*
 * Checks that numbers are padded with zeros to four digits, while longer ones keep all their
 * digits: 42 gives "0042".
 */
#include "platform/rtl/Format.h"

#include <gtest/gtest.h>

TEST(FormatFloat0000, PadsToFourDigitsAndNeverCuts) {
    const struct {
        unsigned long long value;
        const char* text;
    } cases[] = {{1, "0001"},      {42, "0042"},         {9999, "9999"},
                 {10000, "10000"}, {1234567, "1234567"}, {0, "0000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::FormatFloat0000(c.value), c.text);
    }
}

/*
 * Checks how a file's extension is cut from its path and how two names compare without regard to
 * case.
 */
#include "platform/rtl/AnsiCompare.h"
#include "platform/rtl/Paths.h"

#include <gtest/gtest.h>

// A dot in a folder's name does not count, and a name's leading dot does.
TEST(ExtractFileExt, TakesTheLastDotOfTheLastName) {
    const struct {
        const char* path;
        const char* ext;
    } cases[] = {
        {"a.txt", ".txt"},   {"dir.d/a", ""},        {"/x/list.TXT", ".TXT"},
        {"a.tar.gz", ".gz"}, {"noext", ""},          {"資料.テキスト", ".テキスト"},
        {"dot.", "."},       {".hidden", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::ExtractFileExt(c.path), c.ext) << c.path;
    }
}

TEST(AnsiCompareText, IgnoresCaseOnly) {
    EXPECT_EQ(rtl::AnsiCompareText(".txt", ".TXT"), 0);
    EXPECT_EQ(rtl::AnsiCompareText(".Txt", ".tXT"), 0);
    EXPECT_NE(rtl::AnsiCompareText(".ｔｘｔ", ".TXT"), 0);  // full-width letters
    EXPECT_NE(rtl::AnsiCompareText(".text", ".TXT"), 0);
    // By bytes "B" (0x42) sorts before "a" (0x61), so the order too must ignore case.
    EXPECT_LT(rtl::AnsiCompareText("apple", "Banana"), 0);
    EXPECT_GT(rtl::AnsiCompareText("Banana", "apple"), 0);
}

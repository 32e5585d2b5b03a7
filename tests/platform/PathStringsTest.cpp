/*
 * Checks the path and string helpers against tables of input and expected output, including
 * multi-byte characters, empty strings and text that is cut off. Only the ExpandFileName test
 * touches the file system, because relative paths depend on the current folder.
 */
#include "platform/rtl/FullPath.h"
#include "platform/rtl/Strings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ExpandFileName, MakesPathsAbsoluteAndNormalKeepingATrailingSeparator) {
    verzano::test::TempDir dir;
    dir.MakeDirs("here/sub");
    const fs::path saved = fs::current_path();
    // Relative inputs resolve from here: "sub/../.." goes to here/sub, back to here and then to
    // the temporary folder itself.
    fs::current_path(dir / "here");
    const std::string here = dir / "here";
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"/", "/"},
        {"//", "/"},
        {"/a/b", "/a/b"},
        {"/a/b/", "/a/b/"},
        {"/a//b/./c/..", "/a/b"},
        {"/a/b/../", "/a/"},
        {"/..", "/"},
        {"/a/..", "/"},
        {".", here},
        {"./", here + "/"},
        {"sub", here + "/sub"},
        {"sub/../..", dir.Path().string()},
        {"表/", here + "/表/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::ExpandFileName(c.in), c.out) << c.in;
    }
    // The current folder belongs to the whole process, so it is put back before dir goes out of
    // scope.
    fs::current_path(saved);
}

// 表 is the three bytes E8 A1 A8 in UTF-8, so the last character can be longer than the last byte.
TEST(AnsiLastChar, GivesTheLastWholeCharacter) {
    const struct {
        const char* text;
        const char* last;
    } cases[] = {
        {"", ""},         {"abc/", "/"},         {"表", "表"},
        {"a表", "表"},    {"x\xe8\xa1", "\xa1"},  // a cut-off sequence: its last byte alone
        {"\x80", "\x80"}, {"a😀", "😀"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::AnsiLastChar(c.text), c.last) << c.text;
    }
}

// An empty search text changes nothing, and case counts: "B" is not found in "abc".
TEST(StringReplace, ReplacesTheFirstOccurrenceOnly) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* out;
    } cases[] = {
        {"/T/T/x", "/T", "", "/T/x"}, {"/data/A", "/data", "", "/A"}, {"/", "/", "", ""},
        {"/x/y", "/", "", "x/y"},     {"abc", "", "z", "abc"},        {"abc", "B", "z", "abc"},
        {"表表", "表", "a", "a表"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::StringReplace(c.text, c.from, c.to), c.out) << c.text;
    }
}

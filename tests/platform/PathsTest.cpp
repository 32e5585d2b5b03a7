/*
 * Checks removal of a trailing separator by table, and creation of nested folders against a
 * temporary directory. Failures are told apart by their errno value.
 */
#include "platform/rtl/Paths.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;
using verzano::test::TempDir;

// The root is no exception and becomes empty. A backslash is an ordinary character here and stays.
TEST(ExcludeTrailingBackslash, RemovesOneSeparatorOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"/data/work/", "/data/work"},
        {"/data/work", "/data/work"},
        {"/", ""},
        {"a//", "a/"},
        {"", ""},
        {"名前\\", "名前\\"},
        {"表/", "表"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::ExcludeTrailingBackslash(c.in), c.out) << c.in;
    }
}

TEST(ForceDirectories, CreatesEveryMissingLevel) {
    TempDir dir;
    EXPECT_TRUE(rtl::ForceDirectories(dir / "a/b/c"));
    // The level a already exists and the path ends in a separator; neither is an error, and only
    // a/x is added.
    EXPECT_TRUE(rtl::ForceDirectories(dir / "a/x/"));
    EXPECT_EQ(dir.Tree(), "a\na/b\na/b/c\na/x\n");
}

TEST(ForceDirectories, ExistingFolderAndRootAreSuccess) {
    TempDir dir;
    dir.MakeDirs("here");
    EXPECT_TRUE(rtl::ForceDirectories(dir / "here"));
    EXPECT_TRUE(rtl::ForceDirectories("/"));
    EXPECT_EQ(dir.Tree(), "here\n");
}

TEST(ForceDirectories, EmptyPathIsACallerError) {
    EXPECT_THROW(rtl::ForceDirectories(""), std::invalid_argument);
}

TEST(ForceDirectories, ReportsWhatStoodInTheWay) {
    TempDir dir;
    dir.WriteFile("file", "x");
    std::error_code error;
    EXPECT_FALSE(rtl::ForceDirectories(dir / "file", &error));
    EXPECT_EQ(error.value(), EEXIST);
    // A file at the end of the path gives EEXIST, but one in the middle gives ENOTDIR.
    EXPECT_FALSE(rtl::ForceDirectories(dir / "file/below/deeper", &error));
    EXPECT_EQ(error.value(), ENOTDIR);
    // 300 bytes is more than the 255 that common file systems allow for one name.
    EXPECT_FALSE(rtl::ForceDirectories(dir / std::string(300, 'n'), &error));
    EXPECT_EQ(error.value(), ENAMETOOLONG);
    // Tree leaves out the plain file, so an empty result means no folder was made.
    EXPECT_EQ(dir.Tree(), "");
}

// Taking a path apart and making folders: the one mkdir -p, and what a folder beneath a level
// that failed reports, as making its whole path at once would.
#include "platform/os/Folders.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

using verzano::test::TempDir;

TEST(Folders, SplitPathGivesTheFolderAndTheName) {
    // Only the one slash before the name is dropped, so "a//b" leaves "a/". A path without a slash
    // lies in ".", and one that ends in a slash has an empty name.
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {{"a/b/c", "a/b", "c"}, {"/x", "/", "x"},   {"name", ".", "name"},
                 {"a/", "a", ""},       {"/", "/", ""},     {"a//b", "a/", "b"},
                 {"", ".", ""},         {"/x/y", "/x", "y"}};
    for (const auto& c : cases) {
        const os::PathParts parts = os::SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
    }
}

TEST(Folders, MakeFoldersMakesTheMissingLevelsTopDownAndTellsEach) {
    const TempDir dir;
    const std::string root = dir.Path().string();
    std::vector<std::string> made;
    // Collects the folders in the order they are reported, which must be parent before child.
    const os::MadeNote note = [&made](const std::string& folder) { made.push_back(folder); };
    ASSERT_EQ(::mkdir((root + "/a").c_str(), 0777), 0);
    // "a" exists already and is not reported; the slash at the end adds no level of its own.
    EXPECT_EQ(os::MakeFolders(root + "/a/b/c/", note), 0);
    EXPECT_EQ(made, (std::vector<std::string>{root + "/a/b", root + "/a/b/c"}));
    made.clear();
    EXPECT_EQ(os::MakeFolders(root + "/a/b/c", note), 0);  // there already
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(os::MakeFolders("/"), 0);
    EXPECT_EQ(os::MakeFolders(""), 0);

    // A private folder keeps its mode; a file in the way is the error of its level.
    EXPECT_EQ(os::MakeFolders(root + "/p/q", {}, 0700), 0);
    struct stat st {};
    ASSERT_EQ(::stat((root + "/p/q").c_str(), &st), 0);
    // The usual umask, such as 022, takes nothing from 0700, so the mode can be compared exactly.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::close(::creat((root + "/file").c_str(), 0644));
    // The file is the last level here, so making it fails with EEXIST. In the next call it is a
    // parent, and the level beneath it gives ENOTDIR.
    EXPECT_EQ(os::MakeFolders(root + "/file"), EEXIST);
    EXPECT_EQ(os::MakeFolders(root + "/file/x/y"), ENOTDIR);
}

TEST(Folders, AFolderBeneathAFailedLevelFailsAsItsWholePathWould) {
    const TempDir dir;
    const std::string root = dir.Path().string();
    ::close(::creat((root + "/file").c_str(), 0644));
    ::symlink("nowhere", (root + "/dangling").c_str());
    ::symlink("loop", (root + "/loop").c_str());
    // `above` is the error that making the parent level gave, 0 if it was made. Beneath the
    // dangling link mkdir itself would say ENOENT, yet the parent's EEXIST is expected. "none"
    // does not exist, so getting EACCES shows that the error was handed down.
    const struct {
        const char* what;
        std::string path;
        int above;
        int error;
    } cases[] = {
        {"beneath a folder: made", root + "/ok", 0, 0},
        {"beneath a file", root + "/file/x", EEXIST, ENOTDIR},
        {"beneath a link to nothing", root + "/dangling/x", EEXIST, EEXIST},
        {"beneath a loop of links", root + "/loop/x", EEXIST, ELOOP},
        {"beneath a refused level: no call", root + "/none/x", EACCES, EACCES},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(os::MakeFolderBeneath(c.path, c.above), c.error) << c.what;
        // Making the whole path at once agrees.
        if (c.above == EEXIST) {
            EXPECT_EQ(os::MakeFolders(c.path), c.error) << c.what;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(root + "/ok"));
}

/*
 * Checks searching folders by mask, looking up one entry by its exact name, and the attributes
 * reported for what is found. Each test builds its own temporary folder with files, links or a
 * pipe, then searches it. A search opens with a first entry already filled in, goes on until no
 * next entry comes, and is closed by its handle. A search that finds nothing yields the invalid
 * handle and an error code instead, so there is nothing to close.
 */
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/Find.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using verzano::test::TempDir;

namespace {

// Every name that `pattern` finds, with the error that ended the search.
std::multiset<std::string> FindAll(const std::string& pattern, std::error_code* error = nullptr) {
    // A multiset, so that a name reported twice would make the comparison fail.
    std::multiset<std::string> names;
    rtl::TFindData data;
    std::error_code ended;
    rtl::THandle handle = rtl::FindFirstFile(pattern, data, &ended);
    if (handle != rtl::INVALID_HANDLE_VALUE) {
        // FindFirstFile has already filled in the first entry, so it is taken before the next one
        // is asked for.
        do {
            names.insert(data.FileName());
        } while (rtl::FindNextFile(handle, data, &ended));
        rtl::FindClose(handle);
    }
    // After a search that ran to its end this holds no error; the callers check that.
    if (error) {
        *error = ended;
    }
    return names;
}

}  // namespace

TEST(Find, ListsMatchingNamesWithTheDotEntries) {
    TempDir dir;
    dir.WriteFile("a.txt", "");
    dir.WriteFile("B.TXT", "");
    dir.WriteFile("noext", "");
    dir.MakeDirs("sub.dir");
    using Set = std::multiset<std::string>;
    // "*.*" also finds names without a dot, such as "noext", while "*.txt" needs one. The dot
    // entries come only with the masks that match everything.
    const struct {
        const char* mask;
        Set names;
    } cases[] = {
        {"*.*", {".", "..", "a.txt", "B.TXT", "noext", "sub.dir"}},
        {"*", {".", "..", "a.txt", "B.TXT", "noext", "sub.dir"}},
        {"*.txt", {"a.txt", "B.TXT"}},
        {"?.TxT", {"a.txt", "B.TXT"}},
        {"*t*", {"a.txt", "B.TXT", "noext"}},
        // Letter case never matters, also without wildcards.
        {"noext", {"noext"}},
        {"NoExt", {"noext"}},
        {"b.txt", {"B.TXT"}},
        {"SUB.DIR", {"sub.dir"}},
    };
    for (const auto& c : cases) {
        std::error_code error;
        EXPECT_EQ(FindAll(dir / c.mask, &error), c.names) << c.mask;
        EXPECT_FALSE(error) << c.mask;
    }
}

TEST(Find, NothingToListGivesTheInvalidHandleAndTheReason) {
    TempDir dir;
    dir.WriteFile("file", "");
    // A missing folder, a file used as a folder and a mask without a match must stay
    // distinguishable. The 5000-character name is longer than the system accepts in a path.
    const struct {
        std::string pattern;
        int error;
    } cases[] = {
        {dir / "missing/*.*", ENOENT},
        {dir / "file/*.*", ENOTDIR},
        {dir / "*.none", ENOENT},
        {dir / "missing", ENOENT},
        {dir.Path().string() + "/", ENOENT},  // an empty mask names nothing
        {dir / (std::string(5000, 'x') + "/*.*"), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        rtl::TFindData data;
        std::error_code error;
        EXPECT_EQ(rtl::FindFirstFile(c.pattern, data, &error), rtl::INVALID_HANDLE_VALUE);
        // Cut to 80 characters so the overlong pattern does not flood the message.
        EXPECT_EQ(error.value(), c.error) << c.pattern.substr(0, 80);
    }
}

TEST(Find, EntriesDescribeWhatTheyNameWithLinksFollowed) {
    TempDir dir;
    dir.WriteFile("data.bin", std::string(1234, 'x'));
    dir.MakeDirs("folder");
    dir.MakeDirs(".hidden");
    fs::create_directory_symlink(dir / "folder", dir / "to-folder");
    // The target is never created, so following this link fails and the entry can only be
    // described as the link itself.
    fs::create_symlink(dir / "gone", dir / "dangling");
    ::mkfifo((dir / "pipe").c_str(), 0600);
    ::chmod((dir / "data.bin").c_str(), 0444);

    // Keyed by name, because a folder's entries come in no promised order.
    std::map<std::string, std::uint32_t> attributes;
    std::map<std::string, bool> directories;
    std::map<std::string, bool> links;
    std::map<std::string, std::int64_t> sizes;
    rtl::TFindData data;
    rtl::THandle handle = rtl::FindFirstFile(dir / "*.*", data);
    ASSERT_NE(handle, rtl::INVALID_HANDLE_VALUE);
    do {
        attributes[data.FileName()] = data.Attributes();
        directories[data.FileName()] = data.IsDirectory();
        links[data.FileName()] = data.IsSymbolicLink();
        sizes[data.FileName()] = data.Size();
        if (data.FileName() == "data.bin") {
            EXPECT_EQ(data.Size(), 1234);
            EXPECT_TRUE(data.LastWriteTime().has_value());
            // The id from the listing must equal the one obtained by path, so that the two can be
            // compared to recognise the same file.
            EXPECT_EQ(data.FileId(), rtl::GetFileId(dir / "data.bin"));
        }
    } while (rtl::FindNextFile(handle, data));
    rtl::FindClose(handle);

    using namespace rtl;
    // Read-only comes from the mode 0444 set above, hidden from the leading dot of the name. A
    // link to a folder has the folder's attributes, while a dangling link and a pipe both count as
    // system files.
    EXPECT_EQ(attributes["data.bin"], faArchive | faReadOnly);
    EXPECT_EQ(attributes["folder"], faDirectory);
    EXPECT_EQ(attributes[".hidden"], faDirectory | faHidden);
    EXPECT_EQ(attributes["to-folder"], faDirectory);
    EXPECT_EQ(attributes["dangling"], faSysFile);
    EXPECT_EQ(attributes["pipe"], faSysFile);
    EXPECT_TRUE(directories["to-folder"]);
    EXPECT_FALSE(directories["dangling"]);
    EXPECT_FALSE(directories["data.bin"]);
    // Comparing the whole map also proves that exactly these eight names were listed. That matters
    // for the lookups by [], which would quietly add a missing name with a zero value.
    EXPECT_EQ(links, (std::map<std::string, bool>{{".", false},
                                                  {"..", false},
                                                  {"data.bin", false},
                                                  {"folder", false},
                                                  {".hidden", false},
                                                  {"to-folder", true},
                                                  {"dangling", true},
                                                  {"pipe", false}}));
    // A folder's size in the file system says nothing about what it holds.
    EXPECT_EQ(sizes["data.bin"], 1234);
    for (const char* folder : {".", "..", "folder", ".hidden", "to-folder"}) {
        EXPECT_EQ(sizes[folder], 0) << folder;
    }

    EXPECT_EQ(GetFileAttributes(dir / "data.bin"), faArchive | faReadOnly);
    // The slash at the end must not hide the name's leading dot.
    EXPECT_EQ(GetFileAttributes(dir / ".hidden/"), faDirectory | faHidden);
    EXPECT_EQ(GetFileAttributes("/"), faDirectory);
    EXPECT_EQ(GetFileAttributes(dir / "dangling"), faSysFile);
    EXPECT_EQ(GetFileAttributes(dir / "missing"), INVALID_FILE_ATTRIBUTES);
}

TEST(Find, OneNameIsFoundWithoutListingItsFolder) {
    TempDir dir;
    dir.MakeDirs("T");
    ::chmod(dir.Path().c_str(), 0111);  // searchable but not readable: no listing possible
    rtl::TFindData data;
    rtl::THandle handle = rtl::FindFirstFile(dir / "T", data);
    ::chmod(dir.Path().c_str(), 0700);
    // The mode is put back before this assertion, which leaves the test on failure, so the folder
    // is not left unreadable.
    ASSERT_NE(handle, rtl::INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.FileName(), "T");
    EXPECT_TRUE(data.IsDirectory());
    // A plain name gives one entry, and the handle still has to be closed after the search reports
    // its end.
    EXPECT_FALSE(rtl::FindNextFile(handle, data));
    rtl::FindClose(handle);
}

TEST(Find, AnEntryIsFoundByItsOwnNameEvenWhenThatLooksLikeAMask) {
    TempDir dir;
    dir.MakeDirs("a*b");
    dir.MakeDirs("AxB");
    // As a mask, "a*b" matches its own name and, ignoring case, "AxB" as well.
    EXPECT_EQ(FindAll(dir / "a*b"), (std::multiset<std::string>{"a*b", "AxB"}));
    rtl::TFindData data;
    // FindEntry takes the star literally, so "AxB" cannot be returned in its place.
    ASSERT_TRUE(rtl::FindEntry(dir / "a*b", data));
    EXPECT_EQ(data.FileName(), "a*b");
    EXPECT_TRUE(data.IsDirectory());
    std::error_code error;
    // After the slash the last name is empty, and an empty name finds nothing.
    EXPECT_FALSE(rtl::FindEntry(dir / "a*b/", data, &error));
    EXPECT_EQ(error.value(), ENOENT);
    EXPECT_FALSE(rtl::FindEntry(dir / "none", data, &error));
    EXPECT_EQ(error.value(), ENOENT);
}

TEST(Find, FolderReachedThroughALinkIsListedOnlyWhenAskedFor) {
    TempDir dir;
    dir.WriteFile("real/a.txt", "a");
    // The target is relative, so it is resolved from the folder that holds the link.
    fs::create_directory_symlink("real", dir / "link");
    EXPECT_EQ(FindAll(dir / "link/*.txt"), std::multiset<std::string>{"a.txt"});
    rtl::TFindData data;
    std::error_code error;
    // NoFollow refuses the link although the same pattern has just listed a.txt through it.
    EXPECT_EQ(rtl::FindFirstFile(dir / "link/*.txt", data, &error, {.NoFollow = true}),
              rtl::INVALID_HANDLE_VALUE);
    EXPECT_TRUE(error);
    // The same option must not get in the way of a real folder.
    const rtl::THandle real =
        rtl::FindFirstFile(dir / "real/*.txt", data, &error, {.NoFollow = true});
    EXPECT_NE(real, rtl::INVALID_HANDLE_VALUE);
    rtl::FindClose(real);
    // The entry a path names tells whether it is a link itself.
    ASSERT_TRUE(rtl::FindEntry(dir / "link", data));
    // Both hold at once: the entry is a link, and what it leads to is a folder.
    EXPECT_TRUE(data.IsSymbolicLink());
    EXPECT_TRUE(data.IsDirectory());
    EXPECT_EQ(data.Size(), 0);
    ASSERT_TRUE(rtl::FindEntry(dir / "real", data));
    EXPECT_FALSE(data.IsSymbolicLink());
}

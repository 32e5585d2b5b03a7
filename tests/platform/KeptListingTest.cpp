#include "Process.h"
#include "Settle.h"
#include "TempDir.h"
#include "rtl/Find.h"
#include "rtl/Wildcards.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using verzano::test::TempDir;
using verzano::test::WaitUntilSettled;

namespace {

// What a search finds, in order: each name with the facts of its record.
struct Found {
    std::string name;
    bool directory;
    std::uint32_t attributes;
    std::int64_t size;
    std::optional<std::int64_t> written;
    bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << f.name << (f.directory ? "/" : "") << " " << f.attributes << " " << f.size;
}

// Every entry of the open search `handle` (closed here), starting with `data`.
std::vector<Found> Drain(rtl::THandle handle, rtl::TFindData& data,
                         const std::function<void(const std::string&)>& afterFirst = {}) {
    std::vector<Found> found;
    if (handle == rtl::INVALID_HANDLE_VALUE) {
        return found;
    }
    do {
        const auto written = data.LastWriteTime();
        found.push_back({data.FileName(), data.IsDirectory(), data.Attributes(), data.Size(),
                         written ? std::optional(written->UnixSeconds) : std::nullopt});
        if (found.size() == 1 && afterFirst) {
            afterFirst(data.FileName());
        }
    } while (rtl::FindNextFile(handle, data));
    rtl::FindClose(handle);
    return found;
}

std::vector<Found> Fresh(const std::string& pattern) {
    rtl::TFindData data;
    return Drain(rtl::FindFirstFile(pattern, data), data);
}

// One reading of `folder` with its stamp, keeping the entries `mask` matches.
struct Kept {
    std::optional<rtl::TFolderStamp> stamp;
    std::vector<rtl::TListedEntry> entries;

    Kept(const std::string& folder, const std::string& mask) {
        const rtl::TFileMask matches(mask);
        rtl::TFindData data;
        rtl::THandle handle = rtl::FindFirstFile(folder + "/*.*", data, nullptr, {.Stamp = &stamp});
        EXPECT_NE(handle, rtl::INVALID_HANDLE_VALUE);
        do {
            if (matches.Matches(data.FileName())) {
                entries.push_back(data.Listed());
            }
        } while (rtl::FindNextFile(handle, data));
        rtl::FindClose(handle);
    }

    // The search through the kept entries, with the error it ended with.
    std::vector<Found> Search(const std::string& folder, int& error,
                              const std::function<void(const std::string&)>& afterFirst = {}) {
        rtl::TFindData data;
        std::error_code ended;
        const rtl::THandle handle = rtl::FindFirstKept(folder + "/", *stamp, entries, data, &ended);
        error = ended.value();
        return Drain(handle, data, afterFirst);
    }
};

// F holding a.txt, b.log, the folder sub, a link to sub and a link that leads nowhere.
struct Folder {
    TempDir dir;
    std::string path = dir / "F";
    Folder() {
        dir.WriteFile("F/a.txt", "a");
        dir.WriteFile("F/b.log", "bb");
        dir.MakeDirs("F/sub");
        fs::create_directory_symlink("sub", path + "/tosub");
        fs::create_symlink("nowhere", path + "/dangling");
        EXPECT_TRUE(WaitUntilSettled(path));
    }
};

}  // namespace

TEST(KeptListing, GivesWhatAFreshListingGives) {
    Folder f;
    for (const char* mask : {"*.*", "*.TXT", "?o*", "B.LOG", "*.none"}) {
        Kept kept(f.path, mask);
        ASSERT_TRUE(kept.stamp) << mask;
        int error = 0;
        EXPECT_EQ(kept.Search(f.path, error), Fresh(f.path + "/" + mask)) << mask;
        EXPECT_NE(error, ESTALE) << mask;
    }
}

// The kept entries are used: the folder is not read again. Seen by a user who may search the
// folder but not read it, which only kept entries can list.
TEST(KeptListing, UnchangedFolderIsNotReadAgain) {
    TempDir dir;
    const std::string path = dir / "F";
    dir.WriteFile("F/a.txt", "a");
    fs::permissions(dir.Path(), fs::perms(0711));
    fs::permissions(path, fs::perms(0711));
    ASSERT_TRUE(WaitUntilSettled(path));
    Kept kept(path, "*.txt");
    ASSERT_TRUE(kept.stamp);
    EXPECT_EQ(verzano::test::RunUnprivileged([&] {
                  const bool unreadable = Fresh(path + "/*.*").empty();
                  int error = 0;
                  const auto found = kept.Search(path, error);
                  return unreadable && found.size() == 1 && found[0].name == "a.txt" &&
                                 found[0].size == 1
                             ? 0
                             : 1;
              }),
              0);
}

TEST(KeptListing, ChangedFolderIsStale) {
    const struct {
        const char* what;
        std::function<void(const Folder&)> change;
    } cases[] = {
        {"file added", [](const Folder& f) { f.dir.WriteFile("F/new.txt", "n"); }},
        {"file removed", [](const Folder& f) { fs::remove(f.path + "/a.txt"); }},
        {"file renamed", [](const Folder& f) { fs::rename(f.path + "/a.txt", f.path + "/c.txt"); }},
        {"folder replaced",
         [](const Folder& f) {
             f.dir.WriteFile("G/other.txt", "o");
             fs::remove_all(f.path);
             fs::rename(f.dir / "G", f.path);
         }},
    };
    for (const auto& c : cases) {
        for (const char* mask : {"*.*", "*.none"}) {
            Folder f;
            Kept kept(f.path, mask);
            c.change(f);
            int error = 0;
            EXPECT_TRUE(kept.Search(f.path, error).empty()) << c.what << " " << mask;
            EXPECT_EQ(error, ESTALE) << c.what << " " << mask;
        }
    }
}

TEST(KeptListing, EntryGoneSinceTheListingIsPassedOver) {
    Folder f;
    f.dir.WriteFile("F/c.txt", "c");
    ASSERT_TRUE(WaitUntilSettled(f.path));
    Kept kept(f.path, "*.txt");
    // The first match is reported; the other goes while the search is under way.
    int error = 0;
    const auto found = kept.Search(f.path, error, [&](const std::string& first) {
        fs::remove(f.path + (first == "a.txt" ? "/c.txt" : "/a.txt"));
    });
    EXPECT_EQ(found.size(), 1u);
}

TEST(KeptListing, OnlyTimesOlderThanTheClocksStepGiveAStamp) {
    Folder f;
    EXPECT_TRUE(Kept(f.path, "*.*").stamp);
    // A time not yet reached could be given again to the next change.
    const struct timespec future[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.path.c_str(), future, 0), 0);
    EXPECT_FALSE(Kept(f.path, "*.*").stamp);
    // So does a folder just changed.
    f.dir.WriteFile("F/new.txt", "n");
    EXPECT_FALSE(Kept(f.path, "*.*").stamp);
}

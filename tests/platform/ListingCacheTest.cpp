/*
 * Runs the same search in two ways, straight through rtl::FindFirstFile and through a
 * TListingCache, and expects the same records in the same order. FindAll drives a search however
 * it begins; Fresh, Keeping and Through supply the beginning. A cache is first filled by running a
 * "*.*" search to its end through Keeping and is then asked through Through, with Start naming the
 * mask beforehand where one matters. The folder has to be settled before it is listed, because a
 * listing is provable only when the folder's times are older than the clock's current step.
 */
#include "Process.h"
#include "Settle.h"
#include "TempDir.h"
#include "rtl/FolderStamp.h"
#include "rtl/ListingCache.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Empty when the record gives no write time, so that case stays distinct from second 0. Times
    // are compared in whole seconds.
    std::optional<std::int64_t> written;
    bool operator==(const Found&) const = default;
};
// Lets gtest print the records when a comparison fails. The write time takes part in the
// comparison but is not printed, so two records can look alike here and still differ.
std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << f.name << (f.directory ? "/" : "") << " " << f.attributes << " " << f.size;
}

using Start = std::function<rtl::THandle(const std::string&, rtl::TFindData&, std::error_code*)>;

// Runs one search to its end. The error pointer is null, so a search that fails to start and one
// that finds nothing both give an empty list. afterFirst lets a test change the folder while the
// search is still open.
std::vector<Found> FindAll(const Start& start, const std::string& pattern,
                           const std::function<void(const std::string&)>& afterFirst = {}) {
    std::vector<Found> found;
    rtl::TFindData data;
    rtl::THandle handle = start(pattern, data, nullptr);
    if (handle != rtl::INVALID_HANDLE_VALUE) {
        do {
            const auto written = data.LastWriteTime();
            found.push_back({data.FileName(), data.IsDirectory(), data.Attributes(), data.Size(),
                             written ? std::optional(written->UnixSeconds) : std::nullopt});
            // The list grows by one on each pass, so this holds only on the first, before
            // FindNextFile is asked for the second entry.
            if (found.size() == 1 && afterFirst) {
                afterFirst(data.FileName());
            }
        } while (rtl::FindNextFile(handle, data));
        rtl::FindClose(handle);
    }
    return found;
}

std::vector<Found> Fresh(const std::string& pattern) {
    return FindAll([](const std::string& p, rtl::TFindData& d,
                      std::error_code* e) { return rtl::FindFirstFile(p, d, e); },
                   pattern);
}

// The returned function holds a reference, so the cache must outlive it.
Start Keeping(rtl::TListingCache& cache) {
    return [&cache](const std::string& p, rtl::TFindData& d, std::error_code* e) {
        return cache.KeepFirstFile(p, d, e);
    };
}

Start Through(rtl::TListingCache& cache) {
    return [&cache](const std::string& p, rtl::TFindData& d, std::error_code* e) {
        return cache.FindFirstFile(p, d, e);
    };
}

// F holding a.txt, b.log, the folder sub, a link to sub and a link that leads nowhere.
struct Folder {
    TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string path = dir / "F";
    Folder() {
        dir.WriteFile("F/a.txt", "a");
        dir.WriteFile("F/b.log", "bb");
        dir.MakeDirs("F/sub");
        // A link's target is resolved from the folder the link lies in, so "sub" means F/sub and
        // "nowhere" means F/nowhere, which does not exist.
        fs::create_directory_symlink("sub", path + "/tosub");
        fs::create_symlink("nowhere", path + "/dangling");
        EXPECT_TRUE(WaitUntilSettled(path));
    }
};

// The folder's stamp; with `listing`, only a stamp that proves a listing read now.
std::optional<rtl::TFolderStamp> StampOf(const std::string& folder, bool listing) {
    // O_DIRECTORY makes the open fail for anything but a folder.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::optional<rtl::TFolderStamp> stamp = rtl::FolderStamp(fd);
    if (listing) {
        const auto marked = rtl::ListingStamp(fd);
        stamp = marked && marked->Proves ? std::optional(marked->Stamp) : std::nullopt;
    }
    ::close(fd);
    return stamp;
}

}  // namespace

TEST(ListingCache, KeptListingGivesWhatAFreshListingGives) {
    Folder f;
    // "?o*" picks out tosub alone, "*.TXT" differs in case from a.txt, and "*.none" matches no
    // name. The expected value is whatever a fresh search gives, so what is fixed here is
    // agreement, not the rules of masks.
    for (const char* mask : {"*.*", "*.TXT", "?o*", "b.log", "*.none"}) {
        rtl::TListingCache cache;
        cache.Start(mask);
        EXPECT_EQ(FindAll(Keeping(cache), f.path + "/*.*"), Fresh(f.path + "/*.*"));
        const std::string pattern = f.path + "/" + mask;
        EXPECT_EQ(FindAll(Through(cache), pattern), Fresh(pattern)) << mask;
    }
    // Kept for one mask, the listings are not taken for another.
    rtl::TListingCache cache;
    cache.Start("*.log");
    FindAll(Keeping(cache), f.path + "/*.*");
    EXPECT_EQ(FindAll(Through(cache), f.path + "/*.txt"), Fresh(f.path + "/*.txt"));
}

// The kept listing is used: the folder is not read again. Seen by a user who may search the
// folder but not read it, which only a kept listing can list.
TEST(ListingCache, UnchangedFolderIsNotReadAgain) {
    TempDir dir;
    const std::string path = dir / "F";
    dir.WriteFile("F/a.txt", "a");
    // Mode 0711 lets other users pass through a folder but not list it. Both levels need it, or
    // the unprivileged user could not reach F at all.
    fs::permissions(dir.Path(), fs::perms(0711));
    fs::permissions(path, fs::perms(0711));
    // Settled only after the permissions are set, since changing them also touches the folder's
    // change time.
    ASSERT_TRUE(WaitUntilSettled(path));
    rtl::TListingCache cache;
    cache.Start("*.txt");
    // F holds one file, so the other two entries are "." and "..".
    ASSERT_EQ(FindAll(Keeping(cache), path + "/*.*").size(), 3u);
    // The outcome comes back as a number, 0 only if all holds. The fresh search must find nothing:
    // if this user could read F, finding a.txt would not show that the kept listing was used.
    EXPECT_EQ(verzano::test::RunUnprivileged([&] {
                  const bool unreadable = Fresh(path + "/*.*").empty();
                  const auto kept = FindAll(Through(cache), path + "/*.txt");
                  return unreadable && kept.size() == 1 && kept[0].name == "a.txt" &&
                                 kept[0].size == 1
                             ? 0
                             : 1;
              }),
              0);
}

TEST(ListingCache, ChangedFolderIsReadAgain) {
    const struct {
        const char* what;
        std::function<void(const Folder&)> change;
    } cases[] = {
        {"file added", [](const Folder& f) { f.dir.WriteFile("F/new.txt", "n"); }},
        {"file removed", [](const Folder& f) { fs::remove(f.path + "/a.txt"); }},
        {"file renamed", [](const Folder& f) { fs::rename(f.path + "/a.txt", f.path + "/c.txt"); }},
        {"folder replaced",
         [](const Folder& f) {
             // G is built beside F and then takes its name, so the path is the same but the folder
             // is another one. A cache that went by the path alone would still report a.txt.
             f.dir.WriteFile("G/other.txt", "o");
             fs::remove_all(f.path);
             fs::rename(f.dir / "G", f.path);
         }},
    };
    for (const auto& c : cases) {
        // A new folder for each case, as the changes remove or rename its files.
        Folder f;
        rtl::TListingCache cache;
        FindAll(Keeping(cache), f.path + "/*.*");
        c.change(f);
        EXPECT_EQ(FindAll(Through(cache), f.path + "/*.*"), Fresh(f.path + "/*.*")) << c.what;
    }
}

TEST(ListingCache, EntryGoneSinceTheListingIsPassedOver) {
    Folder f;
    f.dir.WriteFile("F/c.txt", "c");
    // Adding c.txt changed the folder's times after the constructor had waited, so it has to
    // settle again.
    ASSERT_TRUE(WaitUntilSettled(f.path));
    rtl::TListingCache cache;
    cache.Start("*.txt");
    FindAll(Keeping(cache), f.path + "/*.*");
    // The first match is reported; the other goes while the search is under way.
    const auto found = FindAll(Through(cache), f.path + "/*.txt", [&](const std::string& first) {
        // The order of a listing is not fixed, so the file to remove is whichever of the two has
        // not been reported yet.
        fs::remove(f.path + (first == "a.txt" ? "/c.txt" : "/a.txt"));
    });
    EXPECT_EQ(found.size(), 1u);
}

TEST(FolderStamp, OnlyTimesOlderThanTheClocksStepMarkAListing) {
    Folder f;
    const auto stamp = StampOf(f.path, true);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(StampOf(f.path, false), stamp);
    // A time not yet reached could be given again to the next change.
    const struct timespec future[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 3600, 0}};
    // Only the modification time moves, to an hour ahead; UTIME_OMIT leaves the access time alone.
    ASSERT_EQ(::utimensat(AT_FDCWD, f.path.c_str(), future, 0), 0);
    // The folder still has a stamp, and a different one, but it no longer proves a listing.
    EXPECT_FALSE(StampOf(f.path, true));
    EXPECT_NE(StampOf(f.path, false), stamp);
}

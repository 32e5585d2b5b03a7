/*
 * Runs TSearchDir over real folder trees in temporary folders and checks which folders it reports,
 * in what order, and what Search returns. Many tests go through Walk, which sets up a fresh
 * walker, binds a DirRecorder as its handler and searches; the recorder keeps the name and data of
 * the reports and can also ignore folders, stop the walk or run code during a report. ByLevel
 * groups the names by depth below the base, so those checks do not depend on the order within a
 * level. Tests that search twice with one walker build it by hand.
 */
#include "components/SearchFile.h"
#include "platform/rtl/DateTime.h"
#include "tests/components/SearchRecorder.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;
using components::TSearchDir;
using verzano::test::ByLevel;
using verzano::test::DirRecorder;
using verzano::test::Report;
using verzano::test::TempDir;
using Levels = std::vector<std::set<std::string>>;

namespace {

// T holding A (holding A1, holding x), B (holding the file f.txt) and C.
struct FolderTree {
    // Must be declared before base: members are initialised in this order, and base takes its path
    // from dir.
    TempDir dir;
    std::string base = dir / "T";
    FolderTree() {
        dir.MakeDirs("T/A/A1/x");
        dir.WriteFile("T/B/f.txt", "f");
        dir.MakeDirs("T/C");
    }
};

// Walks base with a new walker, so nothing carries over from an earlier call, and returns the
// reported names. The recorder is not cleared first, so callers pass a fresh one. What Search
// returned is stored in result when that is not null.
std::vector<std::string> Walk(const std::string& base, DirRecorder& recorder,
                              bool* result = nullptr) {
    TSearchDir walker(nullptr);
    walker.SetWork(verzano::test::Work());
    walker.SetBaseDir(base);
    // The handler has to be in place before Search, which returns false without one.
    recorder.Bind(walker);
    const bool ran = walker.Search();
    if (result) {
        *result = ran;
    }
    return recorder.Names();
}

// Restores the current folder on the way out.
struct InFolder {
    // Initialised before the constructor body runs, so it holds the folder that was current before
    // the change.
    fs::path saved = fs::current_path();
    explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(saved); }
};

}  // namespace

TEST(SearchDir, ReportsEveryFolderLevelByLevelAndNoFiles) {
    FolderTree t;
    DirRecorder recorder;
    // Starts as the opposite of the expected answer, so the check can pass only on a value that
    // Walk stored.
    bool result = false;
    const auto names = Walk(t.base, recorder, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(ByLevel(names, t.base), (Levels{{""}, {"A", "B", "C"}, {"A/A1"}, {"A/A1/x"}}));
    // The levels are sets and would merge a folder reported twice; the count of six (T, A, B, C,
    // A1, x) shows that none was. It also guards the index below.
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(recorder.reports[0].data.FileName, "T");
    EXPECT_TRUE(recorder.reports[0].data.Directory);
}

TEST(SearchDir, HandlerAnswersSteerTheWalk) {
    FolderTree t;
    {
        DirRecorder recorder;
        // An ignored folder is still reported itself. Here A stays in the second level, while A1
        // and x below it are gone, and Search still returns true.
        recorder.ignore = {t.base + "/A"};
        bool result = false;
        EXPECT_EQ(ByLevel(Walk(t.base, recorder, &result), t.base),
                  (Levels{{""}, {"A", "B", "C"}}));
        EXPECT_TRUE(result);
    }
    {
        DirRecorder recorder;
        // Ignoring the base leaves it as the one report, and the walk still counts as completed.
        recorder.ignore = {t.base};
        bool result = false;
        EXPECT_EQ(Walk(t.base, recorder, &result), std::vector<std::string>{t.base});
        EXPECT_TRUE(result);
    }
    {
        // Stopping ends the walk at once, whatever the order of the level.
        DirRecorder recorder;
        recorder.stopAt = t.base + "/A";
        bool result = true;
        const auto names = Walk(t.base, recorder, &result);
        EXPECT_FALSE(result);
        ASSERT_FALSE(names.empty());
        // The report that stops the walk is the last one, so nothing of the same level follows it.
        EXPECT_EQ(names.back(), t.base + "/A");
        // At most the base and the three folders of the first level: four names if A happens to
        // come last, two if it comes first.
        EXPECT_LE(names.size(), 4u);
    }
}

TEST(SearchDir, IgnoreSubDirDoesNotCarryOver) {
    FolderTree t;
    // Every report after the ignored one comes with IgnoreSubDir false again.
    TSearchDir walker(nullptr);
    walker.SetWork(verzano::test::Work());
    walker.SetBaseDir(t.base);
    // A handler of its own, because the test needs the flags as they arrive, before the handler
    // changes them.
    struct Checker {
        std::vector<bool> seen;
        void Find(classes::TObject*, const std::string& Name, const components::TSearchFileData&,
                  bool& IgnoreSubDir, bool& Continue) {
            // Reads both flags before writing: an entry is true if the report came with
            // IgnoreSubDir already set or Continue already cleared.
            seen.push_back(IgnoreSubDir || !Continue);
            // B has no subfolders, so ignoring them does not shorten the walk and six reports are
            // still expected.
            IgnoreSubDir = Name.ends_with("/B");
        }
    } checker;
    walker.SetOnFind(components::TSearchDirEvent::Bind<&Checker::Find>(&checker));
    EXPECT_TRUE(walker.Search());
    // Checks two things at once: there were six reports, and none of them arrived with a flag left
    // over.
    EXPECT_EQ(checker.seen, std::vector<bool>(6, false));
}

TEST(SearchDir, SearchIsGuardedAgainstReentranceAndResetsAfterErrors) {
    FolderTree t;
    TSearchDir walker(nullptr);
    walker.SetWork(verzano::test::Work());
    walker.SetBaseDir(t.base);
    DirRecorder recorder;
    recorder.Bind(walker);
    std::vector<bool> inner;
    // Calls Search on the walker that is just reporting. The inner call must return false without
    // disturbing the outer walk, which still delivers its six reports.
    recorder.during = [&](const std::string&) { inner.push_back(walker.Search()); };
    EXPECT_TRUE(walker.Search());
    EXPECT_EQ(recorder.reports.size(), 6u);
    EXPECT_EQ(inner, std::vector<bool>(6, false));

    // A handler's error leaves Search, and the walker can walk again.
    recorder.reports.clear();
    // A1 lies on the third level, so the error strikes in the middle of the walk, after T, A, B
    // and C have been reported.
    recorder.during = [](const std::string& name) {
        if (name.ends_with("/A1")) {
            throw std::runtime_error("handler failed");
        }
    };
    EXPECT_THROW(walker.Search(), std::runtime_error);
    recorder.during = nullptr;
    // Drops the reports of the walk that failed, so that the count below belongs to the new walk
    // alone.
    recorder.reports.clear();
    // A guard still set after the exception would make this return false, as it did for the inner
    // calls above.
    EXPECT_TRUE(walker.Search());
    EXPECT_EQ(recorder.reports.size(), 6u);

    // A stopped walk leaves nothing behind for the next one.
    recorder.reports.clear();
    // Stops on the very first report, the base itself.
    recorder.stopAt = t.base;
    EXPECT_FALSE(walker.Search());
    // Without this the next walk would be stopped at the base again.
    recorder.stopAt.clear();
    recorder.reports.clear();
    EXPECT_TRUE(walker.Search());
    EXPECT_EQ(ByLevel(recorder.Names(), t.base).size(), 4u);
}

TEST(SearchDir, NothingIsReportedWithoutBaseOrHandler) {
    FolderTree t;
    // No base at all, a path that does not exist, and one below an existing folder that ends in a
    // separator: each gives no reports and a false result.
    for (const std::string& base : {std::string(), t.dir / "missing", t.dir / "T/missing/"}) {
        DirRecorder recorder;
        bool result = true;
        EXPECT_TRUE(Walk(base, recorder, &result).empty()) << base;
        EXPECT_FALSE(result) << base;
    }
    // Here the base exists but no handler is bound, and Search returns false as well.
    TSearchDir walker(nullptr);
    walker.SetWork(verzano::test::Work());
    walker.SetBaseDir(t.base);
    EXPECT_FALSE(walker.Search());
}

TEST(SearchDir, TrailingSeparatorAndRootBasesHaveEmptyRecords) {
    FolderTree t;
    DirRecorder recorder;
    const auto names = Walk(t.base + "/", recorder);
    ASSERT_EQ(names.size(), 6u);
    // The base is reported as it was given, separator included, while the names below it contain
    // no doubled separator.
    EXPECT_EQ(names[0], t.base + "/");
    // Nothing follows the last separator, so there is no name to look up and the record stays
    // empty: not even Directory is set, although the base is a folder.
    EXPECT_EQ(recorder.reports[0].data.FileName, "");
    EXPECT_EQ(recorder.reports[0].data.ShortName, "");
    EXPECT_FALSE(recorder.reports[0].data.Directory);
    EXPECT_FALSE(recorder.reports[0].data.LastWriteTimeValid);
    // The first name is left out because it ends in a separator and differs from t.base; that is
    // why the level of the base is an empty set here.
    EXPECT_EQ(ByLevel(std::vector<std::string>(names.begin() + 1, names.end()), t.base),
              (Levels{{}, {"A", "B", "C"}, {"A/A1"}, {"A/A1/x"}}));

    // The root keeps its one separator; the walk is stopped at the first folder below it.
    DirRecorder root;
    // Keeps the test from walking the whole file system: the first report is the root, the second
    // the first folder below it.
    root.stopAfter = 2;
    bool result = true;
    Walk("/", root, &result);
    EXPECT_FALSE(result);
    ASSERT_EQ(root.reports.size(), 2u);
    EXPECT_EQ(root.reports[0].name, "/");
    EXPECT_EQ(root.reports[0].data.FileName, "");
    // The root already ends in a separator, so the name has one slash in front and not two.
    EXPECT_EQ(root.reports[1].name, "/" + root.reports[1].data.FileName);
    EXPECT_TRUE(root.reports[1].data.Directory);
}

TEST(SearchDir, FileBaseIsReportedAlone) {
    TempDir dir;
    const std::string file = dir.WriteFile("file.txt", "12345");
    DirRecorder recorder;
    bool result = false;
    // A base that is a file counts as a successful walk with a single report.
    EXPECT_EQ(Walk(file, recorder, &result), std::vector<std::string>{file});
    EXPECT_TRUE(result);
    EXPECT_FALSE(recorder.reports[0].data.Directory);
    EXPECT_TRUE(recorder.reports[0].data.Archive);
    // The size is in bytes: the five characters of 12345.
    EXPECT_EQ(recorder.reports[0].data.Size, 5);
}

TEST(SearchDir, BaseRecordIsTheBaseEvenWhenItsNameLooksLikeAMask) {
    TempDir dir;
    // The decoy: read as a mask regardless of letter case, a*b would match AxB too, and the base
    // could get the wrong record.
    dir.MakeDirs("AxB");
    dir.MakeDirs("a*b/in");
    DirRecorder recorder;
    EXPECT_EQ(Walk(dir / "a*b", recorder), (std::vector<std::string>{dir / "a*b", dir / "a*b/in"}));
    EXPECT_EQ(recorder.reports[0].data.FileName, "a*b");
}

TEST(SearchDir, RelativeBasesAreReportedAbsolute) {
    FolderTree t;
    // Declared after t, so the old current folder is restored before the tree is destroyed.
    const InFolder in(t.dir.Path());
    // Three spellings of the same folder. In the second, A and the two dots cancel out, which
    // leaves T; all must be reported under the one absolute path.
    for (const char* base : {"T", "./T/A/..", "T/."}) {
        DirRecorder recorder;
        EXPECT_EQ(ByLevel(Walk(base, recorder), t.base).size(), 4u) << base;
        ASSERT_FALSE(recorder.reports.empty());
        EXPECT_EQ(recorder.reports[0].name, t.base) << base;
    }
    // Nested in the first change: it is undone first and goes back to the temporary folder, then
    // the outer one restores the original folder.
    const InFolder inT(t.base);
    DirRecorder recorder;
    EXPECT_EQ(ByLevel(Walk(".", recorder), t.base),
              (Levels{{""}, {"A", "B", "C"}, {"A/A1"}, {"A/A1/x"}}));
}

TEST(SearchDir, HiddenFoldersAreReportedAndEntered) {
    TempDir dir;
    dir.MakeDirs("T/.hidden/inside");
    DirRecorder recorder;
    const std::string base = dir / "T";
    EXPECT_EQ(ByLevel(Walk(base, recorder), base), (Levels{{""}, {".hidden"}, {".hidden/inside"}}));
    // The indexes are certain because each level holds just one folder. Hidden belongs to the
    // folder with the leading dot and is not passed on to the one inside.
    EXPECT_TRUE(recorder.reports[1].data.Hidden);
    EXPECT_FALSE(recorder.reports[2].data.Hidden);
}

// What goes wrong when `base` (holding locked/below and open/below) is walked; run as nobody.
std::string WalkPastLockedFolder(const std::string& base) {
    // Problems are returned as text, and an empty string means that everything was as expected;
    // the caller turns the text into the status it compares with 0.
    TSearchDir walker(nullptr);
    walker.SetWork(verzano::test::Work());
    walker.SetBaseDir(base);
    DirRecorder recorder;
    recorder.Bind(walker);
    if (!walker.Search()) {
        return "Search returned false";
    }
    // The folder locked is reported, but locked/below is not, while its neighbour open is walked
    // as usual.
    if (ByLevel(recorder.Names(), base) != Levels{{""}, {"locked", "open"}, {"open/below"}}) {
        return "unexpected folders reported";
    }
    // Search returned true in spite of the folder it could not list, so this list is where a
    // caller learns of the gap.
    if (walker.UnlistedDirs() != std::vector<std::string>{base + "/locked"}) {
        return "unlisted folders not recorded";
    }
    return {};
}

TEST(SearchDir, FolderWithoutAccessIsReportedButNotEntered) {
    TempDir dir;
    const std::string base = dir.MakeLockedTree();
    // Has to run without privileges, since root may list a folder whatever its permission bits
    // say.
    EXPECT_EQ(verzano::test::RunUnprivileged(
                  [&] { return verzano::test::Failed(WalkPastLockedFolder(base)); }),
              0);
}

// A link to a folder is reported like the folder it leads to, and never entered: not the tree's
// own folders (listed before or after them), not a folder outside, not "/", not a loop.
TEST(SearchDir, LinksToFoldersAreReportedButNeverEntered) {
    TempDir dir;
    dir.MakeDirs("T/x/y/z");
    dir.MakeDirs("T/B");
    dir.MakeDirs("elsewhere/E1");
    dir.WriteFile("T/file.txt", "f");
    const std::string base = dir / "T";
    fs::create_directory_symlink("x/y", dir / "T/shortcut");          // before its target
    // A relative target is resolved from the folder that holds the link: from z the three steps up
    // lead through y and x to T, and so to T/B.
    fs::create_directory_symlink("../../../B", dir / "T/x/y/z/toB");  // after its target
    fs::create_directory_symlink(base, dir / "T/x/up");               // back to the base
    fs::create_directory_symlink(dir / "elsewhere", dir / "T/out");   // out of the tree
    fs::create_directory_symlink("/", dir / "T/root");
    // It can never be resolved to a folder, so it is absent from the expected levels although B
    // itself is entered.
    fs::create_directory_symlink("loop", dir / "T/B/loop");  // to itself
    fs::create_symlink("file.txt", dir / "T/tofile");        // a file: not reported
    DirRecorder recorder;
    bool result = false;
    const auto names = Walk(base, recorder, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(ByLevel(names, base), (Levels{{""},
                                            {"B", "x", "shortcut", "out", "root"},
                                            {"x/y", "x/up"},
                                            {"x/y/z"},
                                            {"x/y/z/toB"}}));
    // One base, five entries below it, then two, one and one make ten; a folder reached a second
    // time through a link would raise the count.
    EXPECT_EQ(names.size(), 10u);
    // Holds for real folders and links alike: a link carries the record of a folder, not its own.
    for (const Report& r : recorder.reports) {
        EXPECT_TRUE(r.data.Directory) << r.name;
        EXPECT_EQ(r.data.Size, 0) << r.name;
    }
}

TEST(SearchDir, WalksThreeHundredLevelsWithoutRecursion) {
    TempDir dir;
    std::string path = dir / "T";
    const std::string base = path;
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    // Adds 300 nested folders below the base, so 301 reports are expected, one per level.
    for (int level = 1; level <= 300; ++level) {
        path += "/d";
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << level;
    }
    DirRecorder recorder;
    const auto names = Walk(base, recorder);
    ASSERT_EQ(names.size(), 301u);
    // With a single folder on each level the order is fixed, and the deepest path must come last.
    EXPECT_EQ(names.back(), path);
    EXPECT_EQ(ByLevel(names, base).size(), 301u);
}

TEST(SearchDir, RecordsCarryLocalTimesToTheEvenSecondAndAttributes) {
    // A fixed zone without daylight saving, so that the expected local times are plain.
    const char* savedZone = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text that getenv points to; afterwards
    // savedZone only tells whether the variable was set.
    const std::string saved = savedZone ? savedZone : "";
    ::setenv("TZ", "JST-9", 1);
    ::tzset();

    TempDir dir;
    dir.MakeDirs("T/odd");
    dir.MakeDirs("T/old");
    dir.MakeDirs("T/late");
    dir.MakeDirs("T/ro");
    auto setTimes = [&](const std::string& name, std::time_t access, std::time_t write) {
        // utimensat takes the access time first and the write time second.
        const struct timespec times[2] = {{access, 0}, {write, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), times, 0), 0) << name;
    };
    // 2024-03-05 01:15:37 UTC is 10:15:37 in Japan; 1979-12-31 15:00:00 UTC is 1980-01-01 00:00.
    setTimes("T/odd", 315500400, 1709601337);
    // One second earlier is 1979-12-31 23:59:59 local time, just before the first valid moment, so
    // both times must be marked invalid.
    setTimes("T/old", 315500400 - 1, 315500400 - 1);
    // The DOS date format counts years in seven bits from 1980 and so ends with 2107; this date
    // lies beyond it.
    setTimes("T/late", 4481049600, 4481049600);  // 2112-01-01
    ::chmod((dir / "T/ro").c_str(), 0555);

    DirRecorder recorder;
    Walk(dir / "T", recorder);
    std::map<std::string, components::TSearchFileData> byName;
    for (const auto& r : recorder.reports) {
        byName[r.data.FileName] = r.data;
    }
    const auto& odd = byName["odd"];
    EXPECT_TRUE(odd.LastWriteTimeValid);
    // The odd second 37 is rounded down to 36, not up to 38. Date and time add up to one number,
    // with the time as the fraction of a day.
    EXPECT_DOUBLE_EQ(odd.LastWriteTime,
                     rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(10, 15, 36, 0));
    EXPECT_TRUE(odd.LastAccessTimeValid);
    EXPECT_DOUBLE_EQ(odd.LastAccessTime, rtl::EncodeDate(1980, 1, 1));
    EXPECT_FALSE(byName["old"].LastWriteTimeValid);
    EXPECT_FALSE(byName["old"].LastAccessTimeValid);
    EXPECT_FALSE(byName["late"].LastWriteTimeValid);

    struct statx st {};
    ASSERT_EQ(::statx(AT_FDCWD, (dir / "T/odd").c_str(), 0, STATX_BTIME, &st), 0);
    // Not every file system stores a creation time, so the expected flag is taken from what statx
    // reports for this folder.
    EXPECT_EQ(odd.CreationTimeValid, (st.stx_mask & STATX_BTIME) != 0);

    // Mode 0555 left this folder without a write bit, which is what sets it apart from the others.
    EXPECT_TRUE(byName["ro"].ReadOnly);
    EXPECT_FALSE(odd.ReadOnly);
    for (const auto& [name, data] : byName) {
        EXPECT_EQ(data.ShortName, data.FileName);
        EXPECT_TRUE(data.Directory);
        EXPECT_FALSE(data.Archive || data.SysFile || data.VolumeID || data.Hidden) << name;
    }

    // An unset variable and an empty one are different states, so the first is restored by
    // removing it.
    if (savedZone) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

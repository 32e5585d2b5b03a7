/*
 * Checks TSearchFile on small trees of real files: which entries it reports for a folder and mask,
 * and how handlers or a subclass steer it. Finder configures a search and binds a FileRecorder,
 * whose handlers log folder questions and found entries in one sequence and give the answers the
 * test has set. A recursive search first asks about the folders, when someone is there to be
 * asked, and then reports the matching entries, so changes made during the first phase still
 * affect the second. Tests reset a recorder by assigning a new one to it, which keeps the binding
 * to its address.
 */
#include "components/SearchFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using components::TSearchFile;
using components::TSearchFileData;
using verzano::test::TempDir;
using Names = std::vector<std::string>;
using NameSet = std::set<std::string>;

namespace {

// The finder's handlers: record every report in one sequence ("dir " / "file " + path), and steer
// the search.
struct FileRecorder {
    // Shared by both handlers, so that tests can check how folder questions and file reports
    // follow one another.
    Names events;
    // The records of the file reports alone. Its indexes match those of events only when no folder
    // handler is bound.
    std::vector<TSearchFileData> files;
    NameSet skip;
    NameSet ignore;
    // Zero means no stop, since the count compared with it is at least one.
    std::size_t stopAfter = 0;
    TSearchFile* reenter = nullptr;
    std::vector<bool> inner;
    std::function<void(const std::string&)> during;  // runs inside every report

    // Records the report before steering, so the one that stops the search is counted too.
    // Continue is left alone unless the search is to stop.
    void Find(classes::TObject*, const std::string& Name, const TSearchFileData& Data,
              bool& Continue) {
        events.push_back("file " + Name);
        files.push_back(Data);
        if (files.size() == stopAfter) {
            Continue = false;
        }
        if (reenter) {
            inner.push_back(reenter->Search());
        }
        if (during) {
            during(Name);
        }
    }
    void FindDir(classes::TObject*, const std::string& Name, const TSearchFileData&, bool& Skip,
                 bool& IgnoreSubDir) {
        events.push_back("dir " + Name);
        // Both answers are overwritten and not merged, so a folder in neither set is explicitly
        // searched and entered.
        Skip = skip.count(Name) > 0;
        IgnoreSubDir = ignore.count(Name) > 0;
        if (during) {
            during(Name);
        }
    }
    // Cuts the five characters of the "file " prefix and returns a set, which drops order and
    // duplicates; tests that care about those look at events.
    NameSet Files() const {
        NameSet names;
        for (const std::string& e : events) {
            if (e.starts_with("file ")) {
                names.insert(e.substr(5));
            }
        }
        return names;
    }
};

// T holding a.txt, b.log and the folder S (holding c.txt and D.TXT).
struct FileTree {
    TempDir dir;
    // Initialised from dir, so it has to stay below it.
    std::string base = dir / "T";
    explicit FileTree(const std::function<void(const TempDir&)>& more = {}) {
        dir.WriteFile("T/a.txt", "a");
        dir.WriteFile("T/b.log", "bb");
        dir.WriteFile("T/S/c.txt", "ccc");
        dir.WriteFile("T/S/D.TXT", "dddd");
        // Runs after the common files exist, so a test can add to them or link to them.
        if (more) {
            more(dir);
        }
    }
};

// The handlers are bound to the recorder's address, so it must outlive the searches. Returns the
// finder it was given, so that Search can be called on the result; without withDirHandler the
// folder handler is left as it was.
TSearchFile& Finder(TSearchFile& finder, const std::string& directory, const std::string& mask,
                    bool recursive, FileRecorder& recorder, bool withDirHandler) {
    finder.SetDirectory(directory);
    finder.SetSearchName(mask);
    finder.SetRecursive(recursive);
    finder.SetOnFind(components::TFindFileEvent::Bind<&FileRecorder::Find>(&recorder));
    if (withDirHandler) {
        finder.SetOnFindDir(components::TFindDirEvent::Bind<&FileRecorder::FindDir>(&recorder));
    }
    return finder;
}

}  // namespace

TEST(SearchFile, ReportsMatchingEntriesOfOneFolderOrOfTheWholeTree) {
    FileTree t;
    const std::string& T = t.base;
    // Folders are entries too: S is reported when the mask fits, while the searched folder itself
    // is not. An empty mask finds everything in the folder, and *.* also matches names without a
    // dot, such as S.
    const struct {
        std::string directory;
        std::string mask;
        bool recursive;
        NameSet files;
    } cases[] = {
        {T, "*.txt", false, {T + "/a.txt"}},
        {T, "*.txt", true, {T + "/a.txt", T + "/S/c.txt", T + "/S/D.TXT"}},
        {T, "", false, {T + "/a.txt", T + "/b.log", T + "/S"}},
        {T, "*.*", true, {T + "/a.txt", T + "/b.log", T + "/S", T + "/S/c.txt", T + "/S/D.TXT"}},
        {T + "/", "?.LOG", false, {T + "/b.log"}},
        {T + "/S", "c.txt", false, {T + "/S/c.txt"}},
        {T + "/S", "C.TXT", false, {T + "/S/c.txt"}},  // letter case never matters
        {T, "D.txt", true, {T + "/S/D.TXT"}},
        {"", "*.*", false, {}},
        {t.dir / "missing", "*.*", false, {}},
        {t.dir / "missing", "*.*", true, {}},
    };
    for (const auto& c : cases) {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        // Search returns true even when the directory is empty or missing; finding nothing is not
        // a failure here.
        EXPECT_TRUE(Finder(finder, c.directory, c.mask, c.recursive, recorder, false).Search())
            << c.directory << " " << c.mask;
        EXPECT_EQ(recorder.Files(), c.files) << c.directory << " " << c.mask << " " << c.recursive;
        // No folder handler is bound, so events holds only files, and a smaller set would mean
        // that a path was reported twice.
        EXPECT_EQ(recorder.Files().size(), recorder.events.size()) << "reported twice";
    }
}

TEST(SearchFile, RecursiveSearchAsksAboutEveryFolderFirstThenListsThemInWalkOrder) {
    FileTree t;
    const std::string& T = t.base;
    TSearchFile finder(nullptr);
    FileRecorder recorder;
    EXPECT_TRUE(Finder(finder, T, "*.txt", true, recorder, true).Search());
    ASSERT_EQ(recorder.events.size(), 5u);
    // Both folder questions come before the first file, and the files of T before those of S.
    EXPECT_EQ(Names(recorder.events.begin(), recorder.events.begin() + 3),
              (Names{"dir " + T, "dir " + T + "/S", "file " + T + "/a.txt"}));
    // Compared as a set because the order of the entries within S depends on how the file system
    // lists them.
    EXPECT_EQ(NameSet(recorder.events.begin() + 3, recorder.events.end()),
              (NameSet{"file " + T + "/S/c.txt", "file " + T + "/S/D.TXT"}));
    EXPECT_FALSE(recorder.files[0].Directory);
    EXPECT_TRUE(recorder.files[0].Archive);
    EXPECT_EQ(recorder.files[0].Size, 1);
    EXPECT_EQ(recorder.files[0].FileName, "a.txt");
}

TEST(SearchFile, SkipAndIgnoreSubDirActIndependently) {
    FileTree t([](const TempDir& dir) { dir.WriteFile("T/S/deeper/e.txt", "e"); });
    const std::string& T = t.base;
    // Skip leaves out a folder's own entries but still descends; IgnoreSubDir keeps the entries
    // but does not descend. With S skipped, deeper/e.txt is still found; with T ignored, a.txt
    // remains; with T skipped and S ignored, only the files directly in S are left.
    const struct {
        NameSet skip;
        NameSet ignore;
        NameSet files;
    } cases[] = {
        {{T + "/S"}, {}, {T + "/a.txt", T + "/S/deeper/e.txt"}},
        {{}, {T}, {T + "/a.txt"}},
        {{T}, {T + "/S"}, {T + "/S/c.txt", T + "/S/D.TXT"}},
    };
    for (const auto& c : cases) {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        recorder.skip = c.skip;
        recorder.ignore = c.ignore;
        EXPECT_TRUE(Finder(finder, T, "*.txt", true, recorder, true).Search());
        EXPECT_EQ(recorder.Files(), c.files);
    }
}

TEST(SearchFile, StopUnassignedHandlerAndReentrance) {
    FileTree t;
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        recorder.stopAfter = 1;
        EXPECT_FALSE(Finder(finder, t.base, "*.*", true, recorder, true).Search());
        EXPECT_EQ(recorder.files.size(), 1u);
        // The stop leaves the finder ready for the next search.
        recorder = FileRecorder();
        EXPECT_TRUE(finder.Search());
        // The full result for *.*: a.txt, b.log and S in T, then c.txt and D.TXT in S.
        EXPECT_EQ(recorder.files.size(), 5u);
    }
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        Finder(finder, t.base, "*.*", true, recorder, true);
        // Removes the file handler but leaves the folder handler bound. Search must refuse before
        // asking about a folder, hence the empty events.
        finder.SetOnFind({});
        EXPECT_FALSE(finder.Search());
        EXPECT_TRUE(recorder.events.empty());
    }
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        recorder.reenter = &finder;
        // Only a.txt matches in T itself, so there is one report and one inner call, which is
        // refused while the outer search succeeds.
        EXPECT_TRUE(Finder(finder, t.base, "*.txt", false, recorder, false).Search());
        EXPECT_EQ(recorder.inner, std::vector<bool>{false});
    }
}

TEST(SearchFile, RecursiveEntriesHaveTheRecordsOfASearchOfTheirFolder) {
    FileTree t([](const TempDir& dir) {
        std::filesystem::create_directory_symlink("S", dir / "T/toS");
        // Its target does not exist, yet the link is an entry of T and must be reported in both
        // kinds of search.
        std::filesystem::create_symlink("nowhere", dir / "T/dangling");
        dir.WriteFile("T/.hidden", "h");
    });
    // Maps path and file name to the fields that are compared, so that the order of the reports
    // does not matter.
    const auto records = [](const FileRecorder& recorder) {
        std::map<std::string, std::tuple<bool, bool, bool, bool, std::int64_t, double>> found;
        for (std::size_t i = 0; i < recorder.files.size(); ++i) {
            const TSearchFileData& d = recorder.files[i];
            // Works because neither search binds a folder handler: events[i] and files[i] then
            // belong to the same report.
            found[recorder.events[i].substr(5) + "|" + d.FileName] = {
                d.Directory, d.Hidden, d.SysFile, d.Archive, d.Size, d.LastWriteTime};
        }
        return found;
    };
    TSearchFile recursive(nullptr);
    FileRecorder walked;
    ASSERT_TRUE(Finder(recursive, t.base, "*.*", true, walked, false).Search());
    FileRecorder fresh;
    // The link to S is an entry of T, but not listed itself.
    for (const std::string& folder : {t.base, t.base + "/S"}) {
        TSearchFile single(nullptr);
        // Both single searches add to the same recorder, which builds up the list that the
        // recursive search must equal.
        ASSERT_TRUE(Finder(single, folder, "*.*", false, fresh, false).Search());
    }
    EXPECT_EQ(records(walked), records(fresh));
    // Six entries in T (a.txt, b.log, S, toS, dangling, .hidden) and two in S. The maps would
    // merge duplicates, so the count is checked as well.
    EXPECT_EQ(walked.files.size(), 8u);
}

// A handler that adds or removes files in a folder that the walk has read but whose entries are
// not reported yet: the search reports the folder as it is now.
TEST(SearchFile, ChangesMadeByHandlersAreSeen) {
    const struct {
        std::string at;  // the report during which the change is made
        std::string add;
        // Empty when the case only adds a file.
        std::string remove;
    } cases[] = {
        // The folder phase: the walk is reading S and has read T.
        {"dir T/S/deeper", "T/new.txt", "T/a.txt"},
        {"dir T/S/deeper", "T/S/new.txt", "T/S/c.txt"},
        // The entry phase: T is being listed; S has only been read by the walk.
        {"file T/a.txt", "T/S/new.txt", "T/S/c.txt"},
        {"file T/a.txt", "T/S/deeper/new.txt", ""},
    };
    for (const auto& c : cases) {
        // Runs the cases with and without a folder handler, as the search must notice the changes
        // either way.
        for (const bool asking : {true, false}) {
            // Without a folder handler there is no such report, so the change would never be made.
            if (!asking && c.at.starts_with("dir ")) {
                continue;
            }
            FileTree t([](const TempDir& dir) { dir.MakeDirs("T/S/deeper"); });
            // Keeps the first word and its space and makes the rest absolute: "dir T/S/deeper"
            // becomes "dir " followed by the full path of that folder, the form used in events.
            const std::string at =
                c.at.substr(0, c.at.find(' ') + 1) + (t.dir / c.at.substr(c.at.find(' ') + 1));
            FileRecorder recorder;
            recorder.during = [&](const std::string&) {
                // The handlers add their event before they call during, so the last event is the
                // report now being made.
                if (recorder.events.back() == at) {
                    t.dir.WriteFile(c.add, "new");
                    if (!c.remove.empty()) {
                        std::filesystem::remove(t.dir / c.remove);
                    }
                }
            };
            TSearchFile finder(nullptr);
            EXPECT_TRUE(Finder(finder, t.base, "*.txt", true, recorder, asking).Search());
            const NameSet files = recorder.Files();
            EXPECT_TRUE(files.count(t.dir / c.add)) << c.at << " adds " << c.add << asking;
            if (!c.remove.empty()) {
                EXPECT_FALSE(files.count(t.dir / c.remove))
                    << c.at << " removes " << c.remove << asking;
            }
        }
    }
}

namespace {

// A finder that prunes folders by overriding DoFindDir, as a subclass may instead of a handler.
class PruningFinder : public TSearchFile {
  public:
    using TSearchFile::TSearchFile;
    NameSet skip;
    NameSet ignore;
    // The folders in the order in which the search asked about them.
    Names asked;

  protected:
    void DoFindDir(const std::string& Name, const TSearchFileData& Data, bool& Skip,
                   bool& IgnoreSubDir) override {
        asked.push_back(Name);
        // Called first, so that the flags it sets are kept: the lines below can only turn them on,
        // not off.
        TSearchFile::DoFindDir(Name, Data, Skip, IgnoreSubDir);
        Skip = Skip || skip.count(Name) > 0;
        IgnoreSubDir = IgnoreSubDir || ignore.count(Name) > 0;
    }
};

}  // namespace

TEST(SearchFile, SubclassSeesEveryFolderThroughDoFindDir) {
    FileTree t([](const TempDir& dir) { dir.WriteFile("T/S/deeper/e.txt", "e"); });
    const std::string& T = t.base;
    for (const bool withHandler : {false, true}) {
        PruningFinder finder(nullptr);
        FileRecorder recorder;
        finder.skip = {T + "/S"};
        finder.ignore = {T + "/S"};
        EXPECT_TRUE(Finder(finder, T, "*.txt", true, recorder, withHandler).Search());
        // S is ignored, so there is no question about deeper. The override is consulted even when
        // no folder handler is bound.
        EXPECT_EQ(finder.asked, (Names{T, T + "/S"})) << withHandler;
        EXPECT_EQ(recorder.Files(), NameSet{T + "/a.txt"}) << withHandler;
        // S is still ignored, so its own files come back while deeper/e.txt stays out.
        finder.skip.clear();
        recorder = FileRecorder();
        EXPECT_TRUE(finder.Search());
        EXPECT_EQ(recorder.Files(), (NameSet{T + "/a.txt", T + "/S/c.txt", T + "/S/D.TXT"}))
            << withHandler;
    }
}

// Links to folders are reported as entries of their folders, never searched through.
TEST(SearchFile, LinksToFoldersAreNotSearchedThrough) {
    FileTree t([](const TempDir& dir) {
        dir.WriteFile("T/x/y/z.txt", "z");
        dir.WriteFile("elsewhere/out.txt", "o");
        std::filesystem::create_directory_symlink("x/y", dir / "T/shortcut");
        // Leads from y back up to x, so a search that followed it would go round in circles.
        std::filesystem::create_directory_symlink("..", dir / "T/x/y/up");
        std::filesystem::create_directory_symlink("/", dir / "T/root");
        std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "T/S/out");
    });
    const std::string& T = t.base;
    for (const bool asking : {false, true}) {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        EXPECT_TRUE(Finder(finder, T, "*.txt", true, recorder, asking).Search());
        // z.txt appears once, under its real path and not through shortcut, and out.txt, which is
        // reachable only through a link, does not appear.
        EXPECT_EQ(recorder.Files(),
                  (NameSet{T + "/a.txt", T + "/S/c.txt", T + "/S/D.TXT", T + "/x/y/z.txt"}));
        recorder = FileRecorder();
        EXPECT_TRUE(Finder(finder, T, "*.*", true, recorder, asking).Search());
        const NameSet all = recorder.Files();
        for (const char* link : {"/shortcut", "/x/y/up", "/root", "/S/out"}) {
            EXPECT_TRUE(all.count(T + link)) << link;
        }
        // Six entries in T (a.txt, b.log, S, x, shortcut, root), three in S (c.txt, D.TXT, out), y
        // in x, and z.txt and up in y.
        EXPECT_EQ(all.size(), 12u);
    }
    // Asked for, a link is searched like the folder it leads to.
    TSearchFile finder(nullptr);
    FileRecorder recorder;
    EXPECT_TRUE(Finder(finder, T + "/shortcut", "*.txt", true, recorder, false).Search());
    // The path keeps the name of the link and is not replaced by that of its target.
    EXPECT_EQ(recorder.Files(), NameSet{T + "/shortcut/z.txt"});
}

// A handler that changes the mask before the entries are listed gets what the new mask finds.
TEST(SearchFile, MaskChangedInTheFolderPhaseIsUsedForTheEntries) {
    FileTree t;
    TSearchFile finder(nullptr);
    FileRecorder recorder;
    // First runs for the question about T, before an entry is listed; later calls set the same
    // mask again and change nothing.
    recorder.during = [&](const std::string&) { finder.SetSearchName("*.LOG"); };
    EXPECT_TRUE(Finder(finder, t.base, "*.txt", true, recorder, true).Search());
    // Nothing of the original *.txt is left, and *.LOG finds b.log because letter case does not
    // count.
    EXPECT_EQ(recorder.Files(), NameSet{t.base + "/b.log"});
}

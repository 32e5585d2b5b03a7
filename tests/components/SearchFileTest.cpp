#include "SearchFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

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
    Names events;
    std::vector<TSearchFileData> files;
    NameSet skip;
    NameSet ignore;
    std::size_t stopAfter = 0;
    TSearchFile* reenter = nullptr;
    std::vector<bool> inner;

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
    }
    void FindDir(classes::TObject*, const std::string& Name, const TSearchFileData&, bool& Skip,
                 bool& IgnoreSubDir) {
        events.push_back("dir " + Name);
        Skip = skip.count(Name) > 0;
        IgnoreSubDir = ignore.count(Name) > 0;
    }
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
struct Tree {
    TempDir dir;
    std::string base = dir / "T";
    Tree() {
        dir.WriteFile("T/a.txt", "a");
        dir.WriteFile("T/b.log", "bb");
        dir.WriteFile("T/S/c.txt", "ccc");
        dir.WriteFile("T/S/D.TXT", "dddd");
    }
};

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
    Tree t;
    const std::string& T = t.base;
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
        {T + "/S", "C.TXT", false, {}},  // a name without wildcards is taken exactly
        {"", "*.*", false, {}},
        {t.dir / "missing", "*.*", false, {}},
        {t.dir / "missing", "*.*", true, {}},
    };
    for (const auto& c : cases) {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        EXPECT_TRUE(Finder(finder, c.directory, c.mask, c.recursive, recorder, false).Search())
            << c.directory << " " << c.mask;
        EXPECT_EQ(recorder.Files(), c.files) << c.directory << " " << c.mask << " " << c.recursive;
        EXPECT_EQ(recorder.Files().size(), recorder.events.size()) << "reported twice";
    }
}

TEST(SearchFile, RecursiveSearchAsksAboutEveryFolderFirstThenListsThemInWalkOrder) {
    Tree t;
    const std::string& T = t.base;
    TSearchFile finder(nullptr);
    FileRecorder recorder;
    EXPECT_TRUE(Finder(finder, T, "*.txt", true, recorder, true).Search());
    ASSERT_EQ(recorder.events.size(), 5u);
    EXPECT_EQ(Names(recorder.events.begin(), recorder.events.begin() + 3),
              (Names{"dir " + T, "dir " + T + "/S", "file " + T + "/a.txt"}));
    EXPECT_EQ(NameSet(recorder.events.begin() + 3, recorder.events.end()),
              (NameSet{"file " + T + "/S/c.txt", "file " + T + "/S/D.TXT"}));
    EXPECT_FALSE(recorder.files[0].Directory);
    EXPECT_TRUE(recorder.files[0].Archive);
    EXPECT_EQ(recorder.files[0].Size, 1);
    EXPECT_EQ(recorder.files[0].FileName, "a.txt");
}

TEST(SearchFile, SkipAndIgnoreSubDirActIndependently) {
    Tree t;
    const std::string& T = t.base;
    t.dir.WriteFile("T/S/deeper/e.txt", "e");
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
    Tree t;
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        recorder.stopAfter = 1;
        EXPECT_FALSE(Finder(finder, t.base, "*.*", true, recorder, true).Search());
        EXPECT_EQ(recorder.files.size(), 1u);
        // The stop leaves the finder ready for the next search.
        recorder = FileRecorder();
        EXPECT_TRUE(finder.Search());
        EXPECT_EQ(recorder.files.size(), 5u);
    }
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        Finder(finder, t.base, "*.*", true, recorder, true);
        finder.SetOnFind({});
        EXPECT_FALSE(finder.Search());
        EXPECT_TRUE(recorder.events.empty());
    }
    {
        TSearchFile finder(nullptr);
        FileRecorder recorder;
        recorder.reenter = &finder;
        EXPECT_TRUE(Finder(finder, t.base, "*.txt", false, recorder, false).Search());
        EXPECT_EQ(recorder.inner, std::vector<bool>{false});
    }
}

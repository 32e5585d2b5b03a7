/*
 * Tests that the sub-folders of a picked folder are appended to the editor's lines as sorted,
 * relative names. A scripted host answers the folder dialog, the walk gathers names into a sorted
 * list, and that list goes to the end of the lines; the tests then look at the lines, the state
 * left in the list and the walker, and the messages. Since lines and list live on between
 * collections, several tests collect twice to show what is kept and what is emptied. Names that a
 * line cannot hold and folders that cannot be read must be reported, while exclusions the caller
 * asked for are not.
 */
#include "engine/CollectFolderNames.h"
#include "engine/ExcludePattern.h"
#include "engine/ListTransforms.h"
#include "tests/support/Language.h"
#include "tests/support/Lines.h"
#include "tests/support/Process.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using verzano::CollectFolderNames;
using verzano::FolderList;
using verzano::SortedList;
using verzano::test::LinesOf;
using verzano::test::ScriptedHost;
using verzano::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

// The window's parts that the collection works on: editor lines, ListBox1, SearchDir1.
struct Window {
    // The state is kept between calls of Collect, so a test can collect repeatedly into the same
    // lines. The locale fixes the sort order whatever the machine's settings are.
    FolderList lines;
    SortedList listBox{QLocale(QLocale::English)};
    components::TSearchDir searchDir{nullptr};
    ScriptedHost host;
    bool complete = false;

    Window() { searchDir.SetWork(verzano::test::Work()); }

    // Queues the folder as the host's answer to the dialog, where an empty string means cancel.
    // Returns all lines, not just the new ones; whether the collection left anything out unasked
    // is kept in complete.
    Lines Collect(const std::string& folder, const verzano::CollectOptions& options = {}) {
        host.folders.push_back(folder);
        complete = CollectFolderNames(lines, listBox, searchDir, host, options);
        return LinesOf(lines);
    }
};

}  // namespace

TEST(CollectFolderNames, AppendsSortedRelativeNamesAfterTheExistingLines) {
    TempDir dir;
    dir.MakeDirs("T/B");
    dir.MakeDirs("T/A/a1");
    dir.MakeDirs("T/A/A2");
    dir.WriteFile("T/A/file.txt", "");
    Window w;
    w.lines = FolderList("L1\nL2\n");
    // /A/a1 comes before /A/A2 because the sort follows the locale; by bytes, the capital letter
    // would come first. The file is not listed, and L1 and L2 keep their place in front.
    EXPECT_EQ(w.Collect(dir / "T"), (Lines{"L1", "L2", "/A", "/A/a1", "/A/A2", "/B"}));
    EXPECT_EQ(w.host.browseTitles, Lines{"フォルダ名の取得(サブフォルダ含む)"});
    EXPECT_TRUE(w.host.messages.empty());
    EXPECT_EQ(w.searchDir.BaseDir(), dir / "T");
    // The list keeps this collection's names, the picked folder's empty one included.
    ASSERT_EQ(w.listBox.Count(), 5);
    EXPECT_TRUE(w.listBox.ItemIsEmpty(0));
}

// The picked path is cut off as text from the front. Picking T leaves the separator at the start
// of each name, while picking T/ takes it away as well.
TEST(CollectFolderNames, NamesAreRelativeToThePickedFolderAsGiven) {
    TempDir dir;
    dir.MakeDirs("T/T/x");
    dir.MakeDirs("T/.hidden");
    {
        Window w;  // only the leading T goes: T/T/x becomes /T/x
        EXPECT_EQ(w.Collect(dir / "T"), (Lines{"/.hidden", "/T", "/T/x"}));
    }
    {
        Window w;  // a folder given with its separator, like the root, gives names without one
        EXPECT_EQ(w.Collect(dir / "T/"), (Lines{".hidden", "T", "T/x"}));
    }
}

TEST(CollectFolderNames, EachCollectionAppendsOnlyItsOwnNames) {
    TempDir dir;
    dir.MakeDirs("P/p1");
    dir.MakeDirs("Q/q1");
    dir.MakeDirs("Empty");
    Window w;
    w.Collect(dir / "P");
    // If the names of the first collection stayed in the sorted list, /p1 would be appended a
    // second time here.
    EXPECT_EQ(w.Collect(dir / "Q"), (Lines{"/p1", "/q1"}));
    // A sort leaves its lines in the list; the next collection empties it first.
    w.lines = FolderList("z\ny\n");
    verzano::SortLines(w.lines, w.listBox);
    // y and z appear once only, although the sort had left them in the list as well.
    EXPECT_EQ(w.Collect(dir / "P"), (Lines{"y", "z", "/p1"}));
    // No sub-folders: nothing appended, nothing said.
    EXPECT_EQ(w.Collect(dir / "Empty"), (Lines{"y", "z", "/p1"}));
    EXPECT_TRUE(w.host.messages.empty());
}

// Cancelling has to be noticed before anything is prepared: the lines, the walker's base folder
// and the leftover item in the list all stay as they were.
TEST(CollectFolderNames, CancelTouchesNothing) {
    TempDir dir;
    dir.MakeDirs("P/p1");
    Window w;
    w.lines = FolderList("keep\n");
    w.searchDir.SetBaseDir("D:/");
    w.listBox.Add("left over");
    EXPECT_EQ(w.Collect(""), Lines{"keep"});
    EXPECT_EQ(w.searchDir.BaseDir(), "D:/");
    ASSERT_EQ(w.listBox.Count(), 1);
    EXPECT_EQ(w.listBox.Item(0), "left over");
    EXPECT_TRUE(w.host.messages.empty());
}

// A link to a folder is one name, never a way into the folder; the real folder keeps its names.
TEST(CollectFolderNames, LinksAreOneNameEach) {
    TempDir dir;
    dir.MakeDirs("T/x/y/z");
    fs::create_directory_symlink("x/y", dir / "T/shortcut");
    // Leads back to the top of the tree, so a walk that followed links would go round in a circle.
    fs::create_directory_symlink(dir / "T", dir / "T/x/up");
    // Following this one would take the walk out of the picked folder and through the whole file
    // system.
    fs::create_directory_symlink("/", dir / "T/root");
    Window w;
    EXPECT_EQ(w.Collect(dir / "T"), (Lines{"/root", "/shortcut", "/x", "/x/up", "/x/y", "/x/y/z"}));
    EXPECT_TRUE(w.host.messages.empty());
    EXPECT_TRUE(w.complete);
}

// The collection needs the walker's find event for itself. The handler bound before is neither
// called nor put back, so a caller that wants its own handler has to bind it again afterwards.
TEST(CollectFolderNames, BindsItsOwnHandlerOnlyWhileItWalks) {
    TempDir dir;
    dir.MakeDirs("T/A");
    struct Other {
        int calls = 0;
        void Find(classes::TObject*, const std::string&, const components::TSearchFileData&, bool&,
                  bool&) {
            ++calls;
        }
    } other;
    Window w;
    // Whatever the caller bound is replaced for the walk, and nothing stays bound after it.
    w.searchDir.SetOnFind(components::TSearchDirEvent::Bind<&Other::Find>(&other));
    EXPECT_EQ(w.Collect(dir / "T"), Lines{"/A"});
    EXPECT_EQ(other.calls, 0);
    EXPECT_FALSE(w.searchDir.OnFind().Assigned());
    // Collecting again works although nothing was bound, and the same name is appended again:
    // names already among the lines are not filtered out.
    EXPECT_EQ(w.Collect(dir / "T"), (Lines{"/A", "/A"}));
}

// A picked path with "." and ".." levels gives the same names as its clean form.
TEST(CollectFolderNames, UncleanPickedFolderIsCleanedFirst) {
    TempDir dir;
    dir.MakeDirs("B/A/a1");
    dir.MakeDirs("B/C");
    // All three mean B, but only the second ends in a separator as typed. That ending decides
    // whether names start with one: B/A/../. gives /A, and B/./C/../ gives A.
    for (const std::string& picked : {dir / "B/A/..", dir / "B/./C/../", dir / "B/A/../."}) {
        Window w;
        const Lines lines = w.Collect(picked);
        const bool trailing = picked.ends_with('/');
        EXPECT_EQ(lines, trailing ? (Lines{"A", "A/a1", "C"}) : (Lines{"/A", "/A/a1", "/C"}))
            << picked;
    }
}

// Names that a list line cannot give back as they are: each is left out with what lies beneath
// it, and said.
TEST(CollectFolderNames, NamesAListCannotHoldAreLeftOutAndReported) {
    // Written into a list, a line feed would end the line, a carriage return could be taken for
    // part of the line ending, and a backslash would split the name into two levels. In the
    // report, control characters and invalid bytes appear as \x and two hex digits; the backslash
    // is shown as it is.
    const struct {
        const char* what;
        std::string name;
        std::string shown;
    } cases[] = {
        {"line feed", "two\nlines", "two\\x0Alines"},
        {"carriage return inside", "a\rb", "a\\x0Db"},
        {"carriage return at the end", "end\r", "end\\x0D"},
        {"backslash", "a\\b", "a\\b"},
        {"not UTF-8", "caf\xe9", "caf\\xE9"},
        {"cut UTF-8", "\xe8\xb3", "\\xE8\\xB3"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.MakeDirs("T/ok/below");
        // The folder below must go missing too, but the message counts 1: only the topmost folder
        // left out is reported.
        dir.MakeDirs("T/" + c.name + "/below");
        const verzano::test::ScopedLanguage japanese(verzano::i18n::Language::Japanese);
        Window w;
        EXPECT_EQ(w.Collect(dir / "T"), (Lines{"/ok", "/ok/below"})) << c.what;
        EXPECT_FALSE(w.complete) << c.what;
        const Lines expected{
            "名前をそのまま一覧に書けないフォルダが 1 "
            "件あります。その下のフォルダとともに一覧から除きました。\n\n" +
            (dir / "T/") + c.shown};
        // The report gives the full path, not the relative name, so the user can find the folder.
        EXPECT_EQ(w.host.messages, expected) << c.what;
    }
    // Blanks, tabs and other characters are names like any other.
    TempDir dir;
    dir.MakeDirs("T/ sp ace /\tt");
    Window w;
    EXPECT_EQ(w.Collect(dir / "T"), (Lines{"/ sp ace ", "/ sp ace /\tt"}));
    EXPECT_TRUE(w.complete);
}

// What goes wrong when `base` (holding locked/below and open/below) is collected; run as nobody.
std::string CollectPastLockedFolder(const std::string& base) {
    // The wording is compared exactly, so the language is fixed first. Problems are returned as
    // text and not raised as expectations, because this runs in a child process.
    const verzano::test::ScopedLanguage japanese(verzano::i18n::Language::Japanese);
    Window w;
    // locked is still listed, since its name is read from its parent. Only what lies below it
    // stays unknown, and the names found elsewhere are appended despite the failure.
    if (w.Collect(base) != Lines{"/locked", "/open", "/open/below"}) {
        return "names not appended as expected";
    }
    const Lines expected{"一覧を取得できなかったフォルダが 1 件あります。\n\n" + base + "/locked"};
    if (w.host.messages != expected) {
        return "message: " + (w.host.messages.empty() ? "none" : w.host.messages[0]);
    }
    return {};
}

TEST(CollectFolderNames, SaysWhichFoldersCouldNotBeListedAfterAppending) {
    TempDir dir;
    const std::string base = dir.MakeLockedTree();
    EXPECT_EQ(verzano::test::RunUnprivileged([&] {
                  const std::string failure = CollectPastLockedFolder(base);
                  std::fputs(failure.c_str(), stderr);
                  return failure.empty() ? 0 : 1;
              }),
              0);
}

// The heading counts all 12 folders, ten are named, and the last line gives the remaining 12 - 10
// = 2, which keeps the message short however many fail.
TEST(CollectFolderNames, ReportListsTheFirstTenFolders) {
    const verzano::test::ScopedLanguage japanese(verzano::i18n::Language::Japanese);
    std::vector<std::string> folders;
    for (int i = 1; i <= 12; ++i) {
        folders.push_back("/f" + std::to_string(i));
    }
    EXPECT_EQ(verzano::UnlistedReport(folders),
              "一覧を取得できなかったフォルダが 12 件あります。\n\n/f1\n/f2\n/f3\n/f4\n/f5\n/f6\n"
              "/f7\n/f8\n/f9\n/f10\nほか 2 件");
}

TEST(CollectFolderNames, OptionsLeaveOutDepthsHiddenNamesAndPatternsWithWhatIsBeneath) {
    TempDir dir;
    dir.MakeDirs("T/A/a1/deep");
    dir.MakeDirs("T/.git/objects");
    dir.MakeDirs("T/B/.cache");
    dir.MakeDirs("T/node_modules/x");
    dir.MakeDirs("T/C.bak/keep");
    // The options are, in order, the depth, whether hidden names are left out, and the exclude
    // patterns. Depth 1 takes only direct sub-folders, 0 takes nothing and -1 sets no limit. In
    // the last case /x is tied to the picked folder, so node_modules/x stays, while A/a1 takes
    // A/a1/deep with it.
    const struct {
        const char* name;
        verzano::CollectOptions options;
        Lines names;
    } cases[] = {
        {"depth 1", {1, false, {}}, {"/.git", "/A", "/B", "/C.bak", "/node_modules"}},
        {"depth 2, no hidden",
         {2, true, {}},
         {"/A", "/A/a1", "/B", "/C.bak", "/C.bak/keep", "/node_modules", "/node_modules/x"}},
        {"patterns",
         {-1, false, {"node_*", "*.bak", "a1"}},
         {"/.git", "/.git/objects", "/A", "/B", "/B/.cache"}},
        {"depth 0", {0, false, {}}, {}},
        {"paths",
         {-1, false, {"A/a1", "*/.cache", "/x", "**/objects"}},
         {"/.git", "/A", "/B", "/C.bak", "/C.bak/keep", "/node_modules", "/node_modules/x"}},
    };
    for (const auto& c : cases) {
        Window w;
        EXPECT_EQ(w.Collect(dir / "T", c.options), c.names) << c.name;
        // What the options leave out was asked for, so the collection still counts as complete.
        EXPECT_TRUE(w.complete) << c.name;
    }
}

TEST(CollectFolderNames, PatternsWithASeparatorMatchThePathNamesAnyLevel) {
    const struct {
        const char* pattern;
        const char* path;
        bool matches;
    } cases[] = {
        {"node_modules", "a/b/node_modules", true},
        {"*.bak", "x.bak", true},
        {"a/node_modules", "a/node_modules", true},
        {"a/node_modules", "b/a/node_modules", false},
        {"a/node_modules", "a", false},
        {"*/cache", "x/cache", true},
        {"*/cache", "x/y/cache", false},
        {"*/cache", "cache", false},
        {"**/build", "build", true},
        {"**/build", "a/b/build", true},
        {"**/build", "a/b/build2", false},
        {"a/**/z", "a/z", true},
        {"a/**/z", "a/b/c/z", true},
        {"a/**", "a/b/c", true},
        {"a/**", "a", false},
        {"/build", "build", true},
        {"/build", "a/build", false},
        {"build/", "a/build", true},
        {"a/b?", "a/bc", true},
        {"a/b?", "a/b/c", false},
        {"/", "a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verzano::ExcludeMatches(c.pattern, c.path), c.matches)
            << c.pattern << " " << c.path;
    }
}

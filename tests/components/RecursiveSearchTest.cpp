/*
 * Runs recursive searches over real temporary trees and checks what the OnFind and OnFindDir
 * handlers are told. A search reports matching files in its entry phase, and folders in a folder
 * phase when OnFindDir is set. The comparing tests search one tree with and without that handler
 * and expect the same names in the same order. Others push the walk to its limits: paths longer
 * than PATH_MAX, fewer file descriptors than levels, and handlers that throw. Handlers are bound
 * to local objects by address, so these must live until Search returns.
 */
#include "components/SearchFile.h"
#include "tests/components/SearchRecorder.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using verzano::test::TempDir;
using Names = std::vector<std::string>;

namespace {

// Every report of a recursive search from `base` for `mask`, in order; `asking` gives it an
// OnFindDir handler that answers nothing.
struct FileReports {
    Names names;
    void Find(classes::TObject*, const std::string& Name, const components::TSearchFileData&,
              bool&) {
        // Kept in the order of the calls, because the tests compare order as well as content.
        names.push_back(Name);
    }
    // Being set is all this handler is for; it leaves both flags as it got them, so the search
    // goes on as if nobody had answered.
    void FindDir(classes::TObject*, const std::string&, const components::TSearchFileData&, bool&,
                 bool&) {}
};

Names Found(const std::string& base, const std::string& mask, bool asking) {
    components::TSearchFile finder(nullptr);
    finder.SetWork(verzano::test::Work());
    FileReports reports;
    finder.SetDirectory(base);
    finder.SetSearchName(mask);
    finder.SetRecursive(true);
    finder.SetOnFind(components::TFindFileEvent::Bind<&FileReports::Find>(&reports));
    if (asking) {
        finder.SetOnFindDir(components::TFindDirEvent::Bind<&FileReports::FindDir>(&reports));
    }
    // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function that
    // has a result.
    EXPECT_TRUE(finder.Search());
    return reports.names;
}

// A chain of folders with 200-byte names below `base`, deep enough to pass PATH_MAX, made and
// removed through open folders since its full paths are too long for the system.
class LongChain {
  public:
    // Each round puts the next folder and an x.txt into the open one, then steps down. The first
    // x.txt lies in `base` itself and the deepest folder gets none, so there are as many files as
    // levels.
    LongChain(const std::string& base, int levels) : FBase(base), FLevels(levels) {
        int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 0; level < levels && fd >= 0; ++level) {
            ::mkdirat(fd, kName.c_str(), 0755);
            const int file = ::openat(fd, "x.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            ::close(file);
            // The child is opened through its parent, so the parent may be closed only afterwards.
            // At most two folders are open at a time, however deep the chain is.
            const int next = ::openat(fd, kName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        ::close(fd);
    }
    // Empties `base` but leaves the folder itself to whoever made it.
    ~LongChain() { Remove(::open(FBase.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), 0); }

  private:
    // Takes over `fd` and closes it. Works from the bottom up, because AT_REMOVEDIR takes only an
    // empty folder; one descriptor per level therefore stays open on the way down.
    void Remove(int fd, int level) {
        if (fd < 0) {
            return;
        }
        // The folder at level FLevels is the last one made and has no child to go into.
        if (level < FLevels) {
            Remove(::openat(fd, kName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), level + 1);
            ::unlinkat(fd, kName.c_str(), AT_REMOVEDIR);
        }
        ::unlinkat(fd, "x.txt", 0);
        ::close(fd);
    }

    // Each level adds 201 bytes to a path with its separator, while the name alone stays below the
    // usual limit of 255 bytes.
    inline static const std::string kName = std::string(200, 'n');
    std::string FBase;
    int FLevels;
};

}  // namespace

// A handler in the folder phase changes nothing in what the entry phase reports, nor in its
// order, whatever the tree holds.
TEST(RecursiveSearch, ReportsTheSameWithAndWithoutOnFindDir) {
    // Only the agreement of two runs is checked. Whether b.TXT fits "*.txt" or .h is searched is
    // not settled here, just that the handler makes no difference to it.
    const struct {
        const char* what;
        std::function<void(const TempDir&)> make;
    } cases[] = {
        {"folders and files",
         [](const TempDir& d) {
             for (const char* file : {"T/a.txt", "T/A/b.TXT", "T/A/A1/c.txt", "T/A/A1/d.log",
                                      "T/B/e.txt", "T/B/B1/B11/f.txt", "T/.h/g.txt"}) {
                 d.WriteFile(file, "x");
             }
         }},
        {"links back up and across",
         [](const TempDir& d) {
             d.WriteFile("T/A/a.txt", "a");
             d.WriteFile("T/B/b.txt", "b");
             // Resolved from T/A, ".." is T itself, so a walk that followed links without a check
             // would go round in a circle.
             fs::create_directory_symlink("..", d / "T/A/up");
             fs::create_directory_symlink("../A", d / "T/B/toA");
         }},
        {"three hundred levels",
         [](const TempDir& d) {
             // 300 levels of "/d" add only 600 bytes, so this tries depth alone and stays well
             // below PATH_MAX.
             std::string path = "T";
             for (int level = 0; level < 300; ++level) {
                 path += "/d";
             }
             d.WriteFile(path + "/deep.txt", "d");
             d.WriteFile("T/top.txt", "t");
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        c.make(dir);
        // A separator at the end of the base must not upset the agreement either.
        for (const std::string& base : {dir / "T", dir / "T/"}) {
            const Names quiet = Found(base, "*.txt", false);
            // Two empty lists would be equal as well and prove nothing.
            EXPECT_FALSE(quiet.empty()) << c.what;
            EXPECT_EQ(quiet, Found(base, "*.txt", true)) << c.what << " from " << base;
        }
    }
}

// Folders whose paths pass PATH_MAX cannot be listed by their paths.
TEST(RecursiveSearch, FoldersTooDeepForTheirPathsAreNotListed) {
    TempDir dir;
    dir.MakeDirs("T");
    // 25 levels of 201 bytes come to 5025, past the 4096 of PATH_MAX on Linux. Declared after
    // `dir`, the chain is destroyed first, while its base still exists.
    const LongChain chain(dir / "T", 25);
    const Names quiet = Found(dir / "T", "*.txt", false);
    EXPECT_EQ(quiet, Found(dir / "T", "*.txt", true));
    ASSERT_FALSE(quiet.empty());
    // There are 25 files, one per level, so fewer reports mean that the walk stopped short of the
    // bottom, yet without failing: Found expects Search to return true.
    EXPECT_LT(quiet.size(), 25u);
    // PATH_MAX counts the closing NUL, so a usable path is at least one byte shorter.
    EXPECT_LT(quiet.back().size(), std::size_t(PATH_MAX));
}

// Deeper than the files the process may open: the walk holds one folder open at a time.
TEST(RecursiveSearch, TreeDeeperThanTheOpenFileLimitIsStillSearched) {
    TempDir dir;
    std::string path = "T";
    // 40 levels against 24 descriptors: keeping one open for each level would run out long before
    // deep.txt.
    for (int level = 0; level < 40; ++level) {
        path += "/d";
    }
    dir.WriteFile(path + "/deep.txt", "d");
    // The search below runs without privileges and has to be able to enter the temporary folder.
    fs::permissions(dir.Path(), fs::perms::all);
    const std::string base = dir / "T";
    const std::string deep = dir / (path + "/deep.txt");
    EXPECT_EQ(verzano::test::RunUnprivileged([&] {
                  // Soft and hard limit are both lowered, and inside the callback, so that the
                  // limit holds for the search and not for making the tree.
                  const struct rlimit few = {24, 24};
                  if (::setrlimit(RLIMIT_NOFILE, &few) != 0) {
                      return verzano::test::Failed("no lower limit of open files");
                  }
                  const Names found = Found(base, "*.txt", false);
                  // The empty text stands for success and has to give the 0 expected below.
                  return verzano::test::Failed(found == Names{deep} ? "" : "deep.txt not found");
              }),
              0);
}

namespace {

std::size_t OpenFiles() {
    // Listing /proc/self/fd opens a descriptor that is counted too. It is there in every call, so
    // it cancels out when two counts are compared.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

struct Thrower {
    std::string at;
    void Find(classes::TObject*, const std::string& Name, const components::TSearchFileData&,
              bool&) {
        Throw(Name);
    }
    void FindDir(classes::TObject*, const std::string& Name, const components::TSearchFileData&,
                 bool&, bool&) {
        Throw(Name);
    }
    void Throw(const std::string& name) const {
        // Only the end of the path is compared, so `at` can do without the temporary folder's
        // name. The "/" in front keeps it to a whole name.
        if (name.ends_with(at)) {
            throw std::runtime_error("handler failed");
        }
    }
};

}  // namespace

// A handler's error leaves the search with every folder it opened closed, in either phase.
TEST(RecursiveSearch, HandlersErrorLeavesNoFolderOpen) {
    TempDir dir;
    dir.WriteFile("T/a.txt", "a");
    dir.WriteFile("T/S/b.txt", "b");
    dir.WriteFile("T/S/c.txt", "c");
    // "/S" throws in the folder phase; the two files throw in the entry phase, from within a
    // subfolder, on one name and then on another of the same folder.
    for (const char* at : {"/S", "/b.txt", "/c.txt"}) {
        for (const bool asking : {false, true}) {
            components::TSearchFile finder(nullptr);
            finder.SetWork(verzano::test::Work());
            Thrower thrower{at};
            finder.SetDirectory(dir / "T");
            finder.SetSearchName("*.txt");
            finder.SetRecursive(true);
            finder.SetOnFind(components::TFindFileEvent::Bind<&Thrower::Find>(&thrower));
            if (asking) {
                finder.SetOnFindDir(components::TFindDirEvent::Bind<&Thrower::FindDir>(&thrower));
            }
            // Counted once the finder is set up, so that whatever it already holds open is in both
            // numbers.
            const std::size_t before = OpenFiles();
            // Only the folder phase reports S.
            if (asking || std::string(at) != "/S") {
                EXPECT_THROW(finder.Search(), std::runtime_error) << at;
            } else {
                EXPECT_TRUE(finder.Search());
            }
            // The finder is still alive here, so the folders must have been closed by the search
            // itself as the error passed through, not by the finder's destructor.
            EXPECT_EQ(OpenFiles(), before) << at << " " << asking;
        }
    }
}

/*
 * Tests that a check of a folder list foretells what creating the folders would do. A destination
 * with folders, a file and several links is set up, and a list with many kinds of line is judged
 * against it. One test holds the verdicts against a fixed table; the others follow the check with
 * a real run and compare the two. The check has to come first, because the run makes folders and
 * so changes what a later check would find. The line-by-line comparison rests on a host that
 * records which folders exist at every progress step.
 */
#include "engine/CheckLines.h"
#include "engine/CreateFolders.h"
#include "engine/FolderTree.h"
#include "tests/support/Process.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <iterator>
#include <map>

using namespace verzano;
using namespace std::string_literals;
using verzano::test::RunUnprivileged;
using verzano::test::ScriptedHost;
using verzano::test::TempDir;
namespace fs = std::filesystem;

namespace {

// A destination with a bit of everything: folders, a file, links to a folder and to nothing.
std::string MakeDestination(const TempDir& dir) {
    dir.MakeDirs("dest/have/this");
    dir.WriteFile("dest/file", "x");
    // Paths through this link land in dest/have, so the line link/sub stands for have/sub and
    // carries a link warning.
    fs::create_directory_symlink(dir.Path() / "dest/have", dir.Path() / "dest/link");
    // The target is never made. The link itself occupies the name, so dangling/x is refused as a
    // file in the way and not treated as a missing folder.
    fs::create_symlink(dir.Path() / "nowhere", dir.Path() / "dest/dangling");
    fs::create_symlink("loop", dir.Path() / "dest/loop");
    // Points back at dest, so self/s1 and s1 are one folder, as are self/self/have/this and
    // have/this.
    fs::create_directory_symlink(".", dir.Path() / "dest/self");
    return dir / "dest";
}

const std::string kLong(256, 'n');

// Every status, reason and warning, and the effects of line order.
const std::string kTableList =
    "have\\this\n"            // 1
    "have/new/deeper\n"       // 2
    "have/new\n"              // 3 made by 2
    "file\n"                  // 4
    "file/x\n"                // 5
    "../x\n"                  // 6
    "nul\0x\n"s               // 7
    "dangling/x\n"            // 8
    "link/sub\n"              // 9
    + kLong + "\n"            // 10
    + "made/" + kLong + "\n"  // 11
    +
    "made\n"                                                      // 12 made by 11
    "a<b\n"                                                       // 13
    "CON.txt\n"                                                   // 14
    "trail.\n"                                                    // 15
    "\u3000 \n"                                                   // 16
    " pad\n"                                                      // 17
    "have//new\\deeper\n"                                         // 18
    "HAVE/x\n"                                                    // 19
    + std::string(200, 'w') + "/" + std::string(100, 'w') + "\n"  // 20
    +
    ".\n"                     // 21
    "\n"                      // empty: not checked
    "link\n"                  // 23
    "loop/x\n"                // 24
    "loop\n"                  // 25
    "file\\x\n"               // 26: the same refused path as line 5
    "link/aka\n"              // 27
    "have/aka\n"              // 28 made by 27, through the link
    "self/s1\n"               // 29
    "s1\n"                    // 30 made by 29, through the link back to the destination
    "self/self/have/this\n";  // 31 line 1 again

}  // namespace

TEST(CheckLines, ClassifiesEachLineAsTheRunWouldAndWarns) {
    TempDir dir;
    const std::string dest = MakeDestination(dir);
    // Taken before the check, so that the last expectation can show that judging the lines left
    // the disk as it was.
    const std::string before = dir.Tree();
    // The destination is given with a trailing separator here and without one in the other tests;
    // both forms have to work.
    const CheckResult result = CheckLines(FolderList(kTableList), dest + "/", ListEncoding::Utf8,
                                          Separators::SlashAndBackslash, test::Work());

    const struct {
        int line;
        LineStatus status;
        FailureReason reason;
        std::string warnings;
    } expected[] = {
        {1, LineStatus::Exists, {}, "-"},
        {2, LineStatus::New, {}, "-"},
        {3, LineStatus::Exists, {}, "-"},
        {4, LineStatus::Refused, FailureReason::FileInTheWay, "-"},
        {5, LineStatus::Refused, FailureReason::FileInTheWay, "-"},
        {6, LineStatus::Refused, FailureReason::OutsideDestination, "-"},
        {7, LineStatus::Refused, FailureReason::InvalidName, "-"},
        {8, LineStatus::Refused, FailureReason::FileInTheWay, "-"},
        {9, LineStatus::New, {}, "link"},
        {10, LineStatus::Refused, FailureReason::InvalidName, "windows-length"},
        {11, LineStatus::Refused, FailureReason::InvalidName, "windows-length"},
        {12, LineStatus::Exists, {}, "-"},
        {13, LineStatus::New, {}, "windows-name"},
        {14, LineStatus::New, {}, "windows-name"},
        {15, LineStatus::New, {}, "windows-name"},
        {16, LineStatus::New, {}, "windows-name,blank-name"},
        {17, LineStatus::New, {}, "edge-blanks"},
        {18, LineStatus::Exists, {}, "duplicate:2"},
        {19, LineStatus::New, {}, "case:1"},
        {20, LineStatus::New, {}, "windows-length"},
        {21, LineStatus::Exists, {}, "-"},
        {23, LineStatus::Exists, {}, "link"},
        {24, LineStatus::Refused, FailureReason::SystemError, "-"},
        {25, LineStatus::Refused, FailureReason::FileInTheWay, "-"},
        {26, LineStatus::Refused, FailureReason::FileInTheWay, "duplicate:5"},
        {27, LineStatus::New, {}, "link"},
        {28, LineStatus::Exists, {}, "duplicate:27"},
        {29, LineStatus::New, {}, "link"},
        {30, LineStatus::Exists, {}, "duplicate:29"},
        {31, LineStatus::Exists, {}, "duplicate:1,link"},
    };
    // Has to stop the test on a mismatch, because the loop below uses the same index for both
    // sequences.
    ASSERT_EQ(result.lines.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const CheckedLine& got = result.lines[k];
        const auto& want = expected[k];
        EXPECT_EQ(got.lineNumber, want.line);
        // Turning one side into a std::string makes this a comparison of text, and a failure
        // prints readable words instead of enum values.
        EXPECT_EQ(StatusWord(got.status), std::string(StatusWord(want.status))) << want.line;
        if (want.status == LineStatus::Refused) {
            EXPECT_EQ(ReasonWord(got.reason), std::string(ReasonWord(want.reason))) << want.line;
        }
        EXPECT_EQ(WarningWords(got), want.warnings) << want.line;
    }
    // Landing places have their links resolved, so the expected paths are made canonical too;
    // otherwise a link above the temporary folder would make equal places look different.
    const std::string have = fs::canonical(dir.Path() / "dest/have").string();
    EXPECT_EQ(result.lines[8].landsAt, have + "/sub");
    EXPECT_EQ(result.lines[21].landsAt, have);
    EXPECT_EQ(result.lines[27].landsAt, fs::canonical(dir.Path() / "dest").string() + "/s1");
    EXPECT_EQ(result.totals.newLines, 11);
    EXPECT_EQ(result.totals.existing, 9);
    EXPECT_EQ(result.totals.refused, 10);
    // have/new, have/new/deeper, have/sub (through the link), made, a<b, CON.txt, trail.,
    // the blanks, " pad", HAVE, HAVE/x, the two levels of line 20, have/aka and s1.
    EXPECT_EQ(result.totals.foldersToMake, 15);
    EXPECT_EQ(dir.Tree(), before) << "the check made something";
}

namespace {

// A host that looks, after each line of a run, whether each line's folder is there: a line made
// its folder when it was missing before the line and there after it.
class WatchingHost : public ScriptedHost {
  public:
    // Keeps a reference to the list, so the list must outlive the host. The tree is built from the
    // same list with the same separators as the run, so both see the same levels.
    WatchingHost(const std::string& dest, const FolderList& lines)
        : dest_(dest), lines_(lines), tree_(lines, Separators::SlashAndBackslash) {
        answers = {Answer::No};
        folders = {dest};
    }
    void SetProgressPosition(int position) override {
        ScriptedHost::SetProgressPosition(position);
        std::vector<bool> now;
        for (int i = 0; i < lines_.Count(); ++i) {
            const int folder = tree_.FolderOf(i);
            // With an error code, a path that cannot be examined, such as one through the looping
            // link, counts as "not a folder" instead of throwing. A negative folder index means
            // the line has no folder to look for.
            std::error_code error;
            now.push_back(
                folder >= 0 &&
                fs::is_directory(dest_ + "/" + std::string(tree_.Relative(folder)), error));
        }
        snapshots.push_back(std::move(now));
    }
    std::vector<std::vector<bool>> snapshots;  // one per progress step

  private:
    std::string dest_;
    const FolderList& lines_;
    const FolderTree tree_;
};

// Compares a check with a real run of the same list into the same destination, line by line;
// returns the differences, one a line.
std::string CompareWithRun(const std::string& dest, const FolderList& lines) {
    // Must stay ahead of CreateFolders: after the run, the lines predicted as new would be found
    // existing.
    const CheckResult check =
        CheckLines(lines, dest, ListEncoding::Utf8, Separators::SlashAndBackslash, test::Work());
    WatchingHost host(dest, lines);
    const CreationResult run =
        CreateFolders(lines, host, {}, false, Separators::SlashAndBackslash, test::Work());
    // Keyed by line number, so that the loop below can tell for each checked line whether the run
    // refused it.
    std::map<int, FailureReason> failed;
    for (const LineFailure& f : run.failures) {
        failed[f.lineNumber] = f.reason;
    }
    std::string differences;
    // snapshots[0] is the start (position 0); then one after each non-empty line, in order.
    std::size_t step = 1;
    for (const CheckedLine& c : check.lines) {
        const int i = c.lineNumber - 1;
        const bool before = host.snapshots[step - 1][static_cast<std::size_t>(i)];
        const bool after = host.snapshots[step][static_cast<std::size_t>(i)];
        ++step;
        std::string actual;
        if (failed.count(c.lineNumber)) {
            actual = "refused "s + ReasonWord(failed[c.lineNumber]);
        } else {
            // "vanished" stands for a line that the run did not report as failed but whose folder
            // is still missing after its step.
            actual = !before && after ? "new" : before ? "exists" : "vanished";
        }
        std::string predicted = StatusWord(c.status);
        if (c.status == LineStatus::Refused) {
            predicted += " "s + ReasonWord(c.reason);
        }
        if (actual != predicted) {
            differences +=
                std::to_string(c.lineNumber) + ": check " + predicted + ", run " + actual + "\n";
        }
    }
    return differences;
}

// Counts the real folders below root, without root itself. The iterator does not descend into
// links, and links to folders are left out, so the fresh destination gives 2: have and have/this.
// The error code keeps the looping link from throwing.
long long CountFolders(const std::string& root) {
    long long count = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
        std::error_code loop;
        count += it->is_directory(loop) && !it->is_symlink() ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(CheckLines, PredictsARealRunLineByLine) {
    TempDir dir;
    const std::string dest = MakeDestination(dir);
    const FolderList lines(kTableList);
    // Taken before CompareWithRun, which makes the folders; the same goes for the count that
    // follows.
    const long long predicted =
        CheckLines(lines, dest, ListEncoding::Utf8, Separators::SlashAndBackslash, test::Work())
            .totals.foldersToMake;
    const long long before = CountFolders(dest);
    EXPECT_EQ(CompareWithRun(dest, lines), "");
    EXPECT_EQ(CountFolders(dest) - before, predicted);
}

// What a run reports, whether it makes one line at a time or many (as on a file server): the
// lines it refuses, with their reasons, and the number of folders it makes.
TEST(CheckLines, PredictsTheRunsFailuresAndTheFoldersItMakes) {
    TempDir dir;
    const std::string dest = MakeDestination(dir);
    const FolderList lines(kTableList);
    const CheckResult check =
        CheckLines(lines, dest, ListEncoding::Utf8, Separators::SlashAndBackslash, test::Work());
    // Both sequences are compared in order, so the run has to report its failures in the order of
    // the lines, just as the check lists them.
    std::vector<std::pair<int, FailureReason>> predicted;
    for (const CheckedLine& c : check.lines) {
        if (c.status == LineStatus::Refused) {
            predicted.emplace_back(c.lineNumber, c.reason);
        }
    }
    const long long before = CountFolders(dest);
    ScriptedHost host;
    host.folders = {dest};
    host.answers = {Answer::No};
    std::vector<std::pair<int, FailureReason>> failed;
    for (const LineFailure& f :
         CreateFolders(lines, host, {}, false, Separators::SlashAndBackslash, test::Work())
             .failures) {
        failed.emplace_back(f.lineNumber, f.reason);
    }
    EXPECT_EQ(failed, predicted);
    EXPECT_EQ(CountFolders(dest) - before, check.totals.foldersToMake);
}

// A folder mounted a second time within the destination is one folder by both paths, also for
// the paths met before the mount.
TEST(CheckLines, AFolderMountedTwiceIsOnePlace) {
    // Binding dest/a onto dest/m makes m/x and a/x one folder. The mount needs the right to mount,
    // normally root's; without it the test fails here with the system's error text.
    TempDir dir;
    dir.MakeDirs("dest/a/x");
    dir.MakeDirs("dest/m");
    const std::string dest = dir / "dest";
    ASSERT_EQ(
        ::mount((dir / "dest/a").c_str(), (dir / "dest/m").c_str(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    // Declared after dir, so it is destroyed before dir and the mount is gone by then, also when a
    // later check leaves the test early. MNT_DETACH lets the unmount succeed even while the folder
    // is in use.
    const struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{dir / "dest/m"};
    const FolderList lines("a/x\nm/x\nm/new\na/new\n");
    const CheckResult check =
        CheckLines(lines, dest, ListEncoding::Utf8, Separators::SlashAndBackslash, test::Work());
    std::string words;
    for (const CheckedLine& c : check.lines) {
        words += StatusWord(c.status) + " "s + WarningWords(c) + "\n";
    }
    EXPECT_EQ(words, "exists -\nexists duplicate:1\nnew -\nexists duplicate:3\n");
    EXPECT_EQ(check.totals.foldersToMake, 1);
    // The run makes that one folder, seen by both paths.
    ScriptedHost host;
    host.folders = {dest};
    host.answers = {Answer::No};
    EXPECT_TRUE(CreateFolders(lines, host, {}, false, Separators::SlashAndBackslash, test::Work())
                    .failures.empty());
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/a/new"));
    // Two entries, x and new: the second path added nothing of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "dest/a"), {}), 2);
}

// Root passes permission checks, so the refusals would not occur in the test process itself. The
// child cannot report through the test's own expectations, so its result travels as the exit code:
// 1 for a wrong prediction, 2 for a run that differs from the check.
TEST(CheckLines, NoAccessIsPredictedWithoutRootsPrivilege) {
    TempDir dir;
    const std::string t = dir.MakeLockedTree();
    dir.MakeDirs("T/free");
    // Set explicitly, because the mode of a newly made folder is cut by the umask. free is then
    // the one place where the child may create folders, while open can be listed and entered but
    // not written to.
    fs::permissions(dir.Path() / "T/free", fs::perms::all);
    fs::permissions(dir.Path() / "T/open", fs::perms(0555));
    // Everything runs in a child that gave up root: the check, then the run.
    const FolderList lines(
        "locked/below\nopen/below\nopen/new\nnew\nfree/new/deeper\nfree/new\nopen/below/x\n");
    const int status = RunUnprivileged([&] {
        const CheckResult check =
            CheckLines(lines, t, ListEncoding::Utf8, Separators::SlashAndBackslash, test::Work());
        const std::string words = [&] {
            std::string w;
            for (const CheckedLine& c : check.lines) {
                // Only refused lines get a reason, so the others end in a blank, as in "exists "
                // in the expected text below.
                w += std::string(StatusWord(c.status)) + " " +
                     (c.status == LineStatus::Refused ? ReasonWord(c.reason) : "") + "\n";
            }
            return w;
        }();
        if (words !=
            "refused no-access\nexists \nrefused no-access\nrefused no-access\nnew \n"
            "exists \nrefused no-access\n") {
            std::fprintf(stderr, "%s", words.c_str());
            return 1;
        }
        // Has to follow the first check, since it makes free/new and free/new/deeper.
        const std::string differences = CompareWithRun(t, lines);
        std::fprintf(stderr, "%s", differences.c_str());
        return differences.empty() ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

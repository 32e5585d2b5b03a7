// The creation run with many folder calls in flight: what the user sees stays what one call at a
// time gives, on a local folder and on a share (a FUSE mount that answers slowly and folds case).
#include "engine/CreateFolders.h"
#include "engine/RunJournal.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/SlowShareMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

using namespace verzano;
using verzano::test::ScriptedHost;
using verzano::test::SlowShareMount;
using verzano::test::TempDir;

namespace {

// The file system a test runs on; each test below is repeated for the places named at the end.
enum class Place { LocalFolder, Share };

// A host that asks to stop the first time it is asked.
class StoppingHost : public ScriptedHost {
  public:
    // Gives the same answer however often it is called. Where the run ends depends on how much was
    // done before it first asks, so the test works from the position reached.
    bool StopRequested() override { return true; }
};

// Gives the folders as paths relative to the root, so that trees under different destinations can
// be compared.
std::set<std::string> FoldersBeneath(const std::string& root) {
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::error_code loop;
        // is_directory follows links and would throw on a loop of links, hence the overload that
        // takes an error code. The second check leaves out links that lead to a folder.
        if (entry.is_directory(loop) && !entry.is_symlink()) {
            folders.insert(entry.path().lexically_relative(root).string());
        }
    }
    return folders;
}

// Brings the journal's paths into the form FoldersBeneath gives. A set hides a folder recorded
// twice, so the tests also compare the size of run.folders.
std::set<std::string> JournalFolders(const RunRecord& run, const std::string& destination) {
    std::set<std::string> folders;
    for (const MadeFolder& made : run.folders) {
        folders.insert(std::filesystem::path(made.path).lexically_relative(destination).string());
    }
    return folders;
}

class ParallelCreation : public testing::TestWithParam<Place> {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a share
    // that did not mount.
    void SetUp() override {
        if (GetParam() == Place::Share) {
#ifdef VERZANO_SLOW_SHARE
            share_ = std::make_unique<SlowShareMount>(VERZANO_SLOW_SHARE, dir_.Path().string(), 300,
                                                      true);
            ASSERT_FALSE(share_->Path().empty()) << share_->Error();
#else
            FAIL() << "built without libfuse3: no share to run on";
#endif
        }
    }

    // A fresh destination in the place under test.
    std::string Destination(const std::string& name) const {
        const std::string path = (share_ ? share_->Path() : dir_.Path().string()) + "/" + name;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(::mkdir(path.c_str(), 0777), 0) << path;
        return path;
    }

    // The host hands the destination to the run as its chosen folder. The journals stay in the
    // local temporary folder, even when the destination lies on the share.
    CreationResult Run(const FolderList& lines, const std::string& destination, int workers,
                       ScriptedHost& host) {
        host.folders = {destination};
        return CreateFolders(lines, host, journals_, false, Separators::SlashAndBackslash,
                             {.workers = workers});
    }

    // The order of these members matters: journals_ is built from dir_, and members are destroyed
    // in reverse, so the mount goes before the folder it was set up in.
    TempDir dir_;
    std::string journals_ = dir_ / "journals";
    std::unique_ptr<SlowShareMount> share_;
};

TEST_P(ParallelCreation, FailuresComeInLineOrderAndTheTreeIsTheSameAsOneAtATime) {
    // Lines of several depths in no order of levels, with a file in the way, lines beneath it,
    // a climb out of the destination, a NUL and links, spread over more than one batch.
    std::string text;
    for (int i = 0; i < 400; ++i) {
        // Of 400 lines, the remainders 0 to 3 come up 45 times and 4 to 8 come up 44 times. 0, 3,
        // 7 and 8 fail; 5 makes three new folders beneath a shared one, and the other four make
        // one.
        switch (i % 9) {
            case 0:
                text += "plan/f/x" + std::to_string(i);
                break;
            case 3:
                text += "../up" + std::to_string(i);
                break;
            case 5:
                text += 't';
                text += std::to_string(i % 7) + "/u" + std::to_string(i) + "/v/w";
                break;
            case 7:
                // The length keeps the NUL in the name; without it the line would be an ordinary
                // one and succeed.
                text += std::string("nul\0", 4) + std::to_string(i);
                break;
            case 8:
                text += (i % 2 ? "loop/x/" : "dangling/y/") + std::to_string(i);
                break;
            default:
                text += 't';
                text += std::to_string(i % 7) + "\\u" + std::to_string(i);
                break;
        }
        text += i % 50 == 0 ? "\n\n" : "\n";
    }
    const FolderList lines(text);
    std::vector<std::string> destinations;
    std::vector<std::vector<std::tuple<int, FailureReason, int>>> failures;
    // 0: the run decides by timing its first calls.
    for (const int workers : {1, 8, 0}) {
        const std::string destination = Destination("dest" + std::to_string(workers));
        ::mkdir((destination + "/plan").c_str(), 0777);
        // A failed creat gives -1, which close refuses in turn, so the one check covers both
        // calls.
        ASSERT_TRUE(::close(::creat((destination + "/plan/f").c_str(), 0644)) == 0);
        // A loop of links and a link to nothing: their own reasons, as one at a time finds them.
        ASSERT_EQ(::symlink("loop", (destination + "/loop").c_str()), 0);
        ASSERT_EQ(::symlink("nowhere", (destination + "/dangling").c_str()), 0);
        ScriptedHost host;
        host.answers = {Answer::No};
        const CreationResult result = Run(lines, destination, workers, host);
        std::vector<std::tuple<int, FailureReason, int>> seen;
        for (const LineFailure& failure : result.failures) {
            seen.emplace_back(failure.lineNumber, failure.reason, failure.error.value());
            // Line numbers count from 1 and Line() from 0.
            EXPECT_EQ(failure.line, lines.Line(failure.lineNumber - 1));
        }
        failures.push_back(seen);
        destinations.push_back(destination);
        EXPECT_EQ(host.positions.back(), 0);
        // A single question, asked when the progress had reached the last line; afterwards it goes
        // back to 0.
        EXPECT_EQ(host.positionsAtQuestion, std::vector<int>{lines.Count()});
    }
    // One term for each failing remainder: a file in the way, a climb out, a NUL in the name, and
    // the two kinds of link.
    ASSERT_EQ(failures[0].size(), 45u + 45u + 44u + 44u);
    EXPECT_EQ(failures[0][0], std::make_tuple(1, FailureReason::FileInTheWay, ENOTDIR));
    EXPECT_EQ(failures[0][1], std::make_tuple(5, FailureReason::OutsideDestination, 0));
    EXPECT_EQ(failures[0][2], std::make_tuple(9, FailureReason::InvalidName, 0));
    EXPECT_EQ(failures[0][3], std::make_tuple(10, FailureReason::FileInTheWay, EEXIST));
    EXPECT_EQ(failures[0][7], std::make_tuple(19, FailureReason::SystemError, ELOOP));
    EXPECT_EQ(failures[1], failures[0]);
    EXPECT_EQ(failures[2], failures[0]);
    const std::set<std::string> tree = FoldersBeneath(destinations[0]);
    // plan, the seven folders t0 to t6, three for each of the 44 deep lines, and one for each of
    // the 178 plain lines.
    EXPECT_EQ(tree.size(), 1u + 7u + 44u * 3 + 178u);
    EXPECT_EQ(FoldersBeneath(destinations[1]), tree);
    EXPECT_EQ(FoldersBeneath(destinations[2]), tree);
}

TEST_P(ParallelCreation, AStoppedRunsJournalHoldsEveryFolderItMade) {
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        // 3000 folders share 40 parents, so calls in flight at the same time often need the same
        // parent.
        text += 's';
        text += std::to_string(i % 40) + "/t" + std::to_string(i) + "\n";
    }
    const std::string destination = Destination("dest");
    StoppingHost host;
    const CreationResult result = Run(FolderList(text), destination, 8, host);

    ASSERT_TRUE(result.stopped);
    // The progress went line by line up to the last line made, then back to 0.
    ASSERT_GE(host.positions.size(), 3u);
    // The last position is the reset to 0, so the one before it is the number of lines done.
    const int processed = host.positions.end()[-2];
    for (int i = 0; i <= processed; ++i) {
        EXPECT_EQ(host.positions[static_cast<std::size_t>(i)], i);
    }
    EXPECT_GT(processed, 1);  // a batch of lines at a time
    EXPECT_LT(processed, 3000);
    EXPECT_EQ(result.unprocessed, 3000 - processed);
    const std::set<std::string> made = FoldersBeneath(destination);
    // Each line done made one folder, and the first 40 also made a parent: 100 lines would give 40
    // + 100 = 140. A folder made by a call still in flight but not counted would break this.
    EXPECT_EQ(made.size(), static_cast<std::size_t>(std::min(processed, 40) + processed));
    const std::optional<RunRecord> run = ReadRun(journals_, result.journal);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->end, RunEnd::Stopped);
    // Undo can only take back what is recorded, so the journal has to match the disk exactly, also
    // for calls that were under way at the stop.
    EXPECT_EQ(JournalFolders(*run, destination), made);
    EXPECT_EQ(run->folders.size(), made.size());
    // Parents first, as undo and `create -v` expect them.
    std::set<std::string> before;
    for (const MadeFolder& folder : run->folders) {
        const std::string parent = std::filesystem::path(folder.path).parent_path().string();
        // Walks the records in order, so a parent must be the destination itself or have been seen
        // already.
        EXPECT_TRUE(parent == destination || before.contains(parent)) << folder.path;
        before.insert(folder.path);
    }
}

TEST_P(ParallelCreation, TwoSpellingsOfOneFolderMakeItOnceAndNeitherFails) {
    // Four spellings of a/b and two of a/b/c, all in flight together. The climb in "x/../a/b"
    // stays inside the destination and is resolved without making x, as the expected tree shows.
    const FolderList lines("a/b\na\\b\n./a//b/\nx/../a/b\na/b/c\na\\b\\c\n");
    const std::string destination = Destination("dest");
    ScriptedHost host;
    host.answers = {Answer::No};
    const CreationResult result = Run(lines, destination, 8, host);

    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(FoldersBeneath(destination), (std::set<std::string>{"a", "a/b", "a/b/c"}));
    const std::optional<RunRecord> run = ReadRun(journals_, result.journal);
    ASSERT_TRUE(run);
    // A worker that finds the folder already made by another must neither fail nor record it
    // again.
    EXPECT_EQ(run->folders.size(), 3u);
}

TEST_P(ParallelCreation, NamesInTwoCasesAreOneFolderWhereTheFileSystemFoldsCase) {
    std::string text;
    for (int i = 0; i < 20; ++i) {
        // Three spellings of one path of three levels, repeated so that they meet in the same
        // batch.
        text += "Proj/Doc/x\nproj/doc/X\nPROJ/DOC/x\n";
    }
    const std::string destination = Destination("dest");
    ScriptedHost host;
    host.answers = {Answer::No};
    const CreationResult result = Run(FolderList(text), destination, 8, host);

    EXPECT_TRUE(result.failures.empty());
    const std::optional<RunRecord> run = ReadRun(journals_, result.journal);
    ASSERT_TRUE(run);
    if (GetParam() == Place::Share) {
        // Counted in the share's source folder instead of through the mount. The names fold into
        // one path, so three folders are made and recorded.
        EXPECT_EQ(FoldersBeneath(share_->Source() + "/dest").size(), 3u);
        EXPECT_EQ(run->folders.size(), 3u);
    } else {
        // Where case counts, the spellings differ from the top level down and give three separate
        // paths of three folders. This expects the temporary folder to lie on a case-sensitive
        // file system.
        EXPECT_EQ(FoldersBeneath(destination).size(), 3u * 3u);
        EXPECT_EQ(run->folders.size(), 3u * 3u);
    }
}

#ifdef VERZANO_SLOW_SHARE
#define VERZANO_PLACES testing::Values(Place::LocalFolder, Place::Share)
#else
// Without the share program the share is left out of the list, so the FAIL in SetUp is not
// reached.
#define VERZANO_PLACES testing::Values(Place::LocalFolder)
#endif
INSTANTIATE_TEST_SUITE_P(Places, ParallelCreation, VERZANO_PLACES,
                         [](const testing::TestParamInfo<Place>& info) {
                             // Gives the test names a readable ending in place of an index.
                             return info.param == Place::Share ? "Share" : "LocalFolder";
                         });

}  // namespace

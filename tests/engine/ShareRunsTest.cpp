// The collection, the check and undo on a share (a FUSE mount that answers slowly and folds
// case), with many calls in flight: the same results as one call at a time.
#include "engine/CheckLines.h"
#include "engine/CollectFolderNames.h"
#include "engine/CreateFolders.h"
#include "engine/RunJournal.h"
#include "engine/UndoRun.h"
#include "tests/support/Lines.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/SlowShareMount.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#ifdef VERZANO_SLOW_SHARE

using namespace verzano;
using verzano::test::LinesOf;
using verzano::test::ScriptedHost;
using verzano::test::SlowShareMount;
using verzano::test::TempDir;

namespace {

// share_ is constructed from dir_'s path, so dir_ has to stay declared before it. Members are
// destroyed in reverse, which also ends the mount before its folder goes.
class ShareRuns : public testing::Test {
  protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a share
    // that did not come up.
    void SetUp() override { ASSERT_FALSE(share_.Path().empty()) << share_.Error(); }

    // Makes `relative` behind the share's back, on the folder it serves.
    void MakeBehind(const std::string& relative) const {
        std::filesystem::create_directories(share_.Source() + "/" + relative);
    }

    TempDir dir_;
    SlowShareMount share_{VERZANO_SLOW_SHARE, dir_.Path().string(), 200, true};
};

// Spreads the lines over five parents by i % 5 while the last part stays unique: Text(7, "u")
// gives u0/n0 to u4/n4, then u0/n5 and u1/n6. Neighbouring lines have different parents, and each
// parent comes back every fifth line, so calls in flight together can need the same one.
std::string Text(int count, const std::string& pattern) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += pattern + std::to_string(i % 5) + "/n" + std::to_string(i) + "\n";
    }
    return text;
}

TEST_F(ShareRuns, TheCollectionListsTheSameNamesInTheSameOrder) {
    // Ten m folders land in each of k0 to k5, and each m folder holds one z.
    for (int i = 0; i < 60; ++i) {
        MakeBehind("T/k" + std::to_string(i % 6) + "/m" + std::to_string(i) + "/z");
    }
    MakeBehind("T/back\\slash/inner");
    ::symlink("..", (share_.Source() + "/T/k0/up").c_str());
    ::close(::creat((share_.Source() + "/T/k1/file").c_str(), 0644));
    // Index 0 holds the run with one worker, which is the reference, and index 1 the run with
    // eight.
    std::vector<std::vector<std::string>> collected;
    std::vector<std::vector<std::string>> messages;
    for (const int workers : {1, 8}) {
        FolderList lines;
        SortedList listBox{QLocale(QLocale::English)};
        components::TSearchDir searchDir{nullptr};
        searchDir.SetWork({.workers = workers});
        ScriptedHost host;
        host.folders = {share_.Path() + "/T"};
        EXPECT_FALSE(CollectFolderNames(lines, listBox, searchDir, host));
        collected.push_back(LinesOf(lines));
        messages.push_back(host.messages);
    }
    // 127 names: 6 k folders, 60 m and 60 z folders, and a single one for all the odd entries made
    // after them.
    EXPECT_EQ(collected[0].size(), 6u + 60u * 2 + 1u);
    EXPECT_EQ(collected[1], collected[0]);
    ASSERT_EQ(messages[0].size(), 1u);
    EXPECT_EQ(messages[1], messages[0]);
}

TEST_F(ShareRuns, TheCheckPredictsTheSameAsOneLookAtATime) {
    MakeBehind("d/Exists/n1");
    MakeBehind("d/e0");
    ::close(::creat((share_.Source() + "/d/e1").c_str(), 0644));
    ::symlink("Exists", (share_.Source() + "/d/link").c_str());
    // The second part names exists/0/n0 to exists/4/n49; the third names the first twenty of these
    // again by way of the link.
    std::string text = Text(200, "e") + Text(50, "exists/") + Text(20, "link/") + "../out\n";
    const FolderList lines(text);
    std::vector<std::vector<std::tuple<int, LineStatus, FailureReason, unsigned>>> seen;
    std::vector<long long> toMake;
    for (const int workers : {1, 8}) {
        // Both passes look at the same folder, so they can agree only if the check itself makes
        // nothing there.
        const CheckResult result = CheckLines(lines, share_.Path() + "/d", ListEncoding::Utf8,
                                              Separators::SlashAndBackslash, {.workers = workers});
        seen.emplace_back();
        for (const CheckedLine& line : result.lines) {
            // The reason counts for refused lines only. The others get a default value, so
            // whatever their reason field holds cannot make the passes differ.
            seen.back().emplace_back(
                line.lineNumber, line.status,
                line.status == LineStatus::Refused ? line.reason : FailureReason{}, line.warnings);
        }
        toMake.push_back(result.totals.foldersToMake);
    }
    EXPECT_EQ(seen[1], seen[0]);
    // The total is 218. Each e folder is named by 40 lines; e1 is a plain file, so its 40 add
    // nothing and 160 remain.
    EXPECT_EQ(toMake[1], toMake[0]);
    // e2-e4 with the folders beneath e0, e2-e4; "exists" is "Exists" on this share, and "link"
    // leads there too: its lines name folders the "exists" lines make.
    EXPECT_EQ(toMake[0], 3 + 160 + 5 + 50);
}

// On a share that folds case, two spellings of a folder that is there are one folder: what the
// first spelling's line makes beneath it, the second's finds.
TEST_F(ShareRuns, TheCheckCountsAFolderReachedByTwoSpellingsOnce) {
    MakeBehind("d/Exists");
    const FolderList lines("Exists/new\nexists/new\nEXISTS/new/deeper\n");
    const CheckResult result = CheckLines(lines, share_.Path() + "/d");
    // The first line adds "new", the second nothing, the third only "deeper".
    EXPECT_EQ(result.totals.foldersToMake, 2);
    ASSERT_EQ(result.lines.size(), 3u);
    // Nothing is on the disk yet: the status already takes in what the line before would make.
    EXPECT_EQ(result.lines[1].status, LineStatus::Exists);
    ScriptedHost host;
    host.folders = {share_.Path() + "/d"};
    host.answers = {Answer::No};
    EXPECT_TRUE(CreateFolders(lines, host).failures.empty());
    EXPECT_TRUE(std::filesystem::is_directory(share_.Source() + "/d/Exists/new/deeper"));
}

TEST_F(ShareRuns, UndoTakesBackTheSameAsOneRemovalAtATime) {
    // 305 folders: u0 to u4 with 60 in each.
    const FolderList lines(Text(300, "u"));
    std::vector<std::tuple<int, int, int>> outcomes;
    for (const int workers : {1, 8}) {
        // Each pass creates and undoes in a folder of its own, d1 or d8. The journals share one
        // directory and are told apart by made.journal.
        const std::string name = "d" + std::to_string(workers);
        MakeBehind(name);
        ScriptedHost host;
        host.folders = {share_.Path() + "/" + name};
        host.answers = {Answer::No};
        const std::string journals = dir_ / "journals";
        const CreationResult made = CreateFolders(
            lines, host, journals, false, Separators::SlashAndBackslash, {.workers = workers});
        ASSERT_TRUE(made.failures.empty());
        // A file keeps its folder and the folders above it.
        ::close(::creat((share_.Source() + "/" + name + "/u3/n8/keep").c_str(), 0644));
        const std::optional<RunRecord> run = ReadRun(journals, made.journal);
        ASSERT_TRUE(run);
        const UndoResult undone = UndoRun(journals, *run, {.workers = workers});
        outcomes.emplace_back(undone.removed, undone.keptNotEmpty, undone.keptUnsure);
        EXPECT_TRUE(undone.failed.empty());
        EXPECT_EQ(std::filesystem::exists(share_.Source() + "/" + name + "/u3/n8/keep"), true);
        EXPECT_FALSE(std::filesystem::exists(share_.Source() + "/" + name + "/u4"));
    }
    // The file keeps u3/n8 and, through it, u3: two of the 305 stay as not empty and 303 go.
    EXPECT_EQ(outcomes[0], std::make_tuple(300 + 5 - 2, 2, 0));
    EXPECT_EQ(outcomes[1], outcomes[0]);
}

}  // namespace

#else
// Without the mount the suite fails visibly; with no test here, such a build would pass without
// having tried anything.
TEST(ShareRuns, NeedTheShareStandIn) {
    FAIL() << "built without libfuse3: the runs on a share cannot be tested";
}
#endif

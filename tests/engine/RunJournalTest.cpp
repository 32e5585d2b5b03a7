#include "engine/CreateFolders.h"
#include "engine/UndoRun.h"
#include "tests/support/LoopMount.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace verzano;
using verzano::test::LoopMount;
using verzano::test::ReadFile;
using verzano::test::ScriptedHost;
using verzano::test::TempDir;
namespace fs = std::filesystem;

namespace {

// A run of `list` into dir/dest with its journal in dir/runs; stops after `stopAfter` lines
// when that is above 0.
class StoppingHost : public ScriptedHost {
  public:
    int stopAfter = 0;
    bool StopRequested() override { return stopAfter > 0 && --stopAfter == 0; }
};

CreationResult RunInto(const std::string& dest, const std::string& runs, const std::string& list,
                       int stopAfter = 0) {
    StoppingHost host;
    host.folders = {dest};
    host.stopAfter = stopAfter;
    if (stopAfter == 0) {
        host.answers = {Answer::No};
    }
    return CreateFolders(FolderList(list), host, runs, false, Separators::SlashAndBackslash,
                         test::Work());
}

CreationResult RunList(const TempDir& dir, const std::string& list, int stopAfter = 0) {
    return RunInto(dir / "dest", dir / "runs", list, stopAfter);
}

std::vector<std::string> Paths(const RunRecord& run) {
    std::vector<std::string> paths;
    for (const MadeFolder& f : run.folders) {
        paths.push_back(f.path);
    }
    return paths;
}

}  // namespace

TEST(RunJournal, RecordsOnlyTheFoldersTheRunMadeInOrder) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    const CreationResult result = RunList(dir, "old/a\\b\nold\nc\nold/a\n");
    ASSERT_EQ(result.journal, 1);
    const std::optional<RunRecord> run = ReadRun(dir / "runs", 1);
    ASSERT_TRUE(run);
    const std::string d = dir / "dest";
    EXPECT_EQ(Paths(*run), (std::vector<std::string>{d + "/old/a", d + "/old/a/b", d + "/c"}));
    EXPECT_EQ(run->destination, d);
    EXPECT_EQ(run->end, RunEnd::Done);
    EXPECT_FALSE(run->undone);
    EXPECT_EQ(RunList(dir, "x\n").journal, 2);
    EXPECT_EQ(ListRuns(dir / "runs").size(), 2u);
}

TEST(UndoRun, RemovesOnlyEmptyFoldersAndCountsTheRunTakenBackOnlyWhenNothingIsLeft) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    RunList(dir, "old/kept/file\nold/gone\nnew/a\nnew/b\nplain\\deep\\er\n");
    // After the run: a folder gains a file, one is removed.
    dir.WriteFile("dest/old/kept/file/note.txt", "x");
    fs::remove(dir.Path() / "dest/old/gone");
    // A later run over what is there makes nothing: it is kept, but no plain undo offers it.
    EXPECT_EQ(RunList(dir, "old\nnew/a\n").journal, 2);
    ASSERT_TRUE(ReadRun(dir / "runs", 2));
    EXPECT_TRUE(ReadRun(dir / "runs", 2)->folders.empty());

    // Taken back after a "restart": everything comes from the journal on disk.
    const std::optional<RunRecord> run = LastRunToUndo(dir / "runs");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->number, 1);
    const UndoResult result = UndoRun(dir / "runs", *run, test::Work());
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\ndest/old/kept\ndest/old/kept/file\nruns\n");
    EXPECT_EQ(result.removed, 6);       // new/a, new/b, new, plain/deep/er, plain/deep, plain
    EXPECT_EQ(result.keptNotEmpty, 2);  // old/kept/file and old/kept above it
    EXPECT_EQ(result.gone, 1);          // old/gone
    EXPECT_FALSE(result.Complete());
    const std::string report = UndoReport(*run, result);
    EXPECT_NE(report.find("2 folders kept: not empty"), std::string::npos) << report;

    // Something is left: the next plain undo offers the run again, and once the folder is
    // emptied takes the rest and counts the run as taken back.
    ASSERT_TRUE(LastRunToUndo(dir / "runs"));
    EXPECT_EQ(LastRunToUndo(dir / "runs")->number, 1);
    fs::remove(dir.Path() / "dest/old/kept/file/note.txt");
    const UndoResult rest = UndoRun(dir / "runs", *LastRunToUndo(dir / "runs"), test::Work());
    EXPECT_EQ(rest.removed, 2);
    EXPECT_TRUE(rest.Complete());
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\nruns\n");
    EXPECT_FALSE(LastRunToUndo(dir / "runs"));
    EXPECT_TRUE(ReadRun(dir / "runs", 1)->undone);
}

TEST(RunJournal, KeepsTheDestinationAsGivenAndKnowsTheFolderItLeadsTo) {
    TempDir dir;
    dir.MakeDirs("dest");
    fs::create_directory_symlink(dir.Path() / "dest", dir.Path() / "link");
    // The run's destination for "/" is "" (its separator removed); the journal alone is looked
    // at there, so that nothing is made in the root.
    const struct {
        std::string given;
        std::string kept;
        std::string folder;
    } cases[] = {{"", "/", "/"}, {dir / "link", dir / "link", dir / "dest"}};
    for (const auto& c : cases) {
        std::error_code error;
        std::unique_ptr<RunJournal> journal = RunJournal::Start(dir / "runs", c.given, error);
        ASSERT_TRUE(journal) << error.message();
        journal->Finish(false);
        const std::optional<RunRecord> run = ReadRun(dir / "runs", journal->Number());
        ASSERT_TRUE(run);
        EXPECT_EQ(run->destination, c.kept);
        ASSERT_TRUE(run->destinationId) << c.kept;
        EXPECT_EQ(os::Compare(*run->destinationId, *os::FolderIdOf(c.folder)), os::Sameness::Same);
    }
    // A run through the link is taken back through it.
    const CreationResult result = RunInto(dir / "link", dir / "runs", "a/b\n");
    const UndoResult undo =
        UndoRun(dir / "runs", *ReadRun(dir / "runs", result.journal), test::Work());
    EXPECT_EQ(undo.removed, 2);
    EXPECT_TRUE(undo.Complete());
}

TEST(RunJournal, KeepsTheLastFiftyRunsAndWhatIsNewerThanNinetyDays) {
    TempDir dir;
    dir.MakeDirs("dest");
    dir.MakeDirs("runs");
    const auto old = fs::file_time_type::clock::now() - std::chrono::days(91);
    for (int number = 1; number <= 60; ++number) {
        const std::string journal =
            dir.WriteFile("runs/" + std::to_string(number) + ".journal", "verzano-journal 2\n");
        // Runs 1 to 3 are recent, whatever their numbers say.
        if (number > 3) {
            fs::last_write_time(journal, old);
        }
    }
    dir.WriteFile("runs/5.undone", "");
    dir.WriteFile("runs/20.undone", "");
    EXPECT_EQ(RunList(dir, "a\n").journal, 61);
    std::vector<int> kept{1, 2, 3};
    for (int number = 12; number <= 61; ++number) {
        kept.push_back(number);
    }
    EXPECT_EQ(JournalNumbers(dir / "runs"), kept);
    EXPECT_FALSE(fs::exists(dir.Path() / "runs/5.undone"));
    EXPECT_TRUE(fs::exists(dir.Path() / "runs/20.undone"));
}

TEST(UndoRun, AFolderMadeAgainInTheInodeOfTheRunsOwnIsKept) {
    // ext2 with small inodes keeps no birth times, and gives a freed inode to the next folder of
    // its block group (with 4 KiB blocks the image is one group). Now and then (about one time in
    // 150 here) the removed folder's inode stays taken for seconds, though this process holds
    // nothing on the file system: the case is then made again on a new image.
    for (int image = 0; image < 5; ++image) {
        TempDir dir;
        const LoopMount ext2(dir / "fs", {"/sbin/mkfs.ext2", "-I", "128", "-b", "4096"});
        ASSERT_FALSE(ext2.Path().empty()) << ext2.Error();
        const std::string dest = ext2.Path() + "/dest";
        fs::create_directory(dest);
        const CreationResult first = RunInto(dest, dir / "runs", "x\n");
        const RunRecord run1 = *ReadRun(dir / "runs", first.journal);
        const os::FolderId made1 = *os::FolderIdOf(dest + "/x");
        EXPECT_EQ(UndoRun(dir / "runs", run1, test::Work()).removed, 1);
        const CreationResult second = RunInto(dest, dir / "runs", "x\n");
        const RunRecord run2 = *ReadRun(dir / "runs", second.journal);
        ASSERT_EQ(run2.folders.size(), 1u);
        // What the case needs: the same device and inode, and no birth time to tell them apart.
        const os::FolderId made2 = *os::FolderIdOf(dest + "/x");
        ASSERT_EQ(made2.device, made1.device);
        ASSERT_EQ(made2.bornSeconds, 0);
        if (made2.inode != made1.inode) {
            continue;
        }

        const UndoResult again = UndoRun(dir / "runs", run1, test::Work());
        EXPECT_EQ(again.removed, 0);
        EXPECT_EQ(again.keptReplaced, 1);
        EXPECT_TRUE(fs::is_directory(dest + "/x"));
        EXPECT_EQ(UndoRun(dir / "runs", run2, test::Work()).removed, 1);
        EXPECT_FALSE(fs::exists(dest + "/x"));
        return;
    }
    FAIL() << "ext2 never gave the removed folder's inode to the next one";
}

TEST(FolderIdentity, TellsAFolderMadeAgainWithinOneTickOfTheClockFromTheOneBefore) {
    // ext4 keeps birth times, from a clock that moves in steps of milliseconds.
    TempDir dir;
    const LoopMount ext4(dir / "fs", {"/sbin/mkfs.ext4", "-I", "256"});
    ASSERT_FALSE(ext4.Path().empty()) << ext4.Error();
    const std::string x = ext4.Path() + "/x";
    // Removed and made again at once until the new folder has the old one's inode and birth
    // time: a few tries at most.
    std::optional<os::FolderId> then;
    std::optional<os::FolderId> now;
    bool collided = false;
    for (int attempt = 0; attempt < 1000 && !collided; ++attempt) {
        fs::remove(x);
        fs::create_directory(x);
        then = os::FolderIdOf(x);
        fs::remove(x);
        fs::create_directory(x);
        now = os::FolderIdOf(x);
        collided = then && now && then->bornSeconds != 0 && then->inode == now->inode &&
                   then->bornSeconds == now->bornSeconds &&
                   then->bornNanoseconds == now->bornNanoseconds;
    }
    ASSERT_TRUE(collided);
    EXPECT_EQ(os::Compare(*then, *now), os::Sameness::Other);
    EXPECT_EQ(os::RemoveFolderIfSame(x, *then), os::RemoveOutcome::Replaced);
    EXPECT_TRUE(fs::is_directory(x));
    EXPECT_EQ(os::Compare(*now, *os::FolderIdOf(x)), os::Sameness::Same);
    EXPECT_EQ(os::RemoveFolderIfSame(x, *now), os::RemoveOutcome::Removed);
}

TEST(UndoRun, AFolderWithoutAHandleIsKeptAndSaysWhy) {
    // A journal of the first form has no handles: its folders cannot be told from new ones.
    TempDir dir;
    dir.MakeDirs("dest/a");
    const os::FolderId id = *os::FolderIdOf(dir / "dest/a");
    dir.WriteFile("runs/1.journal", "verzano-journal 1\ndestination\t" + (dir / "dest") +
                                        "\nstarted\tthen\nmade\t" + std::to_string(id.device) +
                                        "\t" + std::to_string(id.inode) + "\t0\t0\t" +
                                        (dir / "dest/a") + "\nend\tdone\n");
    const RunRecord run = *LastRunToUndo(dir / "runs");
    const UndoResult result = UndoRun(dir / "runs", run, test::Work());
    EXPECT_EQ(result.keptUnsure, 1);
    EXPECT_FALSE(result.Complete());
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/a"));
    EXPECT_NE(UndoReport(run, result)
                  .find("1 folders kept: the file system cannot tell them from folders made since"),
              std::string::npos);
}

TEST(UndoRun, AJournalCutOffMidLineKeepsItsWholeLines) {
    TempDir dir;
    dir.MakeDirs("dest");
    RunList(dir, "a\nb\nc\n");
    // What a crash while writing the last folder's line leaves: no end, half a line.
    const std::string journal = dir / "runs/1.journal";
    std::string text = ReadFile(journal);
    text.erase(text.find("\nend\t") + 1);
    text.erase(text.size() - 6);
    std::ofstream(journal, std::ios::binary | std::ios::trunc) << text;

    const RunRecord run = *ReadRun(dir / "runs", 1);
    EXPECT_EQ(run.end, RunEnd::Cut);
    ASSERT_EQ(run.folders.size(), 2u);
    const UndoResult result = UndoRun(dir / "runs", run, test::Work());
    EXPECT_EQ(result.removed, 2);
    EXPECT_EQ(dir.Tree(), "dest\ndest/c\nruns\n");
}

TEST(CreateFolders, AStoppedRunLeavesTheRestAndItsJournalUndoesWhatRan) {
    TempDir dir;
    dir.MakeDirs("dest");
    std::string list;
    for (int i = 0; i < 20000; ++i) {
        list += 'd';
        list += std::to_string(i / 100) + "/" + std::to_string(i) + (i % 7 ? "\n" : "\n\n");
    }
    const CreationResult result = RunList(dir, list, 1000);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.unprocessed, 19000);
    const RunRecord run = *ReadRun(dir / "runs", result.journal);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(run.folders.size(), 1010u);  // 1000 lines and their 10 parents
    EXPECT_TRUE(fs::exists(dir.Path() / "dest/d9/999"));
    EXPECT_FALSE(fs::exists(dir.Path() / "dest/d10"));
    EXPECT_EQ(UndoRun(dir / "runs", run, test::Work()).removed, 1010);
    EXPECT_EQ(dir.Tree(), "dest\nruns\n");
}

TEST(CreateFolders, AJournalThatCannotBeWrittenIsToldAndTheRunGoesOn) {
    TempDir dir;
    dir.MakeDirs("dest");
    dir.WriteFile("runs", "a file where the journals' folder should be");
    ScriptedHost host;
    host.folders = {dir / "dest"};
    host.answers = {Answer::No};
    const CreationResult result = CreateFolders(FolderList("a\n"), host, dir / "runs", false,
                                                Separators::SlashAndBackslash, test::Work());
    EXPECT_EQ(result.journal, 0);
    EXPECT_TRUE(result.journalError);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("journal"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/a"));
}

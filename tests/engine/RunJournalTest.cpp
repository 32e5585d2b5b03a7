#include "CreateFolders.h"
#include "ScriptedHost.h"
#include "TempDir.h"
#include "UndoRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace verzano;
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

CreationResult RunList(const TempDir& dir, const std::string& list, int stopAfter = 0) {
    StoppingHost host;
    host.folders = {dir / "dest"};
    host.stopAfter = stopAfter;
    if (stopAfter == 0) {
        host.answers = {Answer::No};
    }
    return CreateFolders(FolderList(list), host, dir / "runs");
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

TEST(UndoRun, RemovesOnlyEmptyFoldersOfTheRunThatAreStillTheSame) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    RunList(dir, "old/kept/file\nold/gone\nnew/a\nnew/b\nremade\nplain\\deep\\er\n");
    // After the run: a folder gains a file, one is removed and made again, one is removed.
    dir.WriteFile("dest/old/kept/file/note.txt", "x");
    fs::remove(dir.Path() / "dest/remade");
    fs::create_directory(dir.Path() / "dest/remade");
    fs::remove(dir.Path() / "dest/old/gone");

    // Taken back after a "restart": everything comes from the journal on disk.
    const std::optional<RunRecord> run = LastRunToUndo(dir / "runs");
    ASSERT_TRUE(run);
    const UndoResult result = UndoRun(dir / "runs", *run);
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\ndest/old/kept\ndest/old/kept/file\ndest/remade\nruns\n");
    EXPECT_EQ(result.removed, 6);       // new/a, new/b, new, plain/deep/er, plain/deep, plain
    EXPECT_EQ(result.keptNotEmpty, 2);  // old/kept/file and old/kept above it
    EXPECT_EQ(result.keptReplaced, 1);  // remade
    EXPECT_EQ(result.gone, 1);          // old/gone
    EXPECT_TRUE(result.failed.empty());
    const std::string report = UndoReport(*run, result);
    EXPECT_NE(report.find("2 folders kept: not empty"), std::string::npos) << report;

    // Marked as taken back; naming it again removes nothing and says so.
    EXPECT_FALSE(LastRunToUndo(dir / "runs"));
    const UndoResult again = UndoRun(dir / "runs", *ReadRun(dir / "runs", run->number));
    EXPECT_EQ(again.removed, 0);
    EXPECT_NE(UndoReport(*run, again).find("Nothing was removed."), std::string::npos);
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
    const UndoResult result = UndoRun(dir / "runs", run);
    EXPECT_EQ(result.removed, 2);
    EXPECT_EQ(dir.Tree(), "dest\ndest/c\nruns\n");
}

TEST(CreateFolders, AStoppedRunLeavesTheRestAndItsJournalUndoesWhatRan) {
    TempDir dir;
    dir.MakeDirs("dest");
    std::string list;
    for (int i = 0; i < 20000; ++i) {
        list += "d" + std::to_string(i / 100) + "/" + std::to_string(i) + (i % 7 ? "\n" : "\n\n");
    }
    const CreationResult result = RunList(dir, list, 1000);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.unprocessed, 19000);
    const RunRecord run = *ReadRun(dir / "runs", result.journal);
    EXPECT_EQ(run.end, RunEnd::Stopped);
    EXPECT_EQ(run.folders.size(), 1010u);  // 1000 lines and their 10 parents
    EXPECT_TRUE(fs::exists(dir.Path() / "dest/d9/999"));
    EXPECT_FALSE(fs::exists(dir.Path() / "dest/d10"));
    EXPECT_EQ(UndoRun(dir / "runs", run).removed, 1010);
    EXPECT_EQ(dir.Tree(), "dest\nruns\n");
}

TEST(CreateFolders, AJournalThatCannotBeWrittenIsToldAndTheRunGoesOn) {
    TempDir dir;
    dir.MakeDirs("dest");
    dir.WriteFile("runs", "a file where the journals' folder should be");
    ScriptedHost host;
    host.folders = {dir / "dest"};
    host.answers = {Answer::No};
    const CreationResult result = CreateFolders(FolderList("a\n"), host, dir / "runs");
    EXPECT_EQ(result.journal, 0);
    EXPECT_TRUE(result.journalError);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("journal"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/a"));
}

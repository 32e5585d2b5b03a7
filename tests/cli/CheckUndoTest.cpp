// verzano-cli check, the journal of create, undo, and a create stopped by a signal: the real
// program on real folders, with its state and data folders in a temporary XDG_STATE_HOME and
// XDG_DATA_HOME.
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;
namespace fs = std::filesystem;

namespace {

ProcessResult RunCli(std::vector<std::string> args) {
    args.insert(args.begin(), VERZANO_CLI);
    return RunProcess(args);
}

// CliRuns pairs these names with saved_ by index, so both of its loops must go through them in the
// same order.
constexpr const char* kFolders[] = {"XDG_STATE_HOME", "XDG_DATA_HOME"};

// Each test has state and data folders of its own, so the user's own journals are never touched.
class CliRuns : public ::testing::Test {
  protected:
    // The old values are copied into strings because a later setenv may invalidate getenv's
    // pointer. A variable that was not set is kept as nullopt, so that TearDown unsets it instead
    // of leaving it empty.
    void SetUp() override {
        for (const char* name : kFolders) {
            const char* old = std::getenv(name);
            saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
        }
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        ::setenv("LC_ALL", "C", 1);  // messages in English
    }
    void TearDown() override {
        for (std::size_t k = 0; k < std::size(kFolders); ++k) {
            if (saved_[k]) {
                ::setenv(kFolders[k], saved_[k]->c_str(), 1);
            } else {
                ::unsetenv(kFolders[k]);
            }
        }
        ::unsetenv("LC_ALL");
    }
    // Where the program keeps its journals under the state folder set above: 1.journal for run 1,
    // with 1.undone beside it when that run was taken back.
    std::string Runs() const { return dir / "state/verzano"; }

    // GoogleTest builds a new fixture for each test, so every test has its own folder and its runs
    // are numbered from 1 again.
    TempDir dir;

  private:
    std::vector<std::optional<std::string>> saved_;
};

// The whole program's runs keep their journals in a temporary state folder that a process
// without root's privilege may write too.
class StateFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        fs::permissions(dir_->Path(), fs::perms::all);
        for (const char* name : kFolders) {
            ::setenv(name, dir_->Path().c_str(), 1);
        }
    }
    void TearDown() override { dir_.reset(); }

  private:
    std::unique_ptr<TempDir> dir_;
};

::testing::Environment* const kStateFolder = ::testing::AddGlobalTestEnvironment(new StateFolder);

}  // namespace

// The dry run of create must give the same lines and exit code as check, and neither may change
// the destination.
TEST_F(CliRuns, CheckPrintsOneStableLinePerLineAndIsCreateDryRun) {
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list = dir.WriteFile(
        "list.txt", "old\nnew\\one\n\nnew//one\n../up\nblocker\nOld/x\ntab\there\nCON\n");
    const ProcessResult r = RunCli({"check", list, dir / "dest"});
    // Refused lines make the exit code 1; further down, a list without any gives 0 and a missing
    // destination gives 2.
    EXPECT_EQ(r.exitCode, 1);
    // The columns are the line's number, its verdict, the reason for a refusal, the warning and
    // the text as listed. The number in duplicate:2 and case:1 is that of the earlier line
    // concerned: new//one names the same folder as new\one, and Old differs from old only in case.
    EXPECT_EQ(r.out,
              "1\texists\t-\t-\told\n"
              "2\tnew\t-\t-\tnew\\one\n"
              "4\texists\t-\tduplicate:2\tnew//one\n"
              "5\trefused\toutside\t-\t../up\n"
              "6\trefused\tfile-in-the-way\t-\tblocker\n"
              "7\tnew\t-\tcase:1\tOld/x\n"
              "8\tnew\t-\twindows-name\ttab\there\n"
              "9\tnew\t-\twindows-name\tCON\n");
    EXPECT_NE(r.err.find("line 5: '../up': it points outside the destination folder"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("4 new, 2 existing, 2 refused, 4 with warnings; the run would make 6 "
                         "folders"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\n");

    const ProcessResult dry = RunCli({"create", "--dry-run", list, dir / "dest"});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(dry.out, r.out);
    // A dry run keeps no journal, so the state folder is not even made.
    EXPECT_FALSE(fs::exists(Runs()));

    const std::string clean = dir.WriteFile("clean.txt", "old\na/b\n");
    EXPECT_EQ(RunCli({"check", clean, dir / "dest"}).exitCode, 0);
    EXPECT_EQ(RunCli({"check", clean, dir / "nowhere"}).exitCode, 2);
    // An empty DEST is no folder, for the check as for the run: a usage error for both.
    for (const char* command : {"check", "create"}) {
        const ProcessResult empty = RunCli({command, clean, ""});
        EXPECT_EQ(empty.exitCode, 2) << command;
        EXPECT_NE(empty.err.find("verzano-cli: empty DEST\n"), std::string::npos) << empty.err;
        EXPECT_EQ(empty.out, "") << command;
    }
}

// The same name is judged differently by the file it came from: 1～3 has no warning when read from
// Shift-JIS but gets fullwidth-tilde when read from UTF-8.
TEST_F(CliRuns, CheckWarnsOfLookAlikesByTheListsEncoding) {
    dir.MakeDirs("dest");
    // "1～3" and "ソ\表" from a Shift-JIS file hold nothing it cannot; the same names and a
    // wave dash typed on Linux, in UTF-8, hold two tildes that look alike.
    const std::string sjis = dir.WriteFile("sjis.txt",
                                           "1\x81\x60"
                                           "3\r\n\x83\x5C\\\x95\x5C\r\n");
    // The second byte of ソ (83 5C) and of 表 (95 5C) has the value of a backslash, so separators
    // can be told only after decoding; just the 5C between the two characters is one.
    const ProcessResult fromWindows = RunCli({"check", sjis, dir / "dest"});
    EXPECT_EQ(fromWindows.out, "1\tnew\t-\t-\t1～3\n2\tnew\t-\t-\tソ\\表\n");
    const std::string utf8 = dir.WriteFile("utf8.txt", "1～3\n1〜3\n2026\u00A5\n");
    const ProcessResult typed = RunCli({"check", utf8, dir / "dest"});
    EXPECT_EQ(typed.exitCode, 0);
    EXPECT_EQ(typed.out,
              "1\tnew\t-\tfullwidth-tilde\t1～3\n"
              "2\tnew\t-\twave-dash\t1〜3\n"
              "3\tnew\t-\tyen-sign\t2026\u00A5\n");
    EXPECT_NE(typed.err.find("line 3: '2026\u00A5': holds the yen sign"), std::string::npos)
        << typed.err;
    EXPECT_EQ(RunCli({"create", "--dry-run", utf8, dir / "dest"}).out, typed.out);
}

// The run makes four folders: old/a, b, b/c and keep. The folder old was there before it and must
// survive each undo.
TEST_F(CliRuns, UndoTakesTheLastRunBackAcrossProcesses) {
    dir.MakeDirs("dest/old");
    const std::string list = dir.WriteFile("list.txt", "old/a\nb/c\nkeep\n");
    ASSERT_EQ(RunCli({"create", list, dir / "dest"}).exitCode, 0);
    dir.WriteFile("dest/keep/note.txt", "x");

    const ProcessResult listed = RunCli({"undo", "--list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find("1\t"), std::string::npos);
    // The fields are the run's number, its start time, the count of folders made, its state and
    // its destination. The start time differs from run to run, so only the parts around it are
    // compared.
    EXPECT_NE(listed.out.find("\t4\tdone\t" + (dir / "dest") + "\n"), std::string::npos)
        << listed.out;

    // Without a number, undo takes the latest run not yet taken back. The note makes dest/keep
    // non-empty, so 3 of the 4 folders go.
    const ProcessResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.exitCode, 1);  // one folder kept
    EXPECT_NE(undo.out.find("3 folders removed"), std::string::npos) << undo.out;
    EXPECT_NE(undo.out.find("1 folders kept: not empty"), std::string::npos) << undo.out;
    EXPECT_EQ(dir.Tree(), "dest\ndest/keep\ndest/old\nstate\nstate/verzano\n");

    // Not taken back while something of it is left: the next undo offers it again.
    EXPECT_EQ(RunCli({"undo", "--list"}).out.find("undone"), std::string::npos);
    fs::remove(dir.Path() / "dest/keep/note.txt");
    const ProcessResult rest = RunCli({"undo"});
    EXPECT_EQ(rest.exitCode, 0) << rest.out;
    EXPECT_NE(rest.out.find("1 folders removed"), std::string::npos) << rest.out;

    const ProcessResult none = RunCli({"undo"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no run to take back"), std::string::npos) << none.err;
    // Naming a run already taken back is accepted but finds nothing to remove, while 7, which is
    // no run's number, gives exit code 2.
    const ProcessResult again = RunCli({"undo", "1"});
    EXPECT_NE(again.out.find("Nothing was removed."), std::string::npos) << again.out;
    EXPECT_EQ(RunCli({"undo", "7"}).exitCode, 2);
    EXPECT_NE(RunCli({"undo", "--list"}).out.find("done,undone"), std::string::npos);
}

TEST_F(CliRuns, TheParentsThatCreateMakesForItsDestinationAreTakenBackWithIt) {
    dir.MakeDirs("have");
    const std::string list = dir.WriteFile("list.txt", "a\n");
    // With -p the run makes the missing new and new/dest itself; together with a, these are the 3
    // folders that undo removes. The folder have stood there before and stays.
    ASSERT_EQ(RunCli({"create", "-p", list, dir / "have/new/dest"}).exitCode, 0);
    const ProcessResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out;
    EXPECT_NE(undo.out.find("3 folders removed"), std::string::npos) << undo.out;
    EXPECT_EQ(dir.Tree(), "have\nstate\nstate/verzano\n");
}

TEST_F(CliRuns, UndoOfARunWhoseDestinationIsGoneOrMovedSaysSoAndRemovesNothing) {
    const std::string list = dir.WriteFile("list.txt", "a/b\n");
    // Moved away; moved away with a new folder made in its place.
    for (const bool remade : {false, true}) {
        SCOPED_TRACE(remade ? "remade" : "moved");
        fs::remove_all(dir.Path() / "moved");
        dir.MakeDirs("dest");
        ASSERT_EQ(RunCli({"create", list, dir / "dest"}).exitCode, 0);
        fs::rename(dir.Path() / "dest", dir.Path() / "moved");
        if (remade) {
            dir.MakeDirs("dest");
        }
        // At this point dest is missing in the first pass and a different, empty folder in the
        // second. In both, the run's folders live on under moved and must be left alone.
        const ProcessResult undo = RunCli({"undo"});
        EXPECT_EQ(undo.exitCode, 1);
        EXPECT_NE(undo.out.find("The destination is gone or was moved: nothing was removed."),
                  std::string::npos)
            << undo.out;
        EXPECT_TRUE(fs::is_directory(dir.Path() / "moved/a/b"));
        // Put back, it is taken back as usual: the run was never counted as taken back.
        fs::remove_all(dir.Path() / "dest");
        // This is the folder the run worked in, under its old name again, so undo recognises it
        // and removes a/b and a.
        fs::rename(dir.Path() / "moved", dir.Path() / "dest");
        EXPECT_EQ(RunCli({"undo"}).exitCode, 0);
        EXPECT_FALSE(fs::exists(dir.Path() / "dest/a"));
        fs::remove_all(dir.Path() / "dest");
    }
}

TEST_F(CliRuns, JournalsOfTheDataFolderMoveToTheStateFolder) {
    dir.MakeDirs("dest/a");
    const std::string old = dir / "data/Verzano/runs";
    // An earlier version's journals: identities without a handle.
    dir.WriteFile("data/Verzano/runs/1.journal",
                  "verzano-journal 1\ndestination\t" + (dir / "dest") +
                      "\nstarted\tthen\nmade\t1\t2\t0\t0\t" + (dir / "dest/x") + "\nend\tdone\n");
    // The file is empty: its presence alone marks run 1 as taken back, which the list shows as
    // done,undone.
    dir.WriteFile("data/Verzano/runs/1.undone", "");
    struct stat a {};
    ASSERT_EQ(::stat((dir / "dest/a").c_str(), &a), 0);
    // The journal holds the device as one number, the major part in the upper 32 bits and the
    // minor in the lower: 8:1 becomes 8 * 4294967296 + 1 = 34359738369.
    const std::string device =
        std::to_string((std::uint64_t{major(a.st_dev)} << 32) | minor(a.st_dev));
    // Device and inode are those of the real dest/a, so that undo keeps the folder for want of a
    // handle and not because the numbers differ.
    dir.WriteFile("data/Verzano/runs/2.journal",
                  "verzano-journal 1\ndestination\t" + (dir / "dest") + "\nstarted\tlater\nmade\t" +
                      device + "\t" + std::to_string(a.st_ino) + "\t0\t0\t" + (dir / "dest/a") +
                      "\nend\tdone\n");

    // Listing the runs is enough to move the journals, as no other command has run before it.
    const ProcessResult listed = RunCli({"undo", "--list"});
    EXPECT_EQ(listed.out, "1\tthen\t1\tdone,undone\t" + (dir / "dest") + "\n2\tlater\t1\tdone\t" +
                              (dir / "dest") + "\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "data/Verzano"));
    EXPECT_TRUE(fs::exists(Runs() + "/1.undone"));
    EXPECT_TRUE(fs::exists(Runs() + "/2.journal"));
    // Their folders have no identity that survives a folder made again in the same place.
    const ProcessResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_NE(undo.out.find("1 folders kept: the file system cannot tell them from folders made "
                            "since"),
              std::string::npos)
        << undo.out;
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/a"));
}

// The run is given the relative name dest but its journal must hold the full path, or an undo
// started from / would look in the wrong place.
TEST_F(CliRuns, ARunIntoARelativeDestinationIsTakenBackFromAnotherFolder) {
    dir.MakeDirs("work/dest");
    dir.WriteFile("work/list.txt", "a/b\n");
    const std::string work = dir / "work";
    ASSERT_EQ(RunProcess({"/bin/sh", "-c",
                          "cd '" + work + "' && exec '" VERZANO_CLI "' create list.txt dest"})
                  .exitCode,
              0);
    EXPECT_NE(RunCli({"undo", "--list"}).out.find("\tdone\t" + work + "/dest\n"),
              std::string::npos);
    const ProcessResult undo = RunProcess({"/bin/sh", "-c", "cd / && exec '" VERZANO_CLI "' undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out;
    EXPECT_NE(undo.out.find("2 folders removed"), std::string::npos) << undo.out;
    EXPECT_FALSE(fs::exists(work + "/dest/a"));
}

TEST_F(CliRuns, TheListOfRunsKeepsADestinationWithALineBreakOnItsLine) {
    dir.MakeDirs("d%e\ns\rt");
    const std::string list = dir.WriteFile("list.txt", "a\n");
    ASSERT_EQ(RunCli({"create", list, dir / "d%e\ns\rt"}).exitCode, 0);
    const std::string listed = RunCli({"undo", "--list"}).out;
    // In the list %, LF and CR become %25, %0A and %0D. Escaping the % too keeps a name that
    // really contains "%0A" apart from one with a line break.
    EXPECT_TRUE(listed.ends_with("\t1\tdone\t" + (dir / "d%25e%0As%0Dt") + "\n")) << listed;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1) << listed;
    EXPECT_EQ(RunCli({"undo"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(dir / "d%e\ns\rt/a"));
}

namespace {

// A create of `lines` lines running in the background, its standard error kept in a file.
class BackgroundCreate {
  public:
    // `prefix` runs before the program in the same shell (which then becomes the program).
    BackgroundCreate(const TempDir& dir, const std::string& runs, int lines = 100000,
                     const std::string& prefix = "")
        : errFile_(dir / "err.txt") {
        // Each line adds one folder below level, so a full run makes lines + 1 folders.
        std::string text;
        for (int i = 0; i < lines; ++i) {
            text += "level/" + std::to_string(i) + "\n";
        }
        const std::string list = dir.WriteFile("list.txt", text);
        // With exec the program takes over the shell's process, so pid_ is the program's own: Send
        // reaches it and Wait gets its status.
        const std::string command = prefix + " exec '" VERZANO_CLI "' create '" + list + "' '" +
                                    (dir / "dest") + "' 2> '" + errFile_ + "'";
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        // posix_spawn returns the error instead of setting errno. The pid is unspecified after a
        // failure, so it is put back to -1, which Started reports.
        if (::posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            pid_ = -1;
            return;
        }
        // The journal is opened once the run has its destination, after the signals are caught.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(runs + "/1.journal") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Lets the run get some lines done, so that a signal sent next falls in the middle of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ~BackgroundCreate() {
        // A failed ASSERT leaves the test early. Killing and reaping the program here stops its
        // writing before the fixture's folder is removed. After Wait the pid may belong to another
        // process, so it is not signalled again.
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    bool Started() const { return pid_ > 0; }
    void Send(int signal) const { ::kill(pid_, signal); }
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return status;
    }
    std::string Err() const { return ReadFile(errFile_); }

  private:
    std::string errFile_;
    pid_t pid_ = -1;
    bool waited_ = false;
};

// With an error_code, a folder that is missing gives an end iterator and so a count of 0, which
// the test of the killed run needs when undo has removed level itself.
int FoldersIn(const fs::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        count += entry.is_directory() ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST_F(CliRuns, InterruptTerminateAndHangUpStopCreateAfterALineWithItsJournalClosed) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signal));
        dir.MakeDirs("dest");
        BackgroundCreate create(dir, Runs());
        ASSERT_TRUE(create.Started());
        create.Send(signal);
        const int status = create.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
        // The program must catch the signal and exit by itself, with 130 for SIGINT, 143 for
        // SIGTERM and 129 for SIGHUP.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);

        const std::string err = create.Err();
        const auto at = err.find("Stopped: ");
        ASSERT_NE(at, std::string::npos) << err;
        // "Stopped: " is 9 characters long, so the number starts at at + 9.
        const int unprocessed = std::stoi(err.substr(at + 9));
        EXPECT_GT(unprocessed, 0);
        EXPECT_LT(unprocessed, 100000);
        // Every line before the stop was made, none after it, and the journal holds them all.
        const int made = FoldersIn(dir.Path() / "dest/level");
        // With 98800 lines unprocessed, 1200 folders stand and the last is level/1199; undo then
        // removes 1201, counting level.
        EXPECT_EQ(made, 100000 - unprocessed);
        EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/level" / std::to_string(made - 1)));
        const std::string journal = ReadFile(Runs() + "/1.journal");
        EXPECT_TRUE(journal.ends_with("end\tstopped\n"));
        const ProcessResult undo = RunCli({"undo"});
        EXPECT_EQ(undo.exitCode, 0) << undo.out;
        EXPECT_NE(undo.out.find(std::to_string(made + 1) + " folders removed"), std::string::npos)
            << undo.out;
        EXPECT_EQ(dir.Tree(), "dest\nstate\nstate/verzano\n");
        // The next signal needs a fresh start: BackgroundCreate waits for 1.journal, and one left
        // over from this pass would end that wait at once.
        fs::remove_all(dir.Path() / "dest");
        fs::remove_all(Runs());
    }
}

TEST_F(CliRuns, ASignalIgnoredAtTheStartStaysIgnored) {
    dir.MakeDirs("dest");
    // An empty trap sets the signals to ignored, and exec hands that setting on, so the program
    // starts with both ignored.
    BackgroundCreate create(dir, Runs(), 10000, "trap '' TERM HUP;");
    ASSERT_TRUE(create.Started());
    // An end line in the journal would mean that the signals came too late to show anything.
    ASSERT_EQ(ReadFile(Runs() + "/1.journal").find("\nend\t"), std::string::npos)
        << "the run ended before the signals";
    create.Send(SIGTERM);
    create.Send(SIGHUP);
    const int status = create.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << create.Err();
    EXPECT_EQ(FoldersIn(dir.Path() / "dest/level"), 10000);
}

TEST_F(CliRuns, AKilledCreateLeavesAtMostTheFolderItWasMakingOutOfItsJournal) {
    dir.MakeDirs("dest");
    BackgroundCreate create(dir, Runs());
    ASSERT_TRUE(create.Started());
    const auto recordedNow = [&] {
        const std::string journal = ReadFile(Runs() + "/1.journal");
        int count = 0;
        for (std::size_t at = 0; (at = journal.find("\nmade\t", at)) != std::string::npos; ++at) {
            ++count;
        }
        return count;
    };
    // Killed in the middle of the run, once it is well under way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (recordedNow() < 100 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // SIGKILL cannot be caught, so the run gets no chance to write its end line. Wait comes before
    // the counting, so that nothing is added between the two counts.
    create.Send(SIGKILL);
    create.Wait();
    const int recorded = recordedNow();
    const int made = 1 + FoldersIn(dir.Path() / "dest/level");  // "level" and the lines' folders
    ASSERT_GE(recorded, 100);
    ASSERT_LT(made, 100001) << "the run ended before it was killed";
    // A folder is recorded after it is made, so the journal may lack the last one: with 500 made,
    // 499 or 500 are recorded.
    EXPECT_GE(recorded, made - 1);
    EXPECT_LE(recorded, made);
    // What the killed run left behind its last line does not hide its lines from undo.
    const ProcessResult undo = RunCli({"undo"});
    // A folder missing from the journal is unknown to undo and may stay, and level with it. If all
    // were recorded, level is gone too and the count is 0.
    EXPECT_LE(FoldersIn(dir.Path() / "dest/level"), 1) << undo.out << undo.err;
}

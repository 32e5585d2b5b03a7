// verzano-cli check, the journal of create, undo, and a create stopped by Ctrl+C: the real program
// on real folders, with its state folder in a temporary XDG_DATA_HOME.
#include "Process.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;
namespace fs = std::filesystem;

namespace {

ProcessResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), VERZANO_CLI);
    return RunProcess(args);
}

// Each test has a state folder of its own, so the user's own journals are never touched.
class CliRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        saved_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (dir / "state").c_str(), 1);
        ::setenv("LC_ALL", "C", 1);  // messages in English
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        ::unsetenv("LC_ALL");
    }
    std::string Runs() const { return dir / "state/Verzano/runs"; }

    TempDir dir;

  private:
    std::optional<std::string> saved_;
};

// The whole program's runs keep their journals in a temporary state folder that a process
// without root's privilege may write too.
class StateFolder : public ::testing::Environment {
  public:
    void SetUp() override {
        dir_ = std::make_unique<TempDir>();
        fs::permissions(dir_->Path(), fs::perms::all);
        ::setenv("XDG_DATA_HOME", dir_->Path().c_str(), 1);
    }
    void TearDown() override { dir_.reset(); }

  private:
    std::unique_ptr<TempDir> dir_;
};

::testing::Environment* const kStateFolder = ::testing::AddGlobalTestEnvironment(new StateFolder);

}  // namespace

TEST_F(CliRuns, CheckPrintsOneStableLinePerLineAndIsCreateDryRun) {
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list = dir.WriteFile(
        "list.txt", "old\nnew\\one\n\nnew//one\n../up\nblocker\nOld/x\ntab\there\nCON\n");
    const ProcessResult r = Cli({"check", list, dir / "dest"});
    EXPECT_EQ(r.exitCode, 1);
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

    const ProcessResult dry = Cli({"create", "--dry-run", list, dir / "dest"});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(dry.out, r.out);
    EXPECT_FALSE(fs::exists(Runs()));

    const std::string clean = dir.WriteFile("clean.txt", "old\na/b\n");
    EXPECT_EQ(Cli({"check", clean, dir / "dest"}).exitCode, 0);
    EXPECT_EQ(Cli({"check", clean, dir / "nowhere"}).exitCode, 2);
}

TEST_F(CliRuns, CheckWarnsOfLookAlikesByTheListsEncoding) {
    dir.MakeDirs("dest");
    // "1～3" and "ソ\表" from a Shift-JIS file hold nothing it cannot; the same names and a
    // wave dash typed on Linux, in UTF-8, hold two tildes that look alike.
    const std::string sjis = dir.WriteFile("sjis.txt",
                                           "1\x81\x60"
                                           "3\r\n\x83\x5C\\\x95\x5C\r\n");
    const ProcessResult fromWindows = Cli({"check", sjis, dir / "dest"});
    EXPECT_EQ(fromWindows.out, "1\tnew\t-\t-\t1～3\n2\tnew\t-\t-\tソ\\表\n");
    const std::string utf8 = dir.WriteFile("utf8.txt", "1～3\n1〜3\n2026\u00A5\n");
    const ProcessResult typed = Cli({"check", utf8, dir / "dest"});
    EXPECT_EQ(typed.exitCode, 0);
    EXPECT_EQ(typed.out,
              "1\tnew\t-\tfullwidth-tilde\t1～3\n"
              "2\tnew\t-\twave-dash\t1〜3\n"
              "3\tnew\t-\tyen-sign\t2026\u00A5\n");
    EXPECT_NE(typed.err.find("line 3: '2026\u00A5': holds the yen sign"), std::string::npos)
        << typed.err;
    EXPECT_EQ(Cli({"create", "--dry-run", utf8, dir / "dest"}).out, typed.out);
}

TEST_F(CliRuns, UndoTakesTheLastRunBackAcrossProcesses) {
    dir.MakeDirs("dest/old");
    const std::string list = dir.WriteFile("list.txt", "old/a\nb/c\nkeep\n");
    ASSERT_EQ(Cli({"create", list, dir / "dest"}).exitCode, 0);
    dir.WriteFile("dest/keep/note.txt", "x");

    const ProcessResult listed = Cli({"undo", "--list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find("1\t"), std::string::npos);
    EXPECT_NE(listed.out.find("\t4\tdone\t" + (dir / "dest") + "\n"), std::string::npos)
        << listed.out;

    const ProcessResult undo = Cli({"undo"});
    EXPECT_EQ(undo.exitCode, 1);  // one folder kept
    EXPECT_NE(undo.out.find("3 folders removed"), std::string::npos) << undo.out;
    EXPECT_NE(undo.out.find("1 folders kept: not empty"), std::string::npos) << undo.out;
    EXPECT_EQ(dir.Tree(), "dest\ndest/keep\ndest/old\nstate\nstate/Verzano\nstate/Verzano/runs\n");

    const ProcessResult none = Cli({"undo"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no run to take back"), std::string::npos) << none.err;
    const ProcessResult again = Cli({"undo", "1"});
    EXPECT_NE(again.out.find("Nothing was removed."), std::string::npos) << again.out;
    EXPECT_EQ(Cli({"undo", "7"}).exitCode, 2);
    EXPECT_NE(Cli({"undo", "--list"}).out.find("done,undone"), std::string::npos);
}

TEST_F(CliRuns, ARunIntoARelativeDestinationIsTakenBackFromAnotherFolder) {
    dir.MakeDirs("work/dest");
    dir.WriteFile("work/list.txt", "a/b\n");
    const std::string work = dir / "work";
    ASSERT_EQ(RunProcess({"/bin/sh", "-c",
                          "cd '" + work + "' && exec '" VERZANO_CLI "' create list.txt dest"})
                  .exitCode,
              0);
    EXPECT_NE(Cli({"undo", "--list"}).out.find("\tdone\t" + work + "/dest\n"), std::string::npos);
    const ProcessResult undo = RunProcess({"/bin/sh", "-c", "cd / && exec '" VERZANO_CLI "' undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out;
    EXPECT_NE(undo.out.find("2 folders removed"), std::string::npos) << undo.out;
    EXPECT_FALSE(fs::exists(work + "/dest/a"));
}

TEST_F(CliRuns, TheListOfRunsKeepsADestinationWithALineBreakOnItsLine) {
    dir.MakeDirs("d%e\ns\rt");
    const std::string list = dir.WriteFile("list.txt", "a\n");
    ASSERT_EQ(Cli({"create", list, dir / "d%e\ns\rt"}).exitCode, 0);
    const std::string listed = Cli({"undo", "--list"}).out;
    EXPECT_TRUE(listed.ends_with("\t1\tdone\t" + (dir / "d%25e%0As%0Dt") + "\n")) << listed;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 1) << listed;
    EXPECT_EQ(Cli({"undo"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(dir / "d%e\ns\rt/a"));
}

TEST_F(CliRuns, CtrlCStopsCreateAfterALineWithItsJournalClosed) {
    dir.MakeDirs("dest");
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        text += "level/" + std::to_string(i) + "\n";
    }
    const std::string list = dir.WriteFile("list.txt", text);
    const std::string errFile = dir / "err.txt";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string dest = dir / "dest";
    const char* argv[] = {VERZANO_CLI, "create", list.c_str(), dest.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(
        ::posix_spawn(&pid, VERZANO_CLI, &actions, nullptr, const_cast<char**>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The journal is opened once the run has its destination, after Ctrl+C is caught.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(Runs() + "/1.journal") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGINT);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 130);

    const std::string err = ReadFile(errFile);
    const auto at = err.find("Stopped: ");
    ASSERT_NE(at, std::string::npos) << err;
    const int unprocessed = std::stoi(err.substr(at + 9));
    EXPECT_GT(unprocessed, 0);
    EXPECT_LT(unprocessed, 100000);
    // Every line before the stop was made, none after it, and the journal holds them all.
    int made = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path() / "dest/level")) {
        made += entry.is_directory() ? 1 : 0;
    }
    EXPECT_EQ(made, 100000 - unprocessed);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "dest/level" / std::to_string(made - 1)));
    const std::string journal = ReadFile(Runs() + "/1.journal");
    EXPECT_TRUE(journal.ends_with("end\tstopped\n"));
    const ProcessResult undo = Cli({"undo"});
    EXPECT_EQ(undo.exitCode, 0) << undo.out;
    EXPECT_NE(undo.out.find(std::to_string(made + 1) + " folders removed"), std::string::npos)
        << undo.out;
    EXPECT_EQ(dir.Tree(), "dest\nstate\nstate/Verzano\nstate/Verzano/runs\n");
}

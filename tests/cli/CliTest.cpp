// verzano-cli end to end: the real program on real files and folders.
#include "Process.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;

namespace {

ProcessResult Cli(std::vector<std::string> args, bool unprivileged = false) {
    args.insert(args.begin(), VERZANO_CLI);
    return RunProcess(args, unprivileged);
}

}  // namespace

TEST(CliCreate, MakesTheTreeAndReportsRefusedAndFailedLines) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list = dir.WriteFile(
        "list.txt",
        "年度\\企画\\資料\n\nX/Y/Z\n  空白  \nold\nold\n../outside\nblocker/sub\n/lead\nA/../B\n");
    const ProcessResult r = Cli({"create", list, dir / "dest"});

    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "作成できなかったフォルダが 2 件あります。\n"
              "\n7 行目: ../outside (作成先フォルダの外を指しています)"
              "\n8 行目: blocker/sub (同じ名前のファイルがあります)\n");
    EXPECT_EQ(dir.Tree(),
              "dest\ndest/  空白  \ndest/B\ndest/X\ndest/X/Y\ndest/X/Y/Z\ndest/lead\ndest/old\n"
              "dest/年度\ndest/年度/企画\ndest/年度/企画/資料\n");
}

TEST(CliCreate, CleanRunExitsZeroAndRepeatingItChangesNothing) {
    TempDir dir;
    dir.MakeDirs("dest");
    const std::string list = dir.WriteFile("list.txt", "a/b\r\nc\r\n");
    EXPECT_EQ(Cli({"create", list, dir / "dest"}).exitCode, 0);
    const ProcessResult again = Cli({"create", list, dir / "dest/"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(dir.Tree(), "dest\ndest/a\ndest/a/b\ndest/c\n");
}

TEST(CliCreate, DryRunClassifiesLinesAndTouchesNothing) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list =
        dir.WriteFile("list.txt", "old\nnew\\one\n\nnew/one\n../up\nblocker\n");
    const ProcessResult r = Cli({"create", "--dry-run", list, dir / "dest"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "1\texists\t-\t-\told\n"
              "2\tnew\t-\t-\tnew\\one\n"
              "4\texists\t-\tduplicate:2\tnew/one\n"
              "5\trefused\toutside\t-\t../up\n"
              "6\trefused\tfile-in-the-way\t-\tblocker\n");
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\n");
}

TEST(CliCreate, NoAccessFailsTheLineWithItsReason) {
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    dir.MakeDirs("dest");
    const std::string list = dir.WriteFile("list.txt", "denied\n");
    std::filesystem::permissions(list, std::filesystem::perms(0644));
    const ProcessResult r = Cli({"create", list, dir / "dest"}, true);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("1 行目: denied (アクセスが拒否されました)"), std::string::npos) << r.err;
    EXPECT_EQ(dir.Tree(), "dest\n");
}

TEST(CliTransforms, RewriteTheListKeepingItsLineBreaks) {
    const struct {
        std::vector<std::string> args;
        const char* in;
        const char* out;
    } cases[] = {
        {{"sort"}, "banana\n\nApple\ncherry\nbanana\n", "Apple\nbanana\nbanana\ncherry\n"},
        {{"sort"}, "b\r\na\r\n", "a\r\nb\r\n"},
        {{"sort"}, "\xEF\xBB\xBFz\na", "a\nz"},
        {{"number", "--before"}, "A\n\nB\n", "0001A\n\n0003B\n"},
        {{"number", "--after"}, "A\r\n\r\nB", "A0001\r\n\r\nB0003"},
        {{"join", "--before", "上位\\"}, "A\n\nB\n", "上位\\A\n\n上位\\B\n"},
        {{"join", "--after", " "}, "A\n", "A \n"},
        {{"join", "--after", ""}, "A\n", "A\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string list = dir.WriteFile("list.txt", c.in);
        std::vector<std::string> args = c.args;
        args.push_back(list);
        const ProcessResult toStdout = Cli(args);
        EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
        EXPECT_EQ(toStdout.out, c.out) << c.in;

        args.insert(args.end(), {"-o", dir / "out.txt"});
        EXPECT_EQ(Cli(args).exitCode, 0);
        EXPECT_EQ(ReadFile(dir / "out.txt"), c.out) << c.in;
    }
}

TEST(CliErrors, BadArgumentsAndUnreadableFilesExitWithTwo) {
    TempDir dir;
    const std::string list = dir.WriteFile("list.txt", "a\n");
    const std::string notUtf8 = dir.WriteFile("sjis.txt", "\x83\x74\x83\x48\x83\x8b\x83\x5f\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "Usage"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"sort", dir / "missing.txt"}, "cannot open"},
        {{"sort", notUtf8}, "is not UTF-8 text"},
        {{"sort", list, "--bogus"}, "unknown option --bogus"},
        {{"sort", list, "-o"}, "-o needs a file name"},
        {{"number", list}, "give one of --before and --after"},
        {{"number", "--before", "--after", list}, "give one of --before and --after"},
        {{"join", "--before", list}, "expected 2 argument(s)"},
        {{"create", list, dir / "nowhere"}, "destination is not a folder"},
        {{"create", list, list}, "destination is not a folder"},
        {{"sort", list, "-o", dir / "no/such/dir/out.txt"}, "cannot write"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    const ProcessResult help = Cli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("create [--dry-run] LIST DEST"), std::string::npos);
}

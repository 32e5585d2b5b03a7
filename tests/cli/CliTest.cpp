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
              "1\texists\told\n"
              "2\tnew\tnew\\one\n"
              "4\texists\tnew/one\n"
              "5\trefused\t../up\t作成先フォルダの外を指しています\n"
              "6\trefused\tblocker\t同じ名前のファイルがあります\n");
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
        {{"sort"},
         "\xEF\xBB\xBFz\na",
         "\xEF\xBB\xBF"
         "a\nz"},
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
    const std::string binary = dir.WriteFile("binary.txt", std::string("\x7F"
                                                                       "ELF\0\0\0",
                                                                       7));
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "Usage"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"sort", dir / "missing.txt"}, "cannot read"},
        {{"sort", binary}, "is not a text list"},
        {{"sort", "--encoding", "latin-1", list}, "--encoding takes one of utf-8, utf-8-bom"},
        {{"sort", list, "--eol"}, "--eol needs a value"},
        {{"create", "--encoding=utf-8", list, dir / "dest"}, "unknown option --encoding=utf-8"},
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

TEST(CliEncodings, ResultsKeepTheListsEncodingAndLineBreaksUnlessToldOtherwise) {
    // "ソ\表" and "資料" in Shift-JIS, CR LF, as a Japanese Windows user writes them; 0x5C is the
    // second byte of both "ソ" and "表".
    const std::string sjis = "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n";
    const std::string utf8 = "ソ\\表\n資料\n";
    const struct {
        std::vector<std::string> args;
        std::string in;
        std::string out;
    } cases[] = {
        {{"number", "--before"}, sjis, "0001\x83\x5C\\\x95\x5C\r\n0002\x8E\x91\x97\xBF\r\n"},
        {{"sort", "--eol", "lf"},
         "\x8E\x91\x97\xBF\r\n\x83\x5C\r\n",
         "\x83\x5C\n\x8E\x91\x97\xBF\n"},
        {{"join", "--after", "\\"}, sjis, "\x83\x5C\\\x95\x5C\\\r\n\x8E\x91\x97\xBF\\\r\n"},
        {{"number", "--after", "--encoding", "utf-8", "--eol", "lf"},
         sjis,
         "ソ\\表0001\n資料0002\n"},
        {{"number", "--after", "--encoding=shift-jis", "--eol=crlf"},
         utf8,
         "\x83\x5C\\\x95\x5C"
         "0001\r\n\x8E\x91\x97\xBF"
         "0002\r\n"},
        {{"sort", "--encoding", "utf-16le"},
         "b\na",
         std::string("\xFF\xFE"
                     "a\0\n\0b\0",
                     8)},
        {{"sort", "--encoding", "utf-8-bom"},
         std::string("\xFE\xFF\0b\0\r\0\n\0a", 10),
         "\xEF\xBB\xBF"
         "a\r\nb"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> args = c.args;
        args.push_back(dir.WriteFile("list.txt", c.in));
        const ProcessResult toStdout = Cli(args);
        EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
        EXPECT_EQ(toStdout.out, c.out) << args[0];
        args.insert(args.end(), {"-o", dir / "out.txt"});
        EXPECT_EQ(Cli(args).exitCode, 0);
        EXPECT_EQ(ReadFile(dir / "out.txt"), c.out) << args[0];
    }
}

TEST(CliEncodings, ALineTheOutputCannotHoldFailsNamingItAndWritesNothing) {
    TempDir dir;
    const std::string sjis = dir.WriteFile("sjis.txt", "\x8E\x91\x97\xBF\r\n\x83\x5C\r\n");
    const std::string utf8 = dir.WriteFile("utf8.txt", "資料\n〜\n");
    const std::string out = dir.WriteFile("out.txt", "old\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        // WAVE DASH, as Linux input methods type it: Shift-JIS has only the full-width tilde.
        {{"join", "--before", "〜", sjis}, "line 1 holds a character that Shift-JIS cannot hold"},
        {{"number", "--after", "--encoding", "shift-jis", utf8}, "line 2 holds a character"},
        {{"join", "--after", "\xFF", utf8}, "line 1 holds a character that UTF-8 cannot hold"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;

        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", out});
        const ProcessResult toFile = Cli(args);
        EXPECT_EQ(toFile.exitCode, 1);
        EXPECT_NE(toFile.err.find("cannot write " + out + ": " + c.message), std::string::npos)
            << toFile.err;
        EXPECT_EQ(ReadFile(out), "old\n");
    }
}

TEST(CliOutput, AFullDiskLeavesTheOutputAsItWasAndSaysWhy) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "資料\\年度別\\" + std::to_string(i) + "\r\n";
    }
    const std::string list = dir.WriteFile("list.txt", text);
    // The file size limit plays the full disk: writes past 8 KiB fail as they would on one.
    const ProcessResult r =
        RunProcess({"/bin/sh", "-c",
                    "trap '' XFSZ; ulimit -f 16; exec \"$0\" number --before \"$1\" -o \"$1\"",
                    VERZANO_CLI, list});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot write " + list + ": File too large"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(list), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);

    // With room enough, the list is numbered in place.
    EXPECT_EQ(Cli({"number", "--before", list, "-o", list}).exitCode, 0);
    EXPECT_TRUE(ReadFile(list).starts_with("0001資料\\年度別\\0\r\n0002")) << ReadFile(list);
}

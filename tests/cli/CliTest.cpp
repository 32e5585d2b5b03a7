// verzano-cli end to end: the real program on real files and folders.
#include "tests/support/DeviceStandIns.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

using namespace std::string_literals;
using verzano::test::ProcessOptions;
using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;

namespace {

// The two message languages the tests compare. Expected messages are matched byte for byte,
// including the system's own error texts, so both locales have to be installed where the tests
// run, and a change of wording in either language has to be made here too.
constexpr const char* kEnglish = "en_US.UTF-8";
constexpr const char* kJapanese = "ja_JP.UTF-8";

// verzano-cli with `args` in the locale `locale` (LC_ALL), reading `input` when given.
ProcessResult Cli(std::vector<std::string> args, const char* locale = kEnglish,
                  std::optional<std::string> input = std::nullopt, bool unprivileged = false) {
    // `args` is taken by value, so putting the program's path in front leaves the caller's vector
    // alone. Several tests rely on that when they append `-o` to the same vector and run again.
    args.insert(args.begin(), VERZANO_CLI);
    ProcessOptions options;
    options.unprivileged = unprivileged;
    options.input = std::move(input);
    // LC_ALL outranks LC_MESSAGES and LANG. Those two are given an empty optional, which is not
    // the same as an empty string, so that `locale` is the one setting of the three that carries a
    // value.
    options.environment = {{"LC_ALL", locale}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    return RunProcess(args, options);
}

// Text without a line break comes back whole, because `find` then gives npos and `substr` takes
// that as "to the end". Empty text gives an empty string.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

TEST(CliCreate, MakesTheTreeAndNamesEveryRefusedAndFailedLine) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list = dir.WriteFile(
        "list.txt",
        "年度\\企画\\資料\n\nX/Y/Z\n  空白  \nold\nold\n../outside\nblocker/sub\n/lead\n"
        "A/../B\n");
    const ProcessResult r = Cli({"create", list, dir / "dest"});

    // Exit code 1 means the run took place but some lines failed. Usage errors and failures of the
    // whole run give 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "verzano-cli: line 7: cannot create '../outside': it points outside the destination "
              "folder\n"
              "verzano-cli: line 8: cannot create 'blocker/sub': a file of the same name is in the "
              "way\n");
    // The tree lists folders only, so `blocker` and `list.txt` do not show. The spaces around `空白`
    // are kept, a leading slash still lands inside the destination, and `A/../B` is resolved on
    // paper: it makes `B` and no `A`.
    EXPECT_EQ(dir.Tree(),
              "dest\ndest/  空白  \ndest/B\ndest/X\ndest/X/Y\ndest/X/Y/Z\ndest/lead\n"
              "dest/old\ndest/年度\ndest/年度/企画\ndest/年度/企画/資料\n");
}

// Every line of the list is refused, so standard error has to hold exactly one message for each of
// the 25, in list order. Comparing the whole text catches a cut-off, a closing "and more" line and
// a wrong number alike.
TEST(CliCreate, NamesEveryFailedLineNotOnlyTheFirstTen) {
    TempDir dir;
    dir.MakeDirs("dest");
    std::string text;
    for (int i = 1; i <= 25; ++i) {
        text += "../x" + std::to_string(i) + "\n";
    }
    const ProcessResult r = Cli({"create", dir.WriteFile("list.txt", text), dir / "dest"});
    EXPECT_EQ(r.exitCode, 1);
    std::string expected;
    for (int i = 1; i <= 25; ++i) {
        expected += "verzano-cli: line " + std::to_string(i) + ": cannot create '../x" +
                    std::to_string(i) + "': it points outside the destination folder\n";
    }
    EXPECT_EQ(r.err, expected);
}

// Creating is repeatable: folders that exist count as success, so the second run is as quiet as
// the first and exits 0.
TEST(CliCreate, CleanRunExitsZeroAndRepeatingItChangesNothing) {
    TempDir dir;
    dir.MakeDirs("dest");
    // With CR LF line ends, a CR taken as part of the line would end up in the folder names and
    // show in the tree below.
    const std::string list = dir.WriteFile("list.txt", "a/b\r\nc\r\n");
    EXPECT_EQ(Cli({"create", list, dir / "dest"}).exitCode, 0);
    // The destination is the same folder, now with a trailing slash, which must not alter the
    // result.
    const ProcessResult again = Cli({"create", list, dir / "dest/"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(dir.Tree(), "dest\ndest/a\ndest/a/b\ndest/c\n");
}

// A dry run prints one tab-separated row for each line with text: line number, state, reason for a
// refusal, note, and the line as it was written. A dash fills an empty column.
TEST(CliCreate, DryRunClassifiesLinesAndTouchesNothing) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    dir.WriteFile("dest/blocker", "x");
    const std::string list =
        dir.WriteFile("list.txt", "old\nnew\\one\n\nnew/one\n../up\nblocker\n");
    // The rows are the same in both languages: they are meant for programs to read, so neither the
    // state words nor the reasons may be translated.
    const struct {
        const char* locale;
        std::string out;
    } cases[] = {
        {kEnglish,
         "1\texists\t-\t-\told\n2\tnew\t-\t-\tnew\\one\n4\texists\t-\tduplicate:2\tnew/one\n"
         "5\trefused\toutside\t-\t../up\n6\trefused\tfile-in-the-way\t-\tblocker\n"s},
        {kJapanese,
         "1\texists\t-\t-\told\n2\tnew\t-\t-\tnew\\one\n4\texists\t-\tduplicate:2\tnew/one\n"
         "5\trefused\toutside\t-\t../up\n6\trefused\tfile-in-the-way\t-\tblocker\n"s},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli({"create", "--dry-run", list, dir / "dest"}, c.locale);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, c.out);
    }
    EXPECT_EQ(dir.Tree(), "dest\ndest/old\n");
}

// The program runs as a user who may enter `dest` but not write to it, so making the folder itself
// fails. The system's reason has to appear in the language of the locale, after the line number.
TEST(CliCreate, NoAccessFailsTheLineWithItsReason) {
    TempDir dir;
    // The unprivileged user needs to pass through the temporary folder and, further down, to read
    // the list. Without both permissions the run would fail before it came to the line under test.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    dir.MakeDirs("dest");
    const std::string list = dir.WriteFile("list.txt", "denied\n");
    std::filesystem::permissions(list, std::filesystem::perms(0644));
    const ProcessResult r = Cli({"create", list, dir / "dest"}, kJapanese, std::nullopt, true);
    EXPECT_EQ(r.exitCode, 1);
    // Then, in a state folder it may not write, that the run keeps no journal.
    EXPECT_TRUE(r.err.starts_with(
        "verzano-cli: 1 行目: 'denied' を作成できません: アクセスが拒否されました\n"))
        << r.err;
    EXPECT_EQ(dir.Tree(), "dest\n");
}

// With `-p` or `--parents` a missing destination is made along with its own parents. Without it, a
// destination that is missing or is a file ends the run with 2 before any line is tried.
TEST(CliCreate, ParentsMakeAMissingDestinationFirst) {
    TempDir dir;
    const std::string list = dir.WriteFile("list.txt", "a\nb/c\n");
    dir.WriteFile("file", "x");
    // `err` is the expected start of standard error, not all of it, so an empty string there
    // checks nothing. The last case shows that `-p` cannot help when a file sits where a parent
    // folder would have to be.
    const struct {
        std::vector<std::string> options;
        std::string dest;
        int exitCode;
        std::string err;
        std::string tree;
    } cases[] = {
        {{"-p"}, "new/dest", 0, "", "new\nnew/dest\nnew/dest/a\nnew/dest/b\nnew/dest/b/c\n"},
        {{"--parents"}, "new/dest", 0, "", "new\nnew/dest\nnew/dest/a\nnew/dest/b\nnew/dest/b/c\n"},
        {{"-p", "--dry-run"}, "other/dest", 0, "", ""},
        {{},
         "other/dest",
         2,
         "verzano-cli: cannot create folders in '" + (dir / "other/dest") +
             "': No such file or directory\n",
         ""},
        {{},
         "file",
         2,
         "verzano-cli: cannot create folders in '" + (dir / "file") + "': Not a directory\n",
         ""},
        {{"-p"},
         "file/sub",
         2,
         "verzano-cli: cannot create folders in '" + (dir / "file/sub") + "': Not a directory\n",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dest);
        std::vector<std::string> args{"create"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {list, dir / c.dest});
        const ProcessResult r = Cli(args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        // A dry run adds the check's summary.
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        EXPECT_EQ(dir.Tree(), c.tree);
        // The first two cases both start from a missing `new`, and the later ones expect an empty
        // tree, so what a case made has to go before the next one runs.
        std::filesystem::remove_all(dir / "new");
    }
    // With `-p`, a dry run treats a missing destination as an empty folder: each line is `new`.
    // The loop has already shown that this leaves `other` unmade.
    const ProcessResult dry = Cli({"create", "-p", "--dry-run", list, dir / "other/dest"});
    EXPECT_EQ(dry.out, "1\tnew\t-\t-\ta\n2\tnew\t-\t-\tb/c\n");
}

// Each command has to give the same bytes on standard output and in the file named by `-o`, with
// the list's line ends, its byte order mark and a missing final line break preserved.
TEST(CliTransforms, RewriteTheListKeepingItsLineBreaks) {
    // Sorting drops blank lines, while numbering and joining keep them untouched. A number is the
    // line's place in the list: in `A`, blank, `B` the second text gets 0003, not 0002. The byte
    // order mark stays at the front of the file instead of moving with `z`. An empty TEXT is
    // allowed and changes nothing.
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

        // Here `-o` comes after the list, so options have to be accepted behind operands as well.
        args.insert(args.end(), {"-o", dir / "out.txt"});
        EXPECT_EQ(Cli(args).exitCode, 0);
        EXPECT_EQ(ReadFile(dir / "out.txt"), c.out) << c.in;
    }
}

// Only folders that this run made are named. `a/b` yields two lines, `a` before `a/b`; the later
// lines `old` and `a` yield none, since both folders exist by then; `old/x` yields one, for `x`
// alone.
TEST(CliCreate, VerboseNamesEachFolderMadeParentsFirst) {
    TempDir dir;
    dir.MakeDirs("dest/old");
    const std::string dest = dir / "dest";
    for (const char* flag : {"-v", "--verbose"}) {
        // Both spellings of the flag must start from the same state, with only `old` present.
        // Folders left from the first pass would exist in the second and would not be reported.
        std::filesystem::remove_all(dest + "/a");
        std::filesystem::remove_all(dest + "/old/x");
        const ProcessResult r = Cli({"create", flag, "-", dest}, kEnglish, "a/b\nold\na\nold/x\n");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "verzano-cli: created folder '" + dest + "/a'\n" +
                             "verzano-cli: created folder '" + dest + "/a/b'\n" +
                             "verzano-cli: created folder '" + dest + "/old/x'\n")
            << flag;
    }
    // Without it, nothing on standard output.
    std::filesystem::remove_all(dest + "/a");
    EXPECT_EQ(Cli({"create", "-", dest}, kEnglish, "a\n").out, "");
}

// Most commands read standard input when no list is named, which lets them work in a pipe. A
// terminal is the exception, since the program would sit waiting for someone to type.
TEST(CliStreams, AnOmittedListIsStandardInputUnlessThatIsATerminal) {
    TempDir dir;
    dir.MakeDirs("dest");
    // All cases read the same two lines, `b{1-2}` and `a1`. Only `expand` turns the braces into
    // `b1` and `b2`; the others treat them as plain text. The `join` cases show TEXT given after
    // the flag, attached with `=`, and as the first operand with `--after` at the very end.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"sort"}, "a1\nb{1-2}\n"},
        {{"sort", "--natural", "-o", "-"}, "a1\nb{1-2}\n"},
        {{"number", "--after"}, "b{1-2}0001\na10002\n"},
        {{"join", "--after", "_v2"}, "b{1-2}_v2\na1_v2\n"},
        {{"join", "--after=_v2"}, "b{1-2}_v2\na1_v2\n"},
        {{"join", "--before", ""}, "b{1-2}\na1\n"},
        {{"join", "_v2", "-", "--after"}, "b{1-2}_v2\na1_v2\n"},
        {{"expand"}, "b1\nb2\na1\n"},
        {{"outline"}, "b{1-2}\na1\n"},
        {{"check", dir / "dest"}, "1\tnew\t-\t-\tb{1-2}\n2\tnew\t-\t-\ta1\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args, kEnglish, "b{1-2}\na1\n");
        EXPECT_EQ(r.exitCode, 0) << c.args[0] << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
    // create's LIST never: DEST is required, and "-" says where the list comes from.
    EXPECT_EQ(FirstLine(Cli({"create", dir / "dest"}, kEnglish, "a\n").err),
              "verzano-cli: missing DEST");
    // On a terminal the list is missing, as a typo rather than an endless wait.
    const std::string typescript = dir / "typescript";
    // `script` runs the command on a pseudo-terminal, so its standard input is a terminal although
    // the test's own is not. `-e` passes on the command's exit code, and the command's error text
    // comes out on the standard output of `script`, which is why `out` is searched. The program's
    // path is glued on at compile time, so VERZANO_CLI has to be a string literal.
    const ProcessResult terminal = RunProcess(
        {"/usr/bin/script", "-qec", VERZANO_CLI " sort", typescript},
        ProcessOptions{.input = "", .environment = {{"LC_ALL", kEnglish}, {"LANGUAGE", {}}}});
    EXPECT_EQ(terminal.exitCode, 2);
    EXPECT_NE(terminal.out.find("missing LIST"), std::string::npos) << terminal.out;
}

// A dash works in both places, as a list and as the value of `-o`, the latter also when attached
// as `-o-`.
TEST(CliStreams, DashIsStandardInputForAListAndStandardOutputForOut) {
    TempDir dir;
    dir.MakeDirs("dest");
    // The order of the last two cases matters: the dry run expects `a` and `b` to be `new`, and
    // the real `create` after it makes them in the same destination.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"sort", "-"}, "a\nb\n"},
        {{"sort", "-", "-o", "-"}, "a\nb\n"},
        {{"sort", "-o-", "-"}, "a\nb\n"},
        {{"number", "--after", "-"}, "b0001\na0002\n"},
        {{"join", "--before", "x/", "-"}, "x/b\nx/a\n"},
        {{"create", "--dry-run", "-", dir / "dest"}, "1\tnew\t-\t-\tb\n2\tnew\t-\t-\ta\n"},
        {{"create", "-", dir / "dest"}, ""},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args, kEnglish, "b\na\n");
        EXPECT_EQ(r.exitCode, 0) << c.args[0] << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[0];
    }
    EXPECT_EQ(dir.Tree(), "dest\ndest/a\ndest/b\n");
    // A file named "-" is still reachable as ./-.
    dir.WriteFile("-", "z\ny\n");
    // The name `./-` is relative, so the shell first changes to the temporary folder and then
    // replaces itself with the program.
    const ProcessResult named = RunProcess(
        {"/bin/sh", "-c", "cd '" + dir.Path().string() + "' && exec '" VERZANO_CLI "' sort ./-"});
    EXPECT_EQ(named.out, "y\nz\n");
}

// Help and version go to standard output with exit code 0 and nothing on standard error, so they
// can be piped. Only the first line is compared, which leaves the rest of the help free to change.
TEST(CliHelp, EveryCommandHasItsUsageAndTheVersion) {
    // `--help` wins over the other arguments: `create x --help y z` has too many operands and
    // still prints the usage. The usage word is translated; the version line is the same in both
    // languages.
    const struct {
        std::vector<std::string> args;
        const char* locale;
        const char* firstLine;
    } cases[] = {
        {{"--help"}, kEnglish, "Usage: verzano-cli COMMAND [OPTION]... ARGUMENT..."},
        {{"--help"}, kJapanese, "使い方: verzano-cli COMMAND [OPTION]... ARGUMENT..."},
        {{"create", "--help"}, kEnglish, "Usage: verzano-cli create [OPTION]... LIST DEST"},
        {{"create", "x", "--help", "y", "z"},
         kEnglish,
         "Usage: verzano-cli create [OPTION]... LIST DEST"},
        {{"sort", "--help"}, kEnglish, "Usage: verzano-cli sort [OPTION]... LIST"},
        {{"number", "--help"},
         kJapanese,
         "使い方: verzano-cli number (--before|--after) [OPTION]... LIST"},
        {{"join", "--help"},
         kEnglish,
         "Usage: verzano-cli join (--before|--after) TEXT [OPTION]... [LIST]"},
        {{"collect", "--help"}, kJapanese, "使い方: verzano-cli collect [OPTION]... DIR"},
        {{"--version"}, kEnglish, "verzano-cli (Verzano) " VERZANO_VERSION},
        {{"sort", "--version"}, kJapanese, "verzano-cli (Verzano) " VERZANO_VERSION},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args, c.locale);
        EXPECT_EQ(r.exitCode, 0) << c.firstLine;
        EXPECT_EQ(FirstLine(r.out), c.firstLine);
        EXPECT_EQ(r.err, "") << c.firstLine;
    }
    // After "--" it is an operand.
    EXPECT_EQ(FirstLine(Cli({"sort", "--", "--help"}).err),
              "verzano-cli: cannot open '--help': No such file or directory");
}

// A mistake in the command line gives exit code 2, nothing on standard output and exactly two
// lines on standard error: what is wrong, then where to find help.
TEST(CliErrors, AUsageErrorIsOneLineAndAPointerToHelp) {
    TempDir dir;
    const std::string list = dir.WriteFile("list.txt", "a\n");
    // Each case is run in both languages. The byte 0x83 cannot begin a UTF-8 character, so that
    // TEXT is refused, and a lone CR counts as a line break just as LF does. `create` writes no
    // list, so it does not know `--encoding`, and the message quotes the option with its value as
    // typed.
    const struct {
        std::vector<std::string> args;
        const char* english;
        const char* japanese;
    } cases[] = {
        {{}, "missing COMMAND", "COMMAND がありません"},
        {{"frobnicate"}, "unknown command 'frobnicate'", "不明なコマンド 'frobnicate' です"},
        {{"--bogus"}, "unrecognized option '--bogus'", "認識できないオプション '--bogus' です"},
        {{"sort", list, "--bogus"},
         "unrecognized option '--bogus'",
         "認識できないオプション '--bogus' です"},
        {{"sort", list, "-o"},
         "option '-o' requires an argument",
         "オプション '-o' には引数が必要です"},
        {{"sort", list, "more"}, "extra operand 'more'", "余分な引数 'more' があります"},
        {{"create", list}, "missing DEST", "DEST がありません"},
        {{"collect"}, "missing DIR", "DIR がありません"},
        {{"number", list},
         "give one of --before and --after",
         "--before と --after のどちらか一方を指定してください"},
        {{"number", "--before", "--after", list},
         "give one of --before and --after",
         "--before と --after のどちらか一方を指定してください"},
        {{"join", "--before"},
         "option '--before' requires an argument",
         "オプション '--before' には引数が必要です"},
        {{"join", "--after", "a\nb", list},
         "TEXT holds a line break",
         "TEXT に改行が含まれています"},
        {{"join", "--after", "a\r", list},
         "TEXT holds a line break",
         "TEXT に改行が含まれています"},
        {{"join", "--after", "\x83\x74", list},
         "TEXT is not UTF-8 text",
         "TEXT が UTF-8 テキストではありません"},
        {{"sort", "--encoding", "latin-1", list},
         "--encoding takes one of utf-8, utf-8-bom, shift-jis, utf-16le, not 'latin-1'",
         "--encoding には utf-8, utf-8-bom, shift-jis, utf-16le のどれかを指定してください "
         "('latin-1' は使えません)"},
        {{"sort", list, "--eol"},
         "option '--eol' requires an argument",
         "オプション '--eol' には引数が必要です"},
        {{"create", "--encoding=utf-8", list, list},
         "unrecognized option '--encoding=utf-8'",
         "認識できないオプション '--encoding=utf-8' です"},
        // An empty value is no value: `-o ''` must not write to standard output.
        {{"sort", list, "-o", ""},
         "option '-o' requires a non-empty argument",
         "オプション '-o' には空でない引数が必要です"},
        {{"sort", list, "--encoding="},
         "option '--encoding' requires a non-empty argument",
         "オプション '--encoding' には空でない引数が必要です"},
        {{"sort", list, "--eol", ""},
         "option '--eol' requires a non-empty argument",
         "オプション '--eol' には空でない引数が必要です"},
        {{"expand", list, "--max", ""},
         "option '--max' requires a non-empty argument",
         "オプション '--max' には空でない引数が必要です"},
        {{"collect", "--max-depth", "", "."},
         "option '--max-depth' requires a non-empty argument",
         "オプション '--max-depth' には空でない引数が必要です"},
        {{"sort", ""}, "empty LIST", "LIST が空です"},
        {{"create", list, ""}, "empty DEST", "DEST が空です"},
        {{"collect", ""}, "empty DIR", "DIR が空です"},
    };
    for (const auto& c : cases) {
        // Running both languages over one table keeps the two sets of messages in step: a case
        // cannot be added without its Japanese text.
        for (const bool japanese : {false, true}) {
            const ProcessResult r = Cli(c.args, japanese ? kJapanese : kEnglish);
            EXPECT_EQ(r.exitCode, 2) << c.english;
            EXPECT_EQ(r.out, "") << c.english;
            EXPECT_EQ(r.err, "verzano-cli: "s + (japanese ? c.japanese : c.english) + "\n" +
                                 (japanese ? "詳しくは 'verzano-cli --help' を実行してください。\n"
                                           : "Try 'verzano-cli --help' for more information.\n"));
        }
    }
}

// These command lines are well formed, but a file or folder cannot be used. The exit code is 2 as
// for a usage error, but the pointer to the help is left out, because the help would not solve the
// problem.
TEST(CliErrors, ARuntimeErrorSaysWhatFailedAndWhy) {
    TempDir dir;
    const std::string list = dir.WriteFile("list.txt", "a\n");
    // The length is given because the text holds null bytes, at which a plain C string would end:
    // one byte 0x7F, three letters and three nulls make 7. The literal is split after `\x7F`
    // because the `E` that follows would be read as another hex digit.
    const std::string binary = dir.WriteFile("binary.txt", std::string("\x7F"
                                                                       "ELF\0\0\0",
                                                                       7));
    const std::string missing = dir / "missing.txt";
    // The folder for the output is missing, so the failure is in writing and the message names the
    // output, not the list.
    const std::string unwritable = dir / "no/such/dir/out.txt";
    const struct {
        std::vector<std::string> args;
        std::string english;
        std::string japanese;
    } cases[] = {
        {{"sort", missing},
         "cannot open '" + missing + "': No such file or directory",
         "'" + missing + "' を開けません: そのようなファイルやディレクトリはありません"},
        {{"sort", dir.Path().string()},
         "cannot open '" + dir.Path().string() + "': Is a directory",
         "'" + dir.Path().string() + "' を開けません: ディレクトリです"},
        {{"sort", binary},
         "'" + binary + "' is not a list: not UTF-8, UTF-16 or Shift-JIS text",
         "'" + binary +
             "' は一覧ではありません: UTF-8、UTF-16、Shift-JIS のどのテキストでもありません"},
        {{"sort", list, "-o", unwritable},
         "cannot write '" + unwritable + "': No such file or directory",
         "'" + unwritable + "' に書き込めません: そのようなファイルやディレクトリはありません"},
        {{"create", list, missing},
         "cannot create folders in '" + missing + "': No such file or directory",
         "'" + missing +
             "' にフォルダを作成できません: そのようなファイルやディレクトリはありません"},
        {{"collect", missing},
         "cannot open '" + missing + "': No such file or directory",
         "'" + missing + "' を開けません: そのようなファイルやディレクトリはありません"},
        {{"collect", list},
         "cannot open '" + list + "': Not a directory",
         "'" + list + "' を開けません: ディレクトリではありません"},
    };
    for (const auto& c : cases) {
        for (const bool japanese : {false, true}) {
            const ProcessResult r = Cli(c.args, japanese ? kJapanese : kEnglish);
            EXPECT_EQ(r.exitCode, 2) << c.english;
            EXPECT_EQ(r.err, "verzano-cli: " + (japanese ? c.japanese : c.english) + "\n");
        }
    }
    // Output that never arrives is a failure, whatever printed it.
    for (const std::string& args : std::vector<std::string>{
             "--help", "sort '" + list + "'",
             "create --dry-run '" + list + "' '" + dir.Path().string() + "'"}) {
        ProcessOptions options;
        options.environment = {{"LC_ALL", kEnglish}};
        // Writes to `/dev/full` fail with "no space left". Output is often buffered, so the error
        // may show up only at the final flush, and a program that did not check it would exit 0.
        // The shell sets up the redirection and then becomes the program, so the exit code is the
        // program's own.
        const ProcessResult r = RunProcess(
            {"/bin/sh", "-c", "exec '" VERZANO_CLI "' " + args + " >/dev/full"}, options);
        EXPECT_EQ(r.exitCode, 2) << args;
        // Only the end is compared, since a dry run also puts its summary on standard error.
        EXPECT_TRUE(
            r.err.ends_with("verzano-cli: cannot write standard output: No space left on device\n"))
            << r.err;
    }
    // A name that would disturb the terminal is shown escaped.
    EXPECT_EQ(Cli({"sort", "a\x1b[2Jb'c"}).err,
              "verzano-cli: cannot open 'a\\x1B[2Jb'\\''c': No such file or directory\n");
}

// Each case runs the program without arguments, which makes it print one short message whose
// language shows which variable won.
TEST(CliLocale, TheLanguageComesFromLanguageThenLcAllThenLcMessagesThenLang) {
    // LANGUAGE is a list tried from left to right: in `fr:de_DE:ja_JP:en` the first two are passed
    // over and Japanese is taken before English. If no entry fits, as with `fr` alone, the locale
    // decides. An empty LC_ALL counts as unset, and a locale of `C` switches LANGUAGE off.
    const struct {
        std::map<std::string, std::optional<std::string>> environment;
        const char* message;
    } cases[] = {
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "C"}, {"LANG", "C"}}, "COMMAND がありません"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ja_JP.UTF-8"}},
         "missing COMMAND"},
        {{{"LC_ALL", {}}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, "COMMAND がありません"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", {}}, {"LANG", "ja_JP.UTF-8"}}, "COMMAND がありません"},
        {{{"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}}, "missing COMMAND"},
        {{{"LANGUAGE", "ja"}, {"LC_ALL", "en_US.UTF-8"}}, "COMMAND がありません"},
        {{{"LANGUAGE", "fr:de_DE:ja_JP:en"}, {"LANG", "en_US.UTF-8"}}, "COMMAND がありません"},
        {{{"LANGUAGE", "en:ja"}, {"LANG", "ja_JP.UTF-8"}}, "missing COMMAND"},
        {{{"LANGUAGE", "fr"}, {"LANG", "ja_JP.UTF-8"}}, "COMMAND がありません"},
        {{{"LANGUAGE", "ja"}, {"LC_ALL", "C"}}, "missing COMMAND"},
    };
    for (const auto& c : cases) {
        ProcessOptions options;
        // All four variables are cleared first and the case's own values laid over them, so a
        // setting from the tester's shell cannot decide the result.
        options.environment = {{"LANGUAGE", {}}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
        for (const auto& [variable, value] : c.environment) {
            options.environment[variable] = value;
        }
        const ProcessResult r = RunProcess({VERZANO_CLI}, options);
        EXPECT_EQ(FirstLine(r.err), "verzano-cli: "s + c.message);
    }
}

// The order of precedence is LC_ALL, then LC_COLLATE, then LANG. In the English locale `ä` sorts
// as a kind of `a`, so `äpfel` comes before `apple` because f precedes p. In `C` it comes last,
// yet `apple` still precedes `Zebra`, which plain byte order would reverse.
TEST(CliLocale, TheSortFollowsTheCollationOfTheLocale) {
    const struct {
        std::map<std::string, std::optional<std::string>> environment;
        const char* out;
    } cases[] = {
        {{{"LC_ALL", {}}, {"LC_COLLATE", "en_US.UTF-8"}, {"LANG", "C"}}, "äpfel\napple\nZebra\n"},
        {{{"LC_ALL", {}}, {"LC_COLLATE", "C"}, {"LANG", "en_US.UTF-8"}}, "apple\nZebra\näpfel\n"},
        {{{"LC_ALL", "C"}, {"LC_COLLATE", "en_US.UTF-8"}, {"LANG", {}}}, "apple\nZebra\näpfel\n"},
        {{{"LC_ALL", {}}, {"LC_COLLATE", {}}, {"LANG", "en_US.UTF-8"}}, "äpfel\napple\nZebra\n"},
    };
    for (const auto& c : cases) {
        ProcessOptions options;
        options.environment = c.environment;
        options.input = "Zebra\näpfel\napple\n";
        EXPECT_EQ(RunProcess({VERZANO_CLI, "sort", "-"}, options).out, c.out);
    }
}

// Unless options say otherwise, the result has the encoding and line ends of the list.
// `--encoding` and `--eol` each change one of the two and leave the other as it was.
TEST(CliEncodings, ResultsKeepTheListsEncodingAndLineBreaksUnlessToldOtherwise) {
    // "ソ\表" and "資料" in Shift-JIS, CR LF, as a Japanese Windows user writes them; 0x5C is the
    // second byte of both "ソ" and "表".
    const std::string sjis = "\x83\x5C\\\x95\x5C\r\n\x8E\x91\x97\xBF\r\n";
    const std::string utf8 = "ソ\\表\n資料\n";
    // A byte 0x5C is a separator only when it is not the second half of a Shift-JIS character, so
    // the bytes of `ソ` and `表` must come through whole. The last two cases have no final line
    // break and gain none. Their lengths are explicit because UTF-16 text holds null bytes: `a`,
    // LF and `b` at two bytes each, plus the two-byte mark, make 8.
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
    // The output file has content beforehand, so the test can tell "left alone" from "emptied" or
    // "partly written".
    const std::string out = dir.WriteFile("out.txt", "old\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        // WAVE DASH, as Linux input methods type it: Shift-JIS has only the full-width tilde.
        {{"join", "--before", "〜", sjis}, "line 1 holds a character that Shift-JIS cannot hold"},
        {{"number", "--after", "--encoding", "shift-jis", utf8}, "line 2 holds a character"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args);
        // As with a refused folder, the fault lies with a line of the list, so the exit code is 1
        // and not 2.
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;

        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", out});
        const ProcessResult toFile = Cli(args);
        EXPECT_EQ(toFile.exitCode, 1);
        EXPECT_NE(toFile.err.find("cannot write '" + out + "': " + c.message), std::string::npos)
            << toFile.err;
        EXPECT_EQ(ReadFile(out), "old\n");
    }
}

// The list is its own output here, the case in which a failed write could cost the user the only
// copy.
TEST(CliOutput, AFullDiskLeavesTheOutputAsItWasAndSaysWhy) {
    TempDir dir;
    std::string text;
    // Two thousand lines of at least 20 bytes come to more than 40,000 bytes, so the numbered text
    // is sure to run into the limit of 8 KiB partway through.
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
    EXPECT_NE(r.err.find("cannot write '" + list + "': File too large"), std::string::npos)
        << r.err;
    EXPECT_EQ(ReadFile(list), text);
    // The list is the only entry in the folder, so a half-written helper file must not be left
    // beside it after the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);

    // With room enough, the list is numbered in place.
    EXPECT_EQ(Cli({"number", "--before", list, "-o", list}).exitCode, 0);
    EXPECT_TRUE(ReadFile(list).starts_with("0001資料\\年度別\\0\r\n0002")) << ReadFile(list);
}

// `-o` must respect what already stands under the name: a device, a link to standard output, a
// file of another owner, or a file in a folder closed to the user. Replacing the name with a new
// file would pass for an ordinary file but break each of these.
TEST(CliOutput, OutIsWrittenAsWhatItIsAndKeepsWhatItReplaces) {
    TempDir dir;
    // The last part runs as an unprivileged user, who has to be able to pass through the temporary
    // folder.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const std::string list = dir.WriteFile("list.txt", "b\na\n");
    // On Linux, character device 1,3 discards what is written to it and 1,7 reports a full disk.
    // They are made in the temporary folder, so a program that replaced its output would destroy
    // these and not the ones in `/dev`.
    verzano::test::MakeCharDevice(dir / "null", 1, 3);
    verzano::test::MakeCharDevice(dir / "full", 1, 7);
    // Gives "major,minor" for a character device and "no device" for anything else, so a failed
    // comparison shows what the name has become. `lstat` does not follow links, so a link to a
    // device would not pass for the device itself.
    const auto device = [](const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode)
                   ? std::to_string(::major(st.st_rdev)) + "," + std::to_string(::minor(st.st_rdev))
                   : std::string("no device");
    };

    const ProcessResult null = Cli({"sort", list, "-o", dir / "null"});
    EXPECT_EQ(null.exitCode, 0) << null.err;
    EXPECT_EQ(device(dir / "null"), "1,3");
    // The failed write has to be reported with its reason, and the device must still be there
    // afterwards: neither replaced nor removed in clearing up.
    const ProcessResult full = Cli({"sort", list, "-o", dir / "full"});
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_EQ(full.err,
              "verzano-cli: cannot write '" + (dir / "full") + "': No space left on device\n");
    EXPECT_EQ(device(dir / "full"), "1,7");

    // A name that stands for standard output is written to the stream the program was given. The
    // name is reached through a link of our own so that a writer that missed it could never
    // replace anything of the system's.
    const std::string stdoutName = dir / "stdout";
    // `/proc/self` refers to whichever process opens it, so for the program the link leads to its
    // own standard output.
    ASSERT_EQ(::symlink("/proc/self/fd/1", stdoutName.c_str()), 0);
    // Standard output is a pipe here.
    const ProcessResult piped = Cli({"sort", list, "-o", stdoutName});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, "a\nb\n");
    // Standard output is a file the shell appends to: its old content stays, and so does the file.
    const std::string log = dir.WriteFile("log.txt", "kept\n");
    // The shell passes the program as `$0`, the list as `$1`, the log as `$2` and the link as
    // `$3`. Opening the link afresh and truncating it would lose the line `kept`; writing to the
    // stream already open adds `a` and `b` after it.
    const ProcessResult appended =
        RunProcess({"/bin/sh", "-c", "exec \"$0\" sort \"$1\" -o \"$3\" >>\"$2\"", VERZANO_CLI,
                    list, log, stdoutName});
    EXPECT_EQ(appended.exitCode, 0) << appended.err;
    EXPECT_EQ(ReadFile(log), "kept\na\nb\n");

    // Sorted in place by root, another user's list stays theirs.
    const std::string theirs = dir.WriteFile("theirs.txt", "d\nc\n");
    // Giving a file away needs root. The steps are asserted because, without the other owner and
    // the narrow mode, the checks after the sort would prove nothing.
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0640), 0);
    EXPECT_EQ(Cli({"sort", theirs, "-o", theirs}).exitCode, 0);
    struct stat st {};
    ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    // The mask removes the file type from `st_mode` and leaves the permission bits, including
    // set-user-ID, set-group-ID and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(theirs), "c\nd\n");

    // A list the user may write, in a folder they may not.
    const std::string shared = dir.WriteFile("shared/list.txt", "f\ne\n");
    ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);
    // The user may not create or rename anything in this folder, so a new file cannot be moved
    // over the old one. The sort has to write into the existing file, which mode 0666 allows.
    const ProcessResult user = Cli({"sort", shared, "-o", shared}, kEnglish, std::nullopt, true);
    EXPECT_EQ(user.exitCode, 0) << user.err;
    EXPECT_EQ(ReadFile(shared), "e\nf\n");
}

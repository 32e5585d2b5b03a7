// verzano-cli expand and outline end to end, on real list files in their encodings.
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;

namespace {

// No shell in between: each argument reaches the program as it stands, so braces and blanks need
// no quoting.
ProcessResult Cli(std::vector<std::string> args) {
    args.insert(args.begin(), VERZANO_CLI);
    return RunProcess(args);
}

}  // namespace

TEST(CliExpand, WritesEveryCombinationInTheListsOwnEncoding) {
    TempDir dir;
    // "第{1-2}回\\ソ" in Shift-JIS with CR LF: ソ ends in the byte 0x5C.
    const std::string list =
        dir.WriteFile("list.txt", "\x91\xe6{1-2}\x89\xf1\\\x83\x5c\r\n{A-B}\r\n");
    const ProcessResult r = Cli({"expand", list, "-o", dir / "out.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The digits are written \x31 and \x32 because a plain 1 after \xe6 would be read as part of
    // that escape. The 0x5C that ends ソ must come through as half of a character, not as a
    // separator.
    EXPECT_EQ(ReadFile(dir / "out.txt"),
              "\x91\xe6\x31\x89\xf1\\\x83\x5c\r\n\x91\xe6\x32\x89\xf1\\\x83\x5c\r\nA\r\nB\r\n");
}

TEST(CliExpand, TheGuardAndInvalidGroupsFailWithStatusOne) {
    TempDir dir;
    // Filled beforehand, so that a refused run which had already opened or emptied its output
    // would show.
    const std::string out = dir.WriteFile("out.txt", "kept\n");
    // 1000 x 1000 makes 1,000,000 lines, which is over the limit that holds without --max; the
    // message has to give that number.
    const std::string big = dir.WriteFile("big.txt", "{1-1000}/{1-1000}\n");
    ProcessResult r = Cli({"expand", big, "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("1000000"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(out), "kept\n");  // refused: nothing written

    // A limit equal to the count is enough: --max is the highest number allowed, not the first one
    // refused.
    r = Cli({"expand", "--max", "1000000", big, "-o", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string expanded = ReadFile(out);
    EXPECT_EQ(std::count(expanded.begin(), expanded.end(), '\n'), 1000000);
    // The last group runs fastest, so 1000/999 is followed by 1000/1000.
    EXPECT_TRUE(expanded.ends_with("1000/999\n1000/1000\n"));

    const std::string odd = dir.WriteFile("odd.txt", "ok\n{abc}/{1-2}\n");
    r = Cli({"expand", odd});
    EXPECT_EQ(r.exitCode, 1);
    // An invalid group stays as plain text while the valid one beside it is still expanded. Unlike
    // the guard, this writes its output and only the status tells of the trouble.
    EXPECT_EQ(r.out, "ok\n{abc}/1\n{abc}/2\n");
    EXPECT_NE(r.err.find("2"), std::string::npos);
    EXPECT_NE(r.err.find("{abc}"), std::string::npos);

    // A limit that is no number is a mistake in the command line, hence 2 and not 1.
    EXPECT_EQ(Cli({"expand", "--max", "many", odd}).exitCode, 2);
}

TEST(CliExpand, RefusesWhatWouldNotFitBeforeMakingIt) {
    TempDir dir;
    // The second list would make 100,000^4 = 10^20 lines, more than 2^64 - 1 (about 1.8 x 10^19),
    // so a plain 64-bit product would wrap round to a smaller number and might pass the limit.
    const struct {
        const char* name;
        std::string list;
        const char* says;
    } cases[] = {
        // 100,000 lines within --max, but each 100 KB long: 10 GB.
        {"bytes", std::string(100'000, 'x') + "{1-100000}\n", "more than 1073741824 bytes"},
        {"lines past counting", "{1-100000}{1-100000}{1-100000}{1-100000}\n",
         "more than 18446744073709551614 lines"},
    };
    for (const auto& c : cases) {
        const std::string list = dir.WriteFile("list.txt", c.list);
        // The limit is 2^64 - 1, so the first list is well within it and has to be refused for its
        // bytes instead.
        const ProcessResult r = Cli({"expand", "--max", "18446744073709551615", list});
        EXPECT_EQ(r.exitCode, 1) << c.name << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << r.err;
        // The bound named for uncountable lines is one less than the --max given; the limit itself
        // must not turn up in either message.
        EXPECT_EQ(r.err.find("18446744073709551615"), std::string::npos) << c.name << r.err;
    }
}

TEST(CliOutline, PathsOrNothingWhenAnIndentDoesNotFit) {
    TempDir dir;
    // The "." on top and the closing count are part of the drawing, not folders, and give no path.
    const std::string tree =
        dir.WriteFile("tree.txt", ".\n├── 2027\n│   └── 企画\n└── 2028\n\n3 directories\n");
    ProcessResult r = Cli({"outline", tree});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "2027\n2027/企画\n2028\n");

    const std::string out = dir.WriteFile("out.txt", "kept\n");
    // Indents of 0, 2 and 3 blanks: c is deeper than b but fits no level, and a and b are held
    // back with it.
    const std::string uneven = dir.WriteFile("uneven.txt", "a\n  b\n   c\n");
    r = Cli({"outline", uneven, "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("3"), std::string::npos);
    EXPECT_EQ(ReadFile(out), "kept\n");

    const std::string up = dir.WriteFile("up.txt", "2027\n\t..\n\t\t企画\n");
    r = Cli({"outline", up, "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(out), "kept\n");
}

TEST(CliOutline, RefusesAPathTheEncodingCannotHoldBeforeWritingAny) {
    TempDir dir;
    // The wave dash U+301C has no code in Shift-JIS; its path is the third written.
    const std::string outline = dir.WriteFile("outline.txt", "a\n\tb\n\t〜\n");
    ProcessResult r = Cli({"outline", "--encoding", "shift-jis", outline});
    EXPECT_EQ(r.exitCode, 1);
    // Standard output cannot be taken back, so `a` and `a/b`, which Shift-JIS could hold, must not
    // have been written either.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    const std::string out = dir.WriteFile("out.txt", "kept\n");
    r = Cli({"outline", "--encoding", "shift-jis", outline, "-o", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(ReadFile(out), "kept\n");
}

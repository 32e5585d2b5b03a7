// verzano-cli with -z: lists of NUL-terminated names, end to end on real folders.
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using verzano::test::ProcessOptions;
using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;

namespace {

using namespace std::string_literals;

// `args` is a copy, so the program's path can be put in front. `input` may hold NULs, since a
// std::string carries its length.
ProcessResult Cli(std::vector<std::string> args, std::optional<std::string> input = {}) {
    args.insert(args.begin(), VERZANO_CLI);
    ProcessOptions options;
    options.input = std::move(input);
    options.environment = {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", std::nullopt}};
    return RunProcess(args, options);
}

// Every folder beneath `root`, relative to it, byte for byte.
std::set<std::string> Folders(const fs::path& root) {
    std::set<std::string> folders;
    // The iterator does not go into linked folders, although is_directory() is true for a link to
    // one. The result is a set, so two trees compare equal whatever order the file system lists
    // them in.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) {
            folders.insert(fs::relative(entry.path(), root).string());
        }
    }
    return folders;
}

}  // namespace

TEST(NulRecords, CollectThenCreateCarriesEveryNameAcross) {
    TempDir dir;
    // "a/b/c" also makes a and a/b, and "line\nbreak/tab\tinside" lies beneath a name listed
    // before it, so parents with odd names are carried across too.
    const std::vector<std::string> names = {
        "plain",         "line\nbreak", "line\nbreak/tab\tinside",
        "cr\rname",      "back\\slash", "back\\slash/資料 1",
        " edge blanks ", "trail\n",     "-starts-dash",
        "a/b/c",
    };
    for (const std::string& name : names) {
        dir.MakeDirs("src/" + name);
    }
    const ProcessResult collected = Cli({"collect", "-z", dir / "src"});
    // The output of this run is the input of the next, so there is no point in going on after a
    // failure.
    ASSERT_EQ(collected.exitCode, 0) << collected.err;
    EXPECT_EQ(collected.err, "");
    // The NUL ends each record and does not just separate them: the last one has it as well.
    EXPECT_TRUE(collected.out.ends_with('\0'));

    fs::create_directory(dir / "dest");
    const ProcessResult created = Cli({"create", "--null", "-", dir / "dest"}, collected.out);
    ASSERT_EQ(created.exitCode, 0) << created.err;
    const std::set<std::string> made = Folders(dir / "dest");
    EXPECT_EQ(made, Folders(dir / "src"));
    // Equal sets could also come from a name missing on both sides, so two of the hardest are
    // looked up by themselves.
    EXPECT_TRUE(made.count("line\nbreak/tab\tinside"));
    EXPECT_TRUE(made.count("back\\slash/資料 1"));

    // Without -z the same tree cannot travel: those names are left out and said so.
    const ProcessResult lines = Cli({"collect", dir / "src"});
    EXPECT_EQ(lines.exitCode, 1);
    EXPECT_EQ(lines.out.find("break"), std::string::npos) << lines.out;
}

TEST(NulRecords, CollectLeavesOutOnlyNamesThatAreNotText) {
    TempDir dir;
    dir.MakeDirs("src/ok\nname");
    // The byte 0xFF occurs nowhere in UTF-8, so this name is not text. Its child is, but has no
    // path without it.
    dir.MakeDirs("src/bad\xff/below");
    const ProcessResult r = Cli({"collect", "-z", dir / "src"});
    EXPECT_EQ(r.exitCode, 1);
    // The `s` suffix keeps the NUL in the expected text; a plain literal would be compared only up
    // to it.
    EXPECT_EQ(r.out, "ok\nname\0"s);
    EXPECT_NE(r.err.find("bad\\xFF"), std::string::npos) << r.err;
}

TEST(NulRecords, ReadingAndWritingTheRecords) {
    // In the `number` case the empty record stays empty but uses up a number: b gets 0001, the gap
    // takes 2 and a gets 0003. In the `outline` case only the tabs after a NUL are indents, so
    // "b\nc" is one name one level down and d lies beneath it.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string in;
        std::string out;
    } cases[] = {
        {"terminated", {"sort", "-z"}, "b\0a\0"s, "a\0b\0"s},
        {"last one unterminated", {"sort", "-z"}, "b\0a"s, "a\0b\0"s},
        {"empty records dropped by sort", {"sort", "-z"}, "\0b\0\0a\0"s, "a\0b\0"s},
        {"empty records kept and counted",
         {"number", "--after", "-z"},
         "b\0\0a"s,
         "b0001\0\0a0003\0"s},
        {"line breaks inside a name", {"sort", "--null"}, "x\ny\0a\r\n\0"s, "a\r\n\0x\ny\0"s},
        {"nothing", {"sort", "-z"}, "", ""},
        {"one empty record", {"sort", "-z"}, "\0"s, ""},
        {"a text with a line break",
         {"join", "-z", "--after", "\n_v2"},
         "a\0b\0"s,
         "a\n_v2\0b\n_v2\0"s},
        {"expand", {"expand", "-z"}, "x{1-2}\ny\0"s, "x1\ny\0x2\ny\0"s},
        {"outline", {"outline", "-z"}, "a\0\tb\nc\0\t\td\0"s, "a\0a/b\nc\0a/b\nc/d\0"s},
        {"a byte-order mark is a name's own",
         {"sort", "-z"},
         "\xEF\xBB\xBFz\0"s,
         "\xEF\xBB\xBFz\0"s},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // The list comes from standard input, so the "-" goes after the options of each case.
        args.push_back("-");
        const ProcessResult r = Cli(args, c.in);
        EXPECT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
}

TEST(NulRecords, OutputToAFileAndRefusals) {
    TempDir dir;
    const std::string list = dir.WriteFile("list", "b\0a\0"s);
    ProcessResult r = Cli({"sort", "-z", list, "-o", dir / "out"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir / "out"), "a\0b\0"s);

    // The names go out as they are: no encoding or line break to choose.
    for (const char* option : {"--encoding=shift-jis", "--eol=crlf"}) {
        r = Cli({"sort", "-z", option, list});
        // Refused as a mistake in the command line, before any name is sorted or written.
        EXPECT_EQ(r.exitCode, 2) << option;
        EXPECT_EQ(r.out, "") << option;
    }
    // The transformations work on text; a name that is not would come out changed.
    r = Cli({"sort", "-z", "-"}, "ok\0bad\xff\0"s);
    EXPECT_EQ(r.exitCode, 2);
    // The good first name is held back too: one that is not text stops the whole list.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("name 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bad\\xFF"), std::string::npos) << r.err;
}

TEST(NulRecords, CreateTakesNamesAsTheFileSystemHoldsThem) {
    TempDir dir;
    fs::create_directory(dir / "dest");
    // '\' is part of a name; bytes that are not UTF-8 are a name too; a line break is no end.
    const std::string list = "a\\b\0two\nlines/x\0raw\xff\0../up\0"s;
    // The fourth record would leave the destination. It is refused and sets the status, while the
    // three others are still made. The "line" of the message counts records, so the break inside
    // the second one does not shift it.
    const ProcessResult r = Cli({"create", "-z", "-", dir / "dest"}, list);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    // "a\\b" is one folder and not b within a; "two\nlines" is there because x needs its parent.
    EXPECT_EQ(Folders(dir / "dest"),
              (std::set<std::string>{"a\\b", "two\nlines", "two\nlines/x", "raw\xff"}));
}

TEST(NulRecords, CheckEndsEachRecordWithANul) {
    TempDir dir;
    dir.MakeDirs("dest/there");
    const std::string list = "there\0new\nname\0a\\b\0../up\0"s;
    const ProcessResult r = Cli({"check", "-z", "-", dir / "dest"}, list);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The name is the last field, so tabs or line breaks in it cannot be taken for the end of an
    // earlier one. Each record is a literal of its own because "\0" directly followed by a digit
    // would be read as one octal escape. A name marked windows-name is still new; only the one
    // outside the destination is refused.
    EXPECT_EQ(r.out,
              "1\texists\t-\t-\tthere\0"
              "2\tnew\t-\twindows-name\tnew\nname\0"
              "3\tnew\t-\twindows-name\ta\\b\0"
              "4\trefused\toutside\t-\t../up\0"s);
    // create --dry-run is the same check.
    EXPECT_EQ(Cli({"create", "--dry-run", "-z", "-", dir / "dest"}, list).out, r.out);
    // Without -z the backslash separates, as in the window.
    const ProcessResult lines = Cli({"check", "-", dir / "dest"}, "a\\b\n");
    // Here the path is b within a, so no part of it holds a backslash and the windows-name mark is
    // gone.
    EXPECT_EQ(lines.out, "1\tnew\t-\t-\ta\\b\n");
}

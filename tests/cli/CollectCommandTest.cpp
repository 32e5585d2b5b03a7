// verzano-cli collect end to end: the real program on real folders.
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using verzano::test::ProcessOptions;
using verzano::test::ProcessResult;
using verzano::test::ReadFile;
using verzano::test::RunProcess;
using verzano::test::TempDir;

namespace {

// `verzano-cli collect ARGS` run in `folder` (ARGS as the shell splits them), in English.
ProcessResult Collect(const std::string& folder, const std::string& args,
                      bool unprivileged = false) {
    // Both settings are fixed here so that a test's result does not hang on who runs it: the
    // messages compared word for word below need one language, whatever the caller's locale is.
    ProcessOptions options;
    options.unprivileged = unprivileged;
    options.environment = {{"LC_ALL", "en_US.UTF-8"}};
    // `folder` is pasted between single quotes and so must not hold one itself; `args` goes in
    // bare for the shell to split. With `&&` a failed `cd` never starts the program in the wrong
    // folder, and `exec` makes the exit code the program's own.
    return RunProcess(
        {"/bin/sh", "-c", "cd '" + folder + "' && exec '" VERZANO_CLI "' collect " + args},
        options);
}

}  // namespace

TEST(CollectCommand, PrintsTheNamesRelativeToTheFolderWithoutALeadingSeparator) {
    TempDir dir;
    dir.MakeDirs("T/B");
    dir.MakeDirs("T/A/a1");
    dir.MakeDirs("T/A/A2");
    dir.MakeDirs("T/資料/2024");
    dir.WriteFile("T/A/note.txt", "");
    TempDir scratch;
    // A parent comes before what is beneath it, and a1 before A2, where plain byte order would put
    // the capital first. note.txt is missing because files are not listed.
    const std::string names = "A\nA/a1\nA/A2\nB\n資料\n資料/2024\n";
    const struct {
        std::string folder;
        std::string args;
        std::string out;
    } cases[] = {
        {dir.Path().string(), "T", names},
        {dir / "T", ".", names},
        {dir.Path().string(), "T/", names},
        {dir.Path().string(), "T -o -", names},
        {dir / "T/B", ".", ""},
    };
    for (const auto& c : cases) {
        const ProcessResult o = Collect(c.folder, c.args);
        EXPECT_EQ(o.exitCode, 0) << c.args << o.err;
        EXPECT_EQ(o.out, c.out) << c.args;
        EXPECT_EQ(o.err, "") << c.args;
    }
    const ProcessResult toFile = Collect(dir.Path(), "T -o '" + (scratch / "names.txt") + "'");
    EXPECT_EQ(toFile.exitCode, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadFile(scratch / "names.txt"), names);
}

TEST(CollectCommand, RefusesWhatIsNotAFolder) {
    TempDir dir;
    dir.WriteFile("file.txt", "x");
    // The empty text names no folder at all, and the shell splits "a b" into two arguments.
    for (const char* args : {"file.txt", "missing", "", "a b"}) {
        const ProcessResult o = Collect(dir.Path(), args);
        EXPECT_EQ(o.exitCode, 2) << args;
        EXPECT_EQ(o.out, "") << args;
        EXPECT_NE(o.err, "") << args;
    }
}

TEST(CollectCommand, ReportsUnlistableFoldersOnStandardErrorWithStatusOne) {
    TempDir dir;
    dir.MakeLockedTree();
    // Run without privileges, since root may list a folder whatever its permission bits say.
    const ProcessResult o = Collect(dir.Path(), "T", true);
    EXPECT_EQ(o.exitCode, 1);
    // The locked folder is still named itself; only what lies beneath it is unknown.
    EXPECT_EQ(o.out, "locked\nopen\nopen/below\n");
    EXPECT_EQ(o.err,
              "verzano-cli: Folders that could not be listed: 1\n\n" + (dir / "T") + "/locked\n");
}

// A name that a list line cannot give back is left out, said, and the status is 1; a link is one
// name of its own.
TEST(CollectCommand, LeavesOutNamesAListCannotHoldWithStatusOne) {
    TempDir dir;
    dir.MakeDirs("T/A");
    dir.MakeDirs("T/two\nlines/below");
    dir.MakeDirs("T/back\\slash");
    // The target is resolved from the link's own folder, so "A" means T/A.
    fs::create_directory_symlink("A", dir / "T/link");
    const ProcessResult o = Collect(dir.Path(), "T");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.out, "A\nlink\n");
    // The count is 2, not 3: `below` goes with its parent and is not counted by itself.
    EXPECT_NE(o.err.find("Folders whose names a list cannot hold, left out with the folders "
                         "beneath them: 2"),
              std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find(dir / "T/two\\x0Alines"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find(dir / "T/back\\slash"), std::string::npos) << o.err;
}

// verzano-cli collect, run as its own process.
#include "AsNobody.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using verzano::test::ReadFile;
using verzano::test::TempDir;

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs `verzano-cli collect ARGS` in `folder` with its standard output and error caught in files
// of `scratch`.
Outcome Collect(const std::string& folder, const std::string& args, const TempDir& scratch) {
    const std::string out = scratch / "stdout";
    const std::string err = scratch / "stderr";
    const std::string command = "cd '" + folder + "' && '" VERZANO_CLI "' collect " + args + " >'" +
                                out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace

TEST(CollectCommand, PrintsTheNamesTheCollectionWouldAppend) {
    TempDir dir;
    dir.MakeDirs("T/B");
    dir.MakeDirs("T/A/a1");
    dir.MakeDirs("T/A/A2");
    dir.MakeDirs("T/資料/2024");
    dir.WriteFile("T/A/note.txt", "");
    TempDir scratch;
    const std::string names = "/A\n/A/a1\n/A/A2\n/B\n/資料\n/資料/2024\n";
    const struct {
        std::string folder;
        std::string args;
        std::string out;
    } cases[] = {
        {dir.Path().string(), "T", names},
        {dir / "T", ".", names},
        {dir.Path().string(), "T/", "A\nA/a1\nA/A2\nB\n資料\n資料/2024\n"},
        {dir / "T/B", ".", ""},
    };
    for (const auto& c : cases) {
        const Outcome o = Collect(c.folder, c.args, scratch);
        EXPECT_EQ(o.status, 0) << c.args << o.err;
        EXPECT_EQ(o.out, c.out) << c.args;
        EXPECT_EQ(o.err, "") << c.args;
    }
    const Outcome toFile = Collect(dir.Path(), "T -o '" + (scratch / "names.txt") + "'", scratch);
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadFile(scratch / "names.txt"), names);
}

TEST(CollectCommand, RefusesWhatIsNotAFolder) {
    TempDir dir;
    dir.WriteFile("file.txt", "x");
    TempDir scratch;
    for (const char* args : {"file.txt", "missing", "", "a b"}) {
        const Outcome o = Collect(dir.Path(), args, scratch);
        EXPECT_EQ(o.status, 2) << args;
        EXPECT_EQ(o.out, "") << args;
        EXPECT_NE(o.err, "") << args;
    }
}

TEST(CollectCommand, ReportsUnlistableFoldersOnStandardErrorWithStatusOne) {
    TempDir dir;
    dir.MakeDirs("T/locked/below");
    dir.MakeDirs("T/open");
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(dir / "T/locked", fs::perms::none);
    TempDir scratch;
    fs::permissions(scratch.Path(), fs::perms::all);
    EXPECT_EQ(verzano::test::RunAsNobody([&]() -> std::string {
                  const Outcome o = Collect(dir.Path(), "T", scratch);
                  if (o.status != 1) {
                      return "status " + std::to_string(o.status);
                  }
                  if (o.out != "/locked\n/open\n") {
                      return "output: " + o.out;
                  }
                  if (o.err != "一覧を取得できなかったフォルダが 1 件あります。\n\n" + (dir / "T") +
                                   "/locked\n") {
                      return "error output: " + o.err;
                  }
                  return {};
              }),
              "");
}

/*
 * Runs CreateFolders on short lists against real directories, with a ScriptedHost in place of the
 * dialogs. A test first queues the destination the browser will return and, where the run gets
 * that far, the answer to the closing question. It then compares three things: the returned
 * CreationResult, what the host recorded (progress, messages, questions, opened folders) and the
 * tree left on disk. The ResolveLevels tests stop earlier and check only which path a line
 * resolves to, and one test calls FailureReport directly.
 */
#include "engine/CreateFolders.h"
#include "engine/FolderTree.h"
#include "tests/support/Language.h"
#include "tests/support/Process.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

using namespace verzano;
using namespace std::string_literals;
using verzano::test::ScopedLanguage;
using verzano::test::ScriptedHost;
using verzano::test::TempDir;

namespace {
const std::string kQuestion = "処理が終了しました。\n作成したフォルダを今すぐ参照しますか？";

// The path a line names beneath the destination, as the run's folder tree resolves it; nullopt
// when it would climb above the destination.
std::optional<std::string> Resolved(const char* line,
                                    Separators separators = Separators::SlashAndBackslash) {
    const FolderList lines{std::string(line)};
    const FolderTree tree(lines, separators);
    const int folder = tree.FolderOf(0);
    // Only climbing out becomes nullopt. The tree has other special values too, such as kEmpty, so
    // callers pass a line that is not empty.
    if (folder == FolderTree::kClimbsOut) {
        return std::nullopt;
    }
    // Copied into a string because the tree is destroyed on return.
    return std::string(tree.Relative(folder));
}

}  // namespace

// An empty path means the destination itself and is a valid result, unlike nullopt. Empty levels
// vanish, so "\\x//y\" gives "x/y". Climbing is judged level by level: "A/../../B" goes to depth
// 1, 0, then -1, and is refused although a name follows. Only exactly "." and ".." are special;
// "..." and " .." are ordinary names.
TEST(ResolveLevels, BothSeparatorsDotsAndClimbing) {
    const struct {
        const char* line;
        std::optional<std::string> path;
    } cases[] = {
        {"A\\B\\C", "A/B/C"},
        {"A/B/C", "A/B/C"},
        {"  名前 付き  ", "  名前 付き  "},
        {"/lead", "lead"},
        {"\\\\x//y\\", "x/y"},
        {"A/./B/../C", "A/C"},
        {".", ""},
        {"A/..", ""},
        {"..", std::nullopt},
        {"A/../../B", std::nullopt},
        {"..\\x", std::nullopt},
        {"...", "..."},
        {" ..", " .."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resolved(c.line), c.path) << c.line;
    }
}

// With SlashOnly a backslash is part of the name, so "..\x" is one harmless level and "A\.." does
// not go back up, while "A/../.." still climbs out.
TEST(ResolveLevels, NamesFromTheFileSystemKeepTheirBackslashes) {
    const struct {
        const char* line;
        std::optional<std::string> path;
    } cases[] = {
        {"A\\B/C", "A\\B/C"},      {"\\", "\\"},       {"..\\x", "..\\x"},
        {"A/../..", std::nullopt}, {"A\\..", "A\\.."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resolved(c.line, Separators::SlashOnly), c.path) << c.line;
    }
}

TEST(CreateFolders, ProgressFollowsTheNonEmptyLinesAndTheQuestionEndsTheRun) {
    TempDir dir;
    ScriptedHost host;
    host.folders = {dir.Path().string()};
    host.answers = {Answer::No};
    const CreationResult result = CreateFolders(FolderList("A\n\nB\n\n"), host, {}, false,
                                                Separators::SlashAndBackslash, test::Work());

    EXPECT_TRUE(result.ran);
    EXPECT_EQ(host.browseTitles, std::vector<std::string>{"作成先フォルダの選択"});
    // The maximum counts empty lines as well: A, empty, B, empty.
    EXPECT_EQ(host.maxima, std::vector<int>{4});
    // Start at 0, then the number of each non-empty line (1 and 3), then back to 0. The empty last
    // line gives no step to 4.
    EXPECT_EQ(host.positions, (std::vector<int>{0, 1, 3, 0}));
    EXPECT_EQ(host.questions, std::vector<std::string>{kQuestion});
    // The question comes while the bar still stands at the last line handled; the reset to 0
    // follows the answer.
    EXPECT_EQ(host.positionsAtQuestion, std::vector<int>{3});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.openedFolders.empty());
    EXPECT_EQ(dir.Tree(), "A\nB\n");
}

// A folder that is already there counts as success, which is why "exists" can be listed twice
// without a failure. The CR of each CRLF must not end up in a name, while blanks around a name
// must stay.
TEST(CreateFolders, MakesEveryLevelWithEitherSeparatorAndKeepsBlanks) {
    TempDir dir;
    dir.MakeDirs("exists");
    ScriptedHost host;
    host.folders = {dir.Path().string() + "/"};  // a trailing separator is dropped
    host.answers = {Answer::Yes};
    const FolderList lines(
        "A\\B\\C\r\nX/Y/Z\r\n  空白  \r\nexists\r\nexists\r\n/lead\r\n日本語\\フォルダ\r\n");
    const CreationResult result =
        CreateFolders(lines, host, {}, false, Separators::SlashAndBackslash, test::Work());

    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(dir.Tree(),
              "  空白  \nA\nA/B\nA/B/C\nX\nX/Y\nX/Y/Z\nexists\nlead\n日本語\n日本語/フォルダ\n");
    EXPECT_EQ(host.openedFolders, std::vector<std::string>{dir.Path().string()});
    EXPECT_EQ(host.positions.back(), 0);
}

TEST(CreateFolders, CancelledBrowserTouchesNothing) {
    ScriptedHost host;
    // An empty path from the browser means it was cancelled. No answer is queued, since the run
    // must end before the question.
    host.folders = {""};
    const CreationResult result = CreateFolders(FolderList("A\nB"), host, {}, false,
                                                Separators::SlashAndBackslash, test::Work());
    EXPECT_FALSE(result.ran);
    EXPECT_TRUE(host.positions.empty());
    EXPECT_TRUE(host.maxima.empty());
    EXPECT_TRUE(host.questions.empty());
}

TEST(CreateFolders, EmptyLinesOnlyStillAskAndOpenTheDestination) {
    TempDir dir;
    ScriptedHost host;
    host.folders = {dir.Path().string()};
    host.answers = {Answer::Yes};
    CreateFolders(FolderList("\n\n\n"), host, {}, false, Separators::SlashAndBackslash,
                  test::Work());
    // The start and the final reset, with no step between them because no line names a folder.
    EXPECT_EQ(host.positions, (std::vector<int>{0, 0}));
    EXPECT_EQ(host.maxima, std::vector<int>{3});
    EXPECT_EQ(host.openedFolders, std::vector<std::string>{dir.Path().string()});
    EXPECT_EQ(dir.Tree(), "");
}

TEST(CreateFolders, RootDestinationJoinsWithOneSeparatorAndOpensTheRoot) {
    // "/" loses its separator like a drive root; "tmp" then names the existing /tmp.
    ScriptedHost host;
    host.folders = {"/"};
    host.answers = {Answer::Yes};
    const CreationResult result = CreateFolders(FolderList("tmp"), host, {}, false,
                                                Separators::SlashAndBackslash, test::Work());
    // The empty destination plus "/" plus "tmp" gives "/tmp"; keeping "/" would double the
    // separator. It must not be mistaken for the empty path of a cancelled browser.
    EXPECT_EQ(result.destination, "");
    EXPECT_TRUE(result.failures.empty());
    // The separator has to be put back for opening, since an empty path names no folder.
    EXPECT_EQ(host.openedFolders, std::vector<std::string>{"/"});
}

TEST(CreateFolders, FailedLinesAreReportedBeforeTheQuestionAndTheRunGoesOn) {
    const ScopedLanguage japanese(i18n::Language::Japanese);  // as the window shows it
    TempDir dir;
    dir.WriteFile("file", "x");
    ScriptedHost host;
    host.folders = {dir.Path().string()};
    host.answers = {Answer::No};
    // The system would take the NUL line only up to the NUL and make "nul".
    const FolderList lines("ok1\n../escape\nfile\nfile/below\n" + std::string(300, 'n') +
                           "\nA/../../B\nnul\0after\nok2\n"s);
    const CreationResult result =
        CreateFolders(lines, host, {}, false, Separators::SlashAndBackslash, test::Work());

    EXPECT_EQ(dir.Tree(), "ok1\nok2\n");
    ASSERT_EQ(result.failures.size(), 6u);
    EXPECT_EQ(result.failures[5].reason, FailureReason::InvalidName);
    ASSERT_EQ(host.messages.size(), 1u);
    // The s suffix on the last literal keeps the text after the NUL; a plain literal would be cut
    // off there when appended.
    EXPECT_EQ(host.messages[0],
              "作成できなかったフォルダが 6 件あります。\n"
              "\n2 行目: ../escape (作成先フォルダの外を指しています)"
              "\n3 行目: file (同じ名前のファイルがあります)"
              "\n4 行目: file/below (同じ名前のファイルがあります)"
              "\n5 行目: " +
                  std::string(300, 'n') +
                  " (名前が無効か長すぎます)"
                  "\n6 行目: A/../../B (作成先フォルダの外を指しています)"
                  "\n7 行目: nul\0after (名前が無効か長すぎます)"s);
    EXPECT_EQ(host.questions.size(), 1u);
    // Failed lines move the progress too: all eight are counted before the reset.
    EXPECT_EQ(host.positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST(CreateFolders, TheReportSpeaksTheLanguageInUse) {
    // The line number is printed as given, counting from 1. The error code matters for
    // SystemError, whose message is added to the report.
    const std::vector<LineFailure> failures{
        {2, "../up", FailureReason::OutsideDestination, {}},
        {5, "full", FailureReason::SystemError, std::error_code(ENOSPC, std::generic_category())},
    };
    const struct {
        i18n::Language language;
        const char* report;
    } cases[] = {
        {i18n::Language::English,
         "Folders that could not be created: 2\n"
         "\nline 2: ../up (it points outside the destination folder)"
         "\nline 5: full (system error: No space left on device)"},
        {i18n::Language::Japanese,
         "作成できなかったフォルダが 2 件あります。\n"
         "\n2 行目: ../up (作成先フォルダの外を指しています)"
         "\n5 行目: full (システムエラー: デバイスに空き領域がありません)"},
    };
    for (const auto& c : cases) {
        const ScopedLanguage language(c.language);
        EXPECT_EQ(FailureReport(failures), c.report);
    }
}

TEST(CreateFolders, ReportListsTheFirstTenFailures) {
    const ScopedLanguage japanese(i18n::Language::Japanese);
    TempDir dir;
    ScriptedHost host;
    host.folders = {dir.Path().string()};
    host.answers = {Answer::No};
    std::string text;
    for (int i = 0; i < 13; ++i) {
        text += "../x" + std::to_string(i) + "\n";
    }
    CreateFolders(FolderList(text), host, {}, false, Separators::SlashAndBackslash, test::Work());
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string& report = host.messages[0];
    EXPECT_NE(report.find("13 件あります"), std::string::npos);
    EXPECT_NE(report.find("10 行目: ../x9"), std::string::npos);
    EXPECT_EQ(report.find("11 行目"), std::string::npos);
    // The remainder is 13 failures less the 10 listed.
    EXPECT_TRUE(report.ends_with("\nほか 3 件"));
}

TEST(CreateFolders, NoAccessIsReportedAsSuch) {
    TempDir dir;
    dir.MakeDirs("locked");
    // Lets other users pass through the temporary directory, so that the refusal comes from
    // "locked" itself.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    const std::string locked = dir / "locked";
    const ScopedLanguage japanese(i18n::Language::Japanese);
    // Run without privileges because root may write regardless of permission bits. The checks come
    // back as one status, 0 when all of them hold.
    const int status = verzano::test::RunUnprivileged([&locked] {
        ScriptedHost host;
        host.folders = {locked};
        host.answers = {Answer::No};
        const CreationResult result = CreateFolders(FolderList("sub/deeper"), host, {}, false,
                                                    Separators::SlashAndBackslash, test::Work());
        // The size checks come first so that && never reads element 0 of an empty vector.
        const bool ok = result.failures.size() == 1 &&
                        result.failures[0].reason == FailureReason::NoAccess &&
                        host.messages.size() == 1 &&
                        host.messages[0].find("アクセスが拒否されました") != std::string::npos;
        return ok ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.Tree(), "locked\n");
}

// A destination gone since it was chosen (a drive unplugged, a share's folder removed) is not
// made again beneath what is left: every line fails, one at a time and wide alike, and nothing
// appears where the destination was.
TEST(CreateFolders, ADestinationThatVanishedIsNotMadeAgain) {
    for (const int workers : {1, 8}) {
        TempDir dir;
        // Neither "drive" nor "dest" is ever created, so the destination is missing together with
        // its parent.
        const std::string gone = dir / "drive/dest";
        ScriptedHost host;
        host.folders = {gone};
        host.answers = {Answer::No};
        const CreationResult result =
            CreateFolders(FolderList("a\na/b\n.\n"), host, {}, false, Separators::SlashAndBackslash,
                          {.workers = workers});
        // The line "." names the destination itself and must fail like the others, not pass as a
        // folder already there.
        ASSERT_EQ(result.failures.size(), 3u) << workers << " wide";
        for (const LineFailure& failure : result.failures) {
            EXPECT_EQ(failure.error, std::error_code(ENOENT, std::generic_category()));
        }
        // Looks at the parent, so that remaking even the first part of the path is noticed.
        EXPECT_FALSE(std::filesystem::exists(dir / "drive")) << workers << " wide";
    }
}

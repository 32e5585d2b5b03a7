// Ranges, alternatives and outlines expanded into plain lines.
#include "engine/ExpandGroups.h"
#include "engine/OutlinePaths.h"
#include "tests/support/Lines.h"

#include <gtest/gtest.h>

using namespace verzano;
using verzano::test::LinesOf;
using verzano::test::ListOf;
using Kind = verzano::ListProblem::Kind;
using V = std::vector<std::string>;

namespace {

// Expands the lines and drops the problems found, so tests that care about those build the
// Expansion themselves.
V Expanded(const V& lines) {
    return LinesOf(Expansion(ListOf(lines)).Lines());
}

}  // namespace

// The end of a range counts only if a step lands on it: {0-25/10} stops at 20. Written zeros set
// the width, so {098-101} gives 098 to 101, while {8-11} is not padded. Full-width digits and
// letters stay full-width. An alternative may be empty or a range itself, and a backslash protects
// the next character only inside a group.
TEST(Expand, EveryRangeKind) {
    const struct {
        const char* line;
        V out;
    } cases[] = {
        {"{1-3}", {"1", "2", "3"}},
        {"第{01-03}回", {"第01回", "第02回", "第03回"}},
        {"{8-11}", {"8", "9", "10", "11"}},
        {"{098-101}", {"098", "099", "100", "101"}},
        {"{3-1}", {"3", "2", "1"}},
        {"{10-8}", {"10", "9", "8"}},
        {"{0-30/10}", {"0", "10", "20", "30"}},
        {"{0-25/10}", {"0", "10", "20"}},
        {"{9-1/4}", {"9", "5", "1"}},
        {"Cam_{A-D}", {"Cam_A", "Cam_B", "Cam_C", "Cam_D"}},
        {"{x-z}", {"x", "y", "z"}},
        {"{C-A}", {"C", "B", "A"}},
        {"{A-E/2}", {"A", "C", "E"}},
        {"{０９-１１}", {"０９", "１０", "１１"}},
        {"{Ａ-Ｃ}", {"Ａ", "Ｂ", "Ｃ"}},
        {"{ｘ-ｚ}", {"ｘ", "ｙ", "ｚ"}},
        {"{企画;開発;試験}", {"企画", "開発", "試験"}},
        {"{1-3;7;10-11}", {"1", "2", "3", "7", "10", "11"}},
        {"report{;_v2}", {"report", "report_v2"}},
        {"{Cam-A;Cam-B}", {"Cam-A", "Cam-B"}},  // no range: two names
        {"{1\\-3;x}", {"1-3", "x"}},
        {"{a\\;b;c}", {"a;b", "c"}},
        {"{\\{x\\};y}", {"{x}", "y"}},
        {"a\\b/{1-2}", {"a\\b/1", "a\\b/2"}},  // outside a group a backslash is a separator
        {"5", {"5"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Expanded({c.line}), c.out) << c.line;
        // Lines without a group, the empty one included, pass through unchanged and are not a
        // problem.
        EXPECT_TRUE(Expansion(ListOf({c.line})).Problems().empty()) << c.line;
    }
}

// The last group changes fastest. The first line gives 2 x 12 = 24 paths, so index 11 is 2026/12
// and index 12 starts 2027/01. Index 24 is the line without a group, and the last four come from 2
// x 2.
TEST(Expand, GroupsCombineInReadingOrderOnEveryLevel) {
    const Expansion expansion(ListOf({"{2026-2027}/{01-12}", "固定", "{a;b}/x/{1-2}"}));
    EXPECT_EQ(expansion.Count(), 24u + 1u + 4u);
    const V lines = LinesOf(expansion.Lines());
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "2026/01");
    EXPECT_EQ(lines[1], "2026/02");
    EXPECT_EQ(lines[12], "2027/01");
    EXPECT_EQ(lines[23], "2027/12");
    EXPECT_EQ(V(lines.begin() + 24, lines.end()), (V{"固定", "a/x/1", "a/x/2", "b/x/1", "b/x/2"}));
}

// A bad group is kept as text, so nothing the user typed gets lost. Both ends of a range must be
// of one kind: 1 and b, A and z, or a normal and a full-width digit do not go together. A step of
// 0 would never reach the end. With nested braces the outer pair stays as text while the inner
// range is still expanded.
TEST(Expand, InvalidGroupsStayAsTypedAndAreReported) {
    const struct {
        const char* line;
        V out;
        Kind kind;
        const char* text;
    } cases[] = {
        {"{abc}", {"{abc}"}, Kind::NotAGroup, "{abc}"},
        {"{}", {"{}"}, Kind::EmptyGroup, "{}"},
        {"x{1-3", {"x{1-3"}, Kind::Unclosed, "{1-3"},
        {"{1-b}", {"{1-b}"}, Kind::BadRange, "{1-b}"},
        {"{A-z}", {"{A-z}"}, Kind::BadRange, "{A-z}"},
        {"{1-９}", {"{1-９}"}, Kind::BadRange, "{1-９}"},
        {"{1-9/0}", {"{1-9/0}"}, Kind::BadRange, "{1-9/0}"},
        {"{1-9999999999999999999}",
         {"{1-9999999999999999999}"},
         Kind::RangeTooLarge,
         "{1-9999999999999999999}"},
        {"{a{1-2}}", {"{a1}", "{a2}"}, Kind::Nested, "{a{"},
    };
    for (const auto& c : cases) {
        const Expansion expansion(ListOf({"ok", c.line}));
        EXPECT_EQ(LinesOf(expansion.Lines()), [&] {
            V all{"ok"};
            all.insert(all.end(), c.out.begin(), c.out.end());
            return all;
        }()) << c.line;
        EXPECT_EQ(expansion.Problems(), (std::vector<ListProblem>{{2, c.kind, c.text}})) << c.line;
    }
}

// The number of lines is the product of the group sizes, so it is known without making a single
// one.
TEST(Expand, CountsWithoutExpanding) {
    // The guard weighs the count before anything is made; a product beyond 64 bits saturates.
    EXPECT_EQ(Expansion(ListOf({"{1-1000000}/{1-1000000}"})).Count(), 1000000000000u);
    // A product that wrapped around could come out small and slip past a limit; holding it at the
    // maximum keeps it too large.
    EXPECT_EQ(Expansion(ListOf({std::string(8, 'x') + "{1-999999999999999999}"
                                                      "{1-999999999999999999}"}))
                  .Count(),
              UINT64_MAX);
}

// Every line weighs its length in bytes plus one for the line end. The first case gives 6 for
// plain, 1 for the empty line and 51 for the range (nine lines of 3 + 1 and three of 4 + 1),
// together 58. Full-width digits take three bytes each, so counting characters would fall short.
TEST(Expand, WeighsTheBytesWithoutExpanding) {
    const struct {
        V in;
    } cases[] = {
        {{"plain", "", "x{1-12}y"}},
        {{"{01-120/7}_{a-c;zz}"}},
        {{"{120-1/9}", "{０１-１２}{Ａ-Ｃ}"}},
        {{"{8-12;1-3}-{9-11}"}},
        {{"{0-1000}/{98-102}"}},
    };
    for (const auto& c : cases) {
        const Expansion expansion(ListOf(c.in));
        std::uint64_t bytes = 0;
        // Really makes each line and adds up the sizes, as the measure for the calculated weight.
        expansion.Emit([&](std::string_view line) { bytes += line.size() + 1; });
        EXPECT_EQ(expansion.Bytes(), bytes) << c.in.front();
    }
    // A long line times a large range is weighed, not made; four large ranges saturate.
    EXPECT_EQ(Expansion(ListOf({std::string(100'000, 'x') + "{1-100000}"})).Bytes(),
              100'000ull * 100'001ull + 488'895ull);
    // Four ranges of 10^5 give 10^20 lines, more than the roughly 1.8 x 10^19 that 64 bits can
    // hold.
    EXPECT_EQ(Expansion(ListOf({"{1-100000}{1-100000}{1-100000}{1-100000}"})).Count(),
              Expansion::kSaturated);
    EXPECT_EQ(Expansion(ListOf({"{1-999999999999999999}{1-99}"})).Bytes(), Expansion::kSaturated);
}

// One level may be two blanks, four blanks, a tab or a full-width blank. With two, the four blanks
// before 資料 mean the second level, below 企画, giving 2027/企画/資料. In tree output a root of "." adds
// no level, while a named root becomes the first one, and the directory count after the empty line
// is ignored. Where entries repeat their whole path, the parent's part is taken off.
TEST(Outline, EachFormBecomesPathsParentsFirst) {
    const V expected{"2027", "2027/企画", "2027/企画/資料", "2027/開発", "2028"};
    const struct {
        const char* name;
        V in;
        V out;
    } cases[] = {
        {"blanks", {"2027", "  企画", "    資料", "  開発", "2028"}, expected},
        {"tabs", {"2027", "\t企画", "\t\t資料", "", "\t開発", "2028"}, expected},
        {"full-width blanks", {"2027", "　企画", "　　資料", "　開発", "2028"}, expected},
        {"four blanks", {"2027", "    企画", "        資料", "    開発", "2028"}, expected},
        {"markdown", {"- 2027", "  - 企画", "    * 資料", "  1. 開発", "+ 2028"}, expected},
        {"tree",
         {".", "├── 2027", "│   ├── 企画", "│   │   └── 資料", "│   └── 開発", "└── 2028", "",
          "5 directories"},
         expected},
        {"tree -F, ASCII",
         {".", "|-- 2027/", "|   |-- 企画/", "|   |   `-- 資料/", "|   `-- 開発/", "`-- 2028/", "",
          "5 directories, 0 files"},
         expected},
        {"tree with no-break spaces",
         {".", "├──\u00a02027", "│\u00a0\u00a0 └──\u00a0企画"},
         {"2027", "2027/企画"}},
        {"tree of a named root",
         {"top", "├── a", "│   └── b", "└── c"},
         {"top", "top/a", "top/a/b", "top/c"}},
        {"tree -df",
         {".", "├── ./2027", "│   ├── ./2027/企画", "│   │   └── ./2027/企画/資料",
          "│   └── ./2027/開発", "└── ./2028"},
         expected},
        {"tree -f of a named root with blanks",
         {"top", "├── top/a b", "│   └── top/a b/c", "└── top/d"},
         {"top", "top/a b", "top/a b/c", "top/d"}},
        {"tree of a root of several levels", {"a/b", "└── c"}, {"a/b", "a/b/c"}},
        {"a separator after names", {"2027/", "  企画/"}, {"2027", "2027/企画"}},
    };
    for (const auto& c : cases) {
        const OutlineResult result = OutlineToPaths(ListOf(c.in));
        EXPECT_EQ(LinesOf(result.paths), c.out) << c.name;
        EXPECT_TRUE(result.problems.empty()) << c.name;
    }
}

// A single bad line stops the whole conversion, so no half-converted list comes back. With a level
// of two blanks, three fit no level, and six would be level 3 directly below level 1. A level must
// be one plain name: "..", "." and inner separators are refused, and a tree root may be neither
// absolute nor above the current folder.
TEST(Outline, AnIndentThatDoesNotFitChangesNothing) {
    const struct {
        const char* name;
        V in;
        int line;
        Kind kind;
    } cases[] = {
        {"uneven", {"a", "  b", "   c"}, 3, Kind::UnevenIndent},
        {"tab after blanks", {"a", "  b", "\tc"}, 3, Kind::MixedIndent},
        {"tab and blank on one line", {"a", " \tb"}, 2, Kind::MixedIndent},
        {"two levels down", {"a", "  b", "      c"}, 3, Kind::IndentTooDeep},
        {"first line indented", {"  a", "b"}, 1, Kind::IndentTooDeep},
        {"tree line without branch", {".", "├── a", "stray", "└── b"}, 3, Kind::UnevenIndent},
        {"parent level", {"2027", "  ..", "    企画"}, 2, Kind::BadLevel},
        {"current level in Markdown", {"- a", "  - ."}, 2, Kind::BadLevel},
        {"separator in a level", {"a", "\tb/c"}, 2, Kind::BadLevel},
        {"backslash in a level", {"a\\b"}, 1, Kind::BadLevel},
        {"tree entry with a separator", {".", "├── a", "│   └── x/b"}, 3, Kind::BadLevel},
        {"tree -f entry of another parent", {".", "├── ./a", "│   └── ./x/b"}, 3, Kind::BadLevel},
        {"tree root above", {"..", "└── a"}, 1, Kind::BadLevel},
        {"absolute tree root", {"/srv", "└── a"}, 1, Kind::BadLevel},
        {"tree branch to a parent", {".", "└── .."}, 2, Kind::BadLevel},
    };
    for (const auto& c : cases) {
        const OutlineResult result = OutlineToPaths(ListOf(c.in));
        EXPECT_EQ(result.paths.Count(), 0) << c.name;
        // Stops the test before front() is called, which needs at least one element. Only the
        // first problem is compared; more may follow it.
        ASSERT_FALSE(result.problems.empty()) << c.name;
        EXPECT_EQ(result.problems.front().line, c.line) << c.name;
        EXPECT_EQ(result.problems.front().kind, c.kind) << c.name;
    }
}

#include "engine/FindText.h"
#include "tests/support/Lines.h"

#include <gtest/gtest.h>

using namespace verzano;
using verzano::test::LinesOf;
using verzano::test::ListOf;

namespace {

using V = std::vector<std::string>;

}  // namespace

TEST(FindText, StepsForwardExactAsToCaseAndNeverWraps) {
    const FolderList lines = ListOf({"abc abc", "xABCx", "", "企画abc"});
    const struct {
        std::string text;
        TextHit from;
        std::optional<TextHit> hit;
    } cases[] = {
        {"abc", {0, 0}, TextHit{0, 0}},
        {"abc", {0, 1}, TextHit{0, 4}},
        {"abc", {0, 5}, TextHit{3, 6}},  // after the multi-byte 企画
        {"ABC", {0, 0}, TextHit{1, 1}},
        {"abc", {3, 7}, std::nullopt},    // no wrap-around to the top
        {"abc", {1, 99}, TextHit{3, 6}},  // past a line's end: the next lines
        {"", {0, 0}, std::nullopt},
        {"Abc", {0, 0}, std::nullopt},
        {"c a", {0, 0}, TextHit{0, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindText(lines, c.text, c.from), c.hit)
            << c.text << " from " << c.from.line << ":" << c.from.offset;
    }
}

TEST(ReplaceAll, SearchesEachLineAgainAndAlwaysEnds) {
    const struct {
        V in;
        std::string text;
        std::string replacement;
        std::optional<V> out;
    } cases[] = {
        {{"aabb"}, "ab", "a", V{"aa"}},  // a replacement forms a new occurrence
        {{"xa ya", "a"}, "a", "b", V{"xb yb", "b"}},
        {{"aaa"}, "aa", "a", V{"a"}},
        {{"abab"}, "ab", "ba", V{"bbaa"}},         // bubbles until no "ab" is left
        {{"a", "ba"}, "a", "ab", V{"ab", "bab"}},  // holds the text: each old one once
        {{"aXa"}, "a", "aa", V{"aaXaa"}},
        {{"企画/資料"}, "資料", "議事録", V{"企画/議事録"}},
        {{"abc", ""}, "x", "y", std::nullopt},  // nothing found: nothing to change
        {{"abc"}, "", "y", std::nullopt},
        {{"abc"}, "b", "", V{"ac"}},
    };
    for (const auto& c : cases) {
        const std::optional<FolderList> result = ReplaceAll(ListOf(c.in), c.text, c.replacement);
        ASSERT_EQ(result.has_value(), c.out.has_value()) << c.text << " -> " << c.replacement;
        if (result) {
            EXPECT_EQ(LinesOf(*result), *c.out) << c.text << " -> " << c.replacement;
        }
    }
}

TEST(ReplaceAll, ARunawayLineFallsBackToOnePass) {
    // Each replacement of "ab" in "aab" by "bbaa" forms a new "ab" and the line grows without end:
    // the line gets its one occurrence replaced once; the other lines as usual.
    const std::optional<FolderList> result = ReplaceAll(ListOf({"aab", "xab"}), "ab", "bbaa");
    ASSERT_TRUE(result);
    EXPECT_EQ(LinesOf(*result), (V{"abbaa", "xbbaa"}));
}

#include "engine/FolderList.h"
#include "tests/support/Lines.h"

#include <gtest/gtest.h>

#include <vector>

using verzano::FolderList;

using verzano::test::LinesOf;

TEST(FolderList, CountsLinesByTheFinalBreakRule) {
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        V lines;
    } cases[] = {
        {"", V{}},
        {"a", V{"a"}},
        {"a\r\nb", V{"a", "b"}},
        {"a\r\n", V{"a"}},
        {"a\r\n\r\n", V{"a", ""}},
        {"a\n\nb\n\n", V{"a", "", "b", ""}},
        {"\n", V{""}},
        {" x \r\n\r\n", V{" x ", ""}},
        {"a\rb\n", V{"a\rb"}},  // a lone CR is no line break
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(FolderList(c.text)), c.lines) << c.text;
    }
}

TEST(FolderList, EditsKeepOtherLinesAndSurviveCompaction) {
    FolderList list("one\ntwo\n\nfour\n");
    ASSERT_EQ(list.Count(), 4);
    // Many replacements of a long line force the buffer to be compacted several times.
    for (int round = 0; round < 200; ++round) {
        list.Replace(1, std::string(100, static_cast<char>('a' + round % 26)));
    }
    list.Append(list.Line(0));  // a view of the list itself
    list.Replace(2, list.Line(3));
    EXPECT_EQ(LinesOf(list),
              (std::vector<std::string>{"one", std::string(100, 'r'), "four", "four", "one"}));
    EXPECT_EQ(list.Text("\r\n", true),
              "one\r\n" + std::string(100, 'r') + "\r\nfour\r\nfour\r\none\r\n");
    EXPECT_TRUE(list.EndsWithBreak());
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text("\n", true), "");
}

TEST(FolderList, InsertsAndErasesRunsOfLines) {
    FolderList list("a\nb\nc");
    const std::string_view added[] = {"x", "", "y"};
    list.Insert(1, added);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"a", "x", "", "y", "b", "c"}));
    list.Insert(list.Count(), "end");
    list.Insert(0, "start");
    list.Erase(2, 3);
    EXPECT_EQ(LinesOf(list), (std::vector<std::string>{"start", "a", "b", "c", "end"}));
    EXPECT_EQ(list.TextBytes(), 11u);
    EXPECT_THROW(list.Insert(6, "z"), std::out_of_range);
    EXPECT_THROW(list.Erase(3, 3), std::out_of_range);

    // Views of the list's own lines stay good while a run of them is inserted: the buffer grows
    // before the first is stored.
    FolderList big;
    std::vector<std::string_view> own;
    for (int i = 0; i < 100; ++i) {
        big.Append(std::string(50, static_cast<char>('a' + i % 26)));
    }
    for (int i = 0; i < 100; ++i) {
        own.push_back(big.Line(i));
    }
    big.Insert(0, own);
    ASSERT_EQ(big.Count(), 200);
    EXPECT_EQ(big.Line(99), std::string(50, 'v'));
    EXPECT_EQ(big.Line(199), std::string(50, 'v'));

    // Erasing most lines compacts the buffer; the rest keep their text.
    big.Erase(0, 190);
    EXPECT_EQ(big.Line(0), std::string(50, 'm'));
    EXPECT_EQ(big.TextBytes(), 500u);
}

TEST(FolderList, SameLinesComparesTheLinesOnly) {
    EXPECT_TRUE(FolderList("a\nb\n").SameLines(FolderList("a\r\nb")));
    EXPECT_FALSE(FolderList("a\nb").SameLines(FolderList("a\nc")));
    EXPECT_FALSE(FolderList("ab\n").SameLines(FolderList("a\nb")));
    EXPECT_FALSE(FolderList("a\n\n").SameLines(FolderList("a\n")));
    EXPECT_TRUE(FolderList("").SameLines(FolderList()));
}

TEST(FolderList, LongestLineIsTheFirstOfTheLongestInBytes) {
    EXPECT_EQ(FolderList("a\nccc\nbb\nddd\n").LongestLine(), 1);
    EXPECT_EQ(FolderList("ab\n\xE8\xB3\x87").LongestLine(), 1);  // one character, three bytes
    EXPECT_EQ(FolderList("").LongestLine(), -1);
}

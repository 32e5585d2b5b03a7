#include "FolderList.h"

#include <gtest/gtest.h>

#include <vector>

using verzano::FolderList;

namespace {
std::vector<std::string> LinesOf(const FolderList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) {
        lines.emplace_back(list.Line(i));
    }
    return lines;
}
}  // namespace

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

// The folder tree of a list: each line resolved once into the folder it names, each folder once,
// after the folder above it, however the lines spell it.
#include "engine/FolderTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace verzano;

namespace {

// Each line as the tree sees it: the folder's path, or what it is when it names none.
std::vector<std::string> Described(const FolderTree& tree) {
    std::vector<std::string> lines;
    for (int i = 0; i < tree.Lines(); ++i) {
        const int folder = tree.FolderOf(i);
        lines.push_back(folder == FolderTree::kEmpty      ? "(empty)"
                        : folder == FolderTree::kHoldsNul ? "(NUL)"
                        : folder == FolderTree::kClimbsOut
                            ? "(outside)"
                            : "[" + std::string(tree.Relative(folder)) + "]");
    }
    return lines;
}

}  // namespace

TEST(FolderTree, EachLineNamesItsFolderAsTheRunResolvesIt) {
    static constexpr char kText[] = "a/b\n\na\\c\n./a//b/.\nx/../y\n../up\n.\nn\0ul\n/a/b/c\n";
    const FolderList lines(std::string(kText, sizeof kText - 1));
    const FolderTree tree(lines, Separators::SlashAndBackslash);
    EXPECT_EQ(Described(tree),
              (std::vector<std::string>{"[a/b]", "(empty)", "[a/c]", "[a/b]", "[y]", "(outside)",
                                        "[]", "(NUL)", "[a/b/c]"}));
    // a, a/b, a/c, y, the destination itself, a/b/c: each once, each after its parent.
    ASSERT_EQ(tree.Count(), 6);
    EXPECT_EQ(tree.FolderOf(3), tree.FolderOf(0));
    for (int folder = 0; folder < tree.Count(); ++folder) {
        const int parent = tree.Parent(folder);
        EXPECT_LT(parent, folder);
        if (parent >= 0) {
            EXPECT_EQ(std::string(tree.Relative(parent)) + "/",
                      tree.Relative(folder).substr(0, tree.Relative(parent).size() + 1));
        }
    }
    EXPECT_EQ(tree.Parent(tree.FolderOf(0)), tree.Parent(tree.FolderOf(2)));

    // With names from the file system only '/' separates: "a\c" is one name.
    const FolderTree records(lines, Separators::SlashOnly);
    EXPECT_EQ(Described(records)[2], "[a\\c]");

    std::string path;
    tree.Absolute(tree.FolderOf(8), "/dest", path);
    EXPECT_EQ(path, "/dest/a/b/c");
    tree.Absolute(tree.FolderOf(6), "", path);  // the root "/" as the destination
    EXPECT_EQ(path, "");
}

// Lines written otherwise than they resolve ('\\' between their levels) keep paths of the
// tree's own, over many blocks of it, each whole.
TEST(FolderTree, PathsOfLinesWrittenOtherwiseStayWhole) {
    std::string text;
    std::string path;
    for (int i = 0; i < 4000; ++i) {
        path += (path.empty() ? "" : "\\") + std::string("level") + std::to_string(i % 37);
        text += path + "\n";
        if (i % 40 == 39) {
            path.clear();
        }
    }
    const FolderList lines(text);
    const FolderTree tree(lines, Separators::SlashAndBackslash);
    for (int i = 0; i < lines.Count(); ++i) {
        std::string expected(lines.Line(i));
        std::replace(expected.begin(), expected.end(), '\\', '/');
        ASSERT_EQ(tree.Relative(tree.FolderOf(i)), expected) << "line " << i + 1;
    }
}

/*
 * Runs the commands that turn one folder list into another: sorting, adding serial numbers and
 * adding typed text. Sorting changes the list in place and goes through a list box passed in by
 * the caller, which the tests read afterwards and use again. The joins return a new list, and
 * joining typed text first asks a scripted host, whose empty answer yields no list.
 */
#include "engine/ListTransforms.h"
#include "tests/support/Lines.h"
#include "tests/support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace verzano;
using verzano::test::LinesOf;
using verzano::test::ListOf;
using verzano::test::ScriptedHost;

namespace {

// Copies the box in its own order, empty items included, so a caller that compares it with a
// sorted list may have to take those out first.
std::vector<std::string> ItemsOf(const SortedList& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.Count(); ++i) {
        items.push_back(box.Item(i));
    }
    return items;
}

// Fixed here so that the expected order does not depend on the locale of the machine.
const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

}  // namespace

using V = std::vector<std::string>;

TEST(SortLines, DropsEmptyLinesKeepsDuplicatesAndBlanks) {
    const struct {
        V in;
        V out;
    } cases[] = {
        {{"banana", "", "Apple", "cherry", "banana"}, {"Apple", "banana", "banana", "cherry"}},
        {{"", "", ""}, {}},
        {{}, {}},
        {{"b", " ", "a", " a"}, {" ", " a", "a", "b"}},
        {{"b\\x", "B", "a/y", "A"}, {"A", "a/y", "B", "b\\x"}},
        // A U+FEFF that starts a line is text, not a mark to drop.
        {{"b", "\uFEFFa"}, {"\uFEFFa", "b"}},
    };
    for (const auto& c : cases) {
        FolderList lines = ListOf(c.in);
        SortedList box(kJapanese);
        SortLines(lines, box);
        EXPECT_EQ(LinesOf(lines), c.out);
        // The box holds the empty lines that the list drops: the first case puts 5 lines in the
        // box and leaves 4 in the list.
        EXPECT_EQ(box.Count(), static_cast<int>(c.in.size()))
            << "the scratch list keeps every line";
    }
}

TEST(SortLines, CaseInsensitiveLocaleOrderAndEqualsInAddedOrder) {
    FolderList lines = ListOf({"b", "B", "a", "A", "Ä", "z", "議事録", "あ", "ア", "10", "9"});
    SortedList box(kJapanese);
    // SortLines must empty the box before it fills it, or this item would show up in both
    // comparisons below.
    box.Add("leftover from an earlier command");
    SortLines(lines, box);
    // Digits before letters (by character, not numeric value), accents after the plain letter,
    // kana before kanji; case does not decide the order, so equals keep their order.
    EXPECT_EQ(LinesOf(lines), (V{"10", "9", "a", "A", "Ä", "b", "B", "z", "あ", "ア", "議事録"}));
    EXPECT_EQ(ItemsOf(box), LinesOf(lines));
}

// A long list (sorted by keys) whose lines were edited in place, so that its text is no longer in
// line order: the sorted list holds its own lines in the list box's order, empty ones left out.
TEST(SortLines, EditedLongListsComeOutInTheListBoxsOrder) {
    // Multiplying by 37 and taking the rest by 101 scatters the numbers and repeats them, so the
    // input is out of order and has near-equal lines. Every seventh line is empty.
    V in;
    for (int i = 0; i < 300; ++i) {
        in.push_back(i % 7 == 0 ? ""
                                : "資料" + std::to_string((i * 37) % 101) + (i % 2 ? "a" : "B"));
    }
    FolderList lines = ListOf(in);
    // Replaces 60 lines: the 20 whose index is a multiple of 15 become empty and the other 40
    // become Latin text, whose numbers fall as the index rises.
    for (int i = 0; i < 300; i += 5) {
        lines.Replace(i, i % 3 ? "edited " + std::to_string(300 - i) : "");
    }
    SortedList box(kJapanese);
    SortLines(lines, box);
    V items = ItemsOf(box);
    // The sorted list leaves the empty lines out but the box does not, so they are removed before
    // comparing.
    std::erase(items, "");
    EXPECT_EQ(LinesOf(lines), items);
    EXPECT_LT(items.size(), in.size());
    // The comparison puts edited lines before all others and treats the rest as equal. The check
    // therefore fails as soon as an edited line follows a kanji one, whatever the order inside the
    // two groups.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a.starts_with("edited") && !b.starts_with("edited");
    })) << "Latin before kanji";
}

TEST(SortLines, NaturalOrderComparesNumbersByValueInEveryCollation) {
    // Covers a fullwidth digit (２ sorts between 1 and 10), leading zeros (x007 counts as 7 and
    // follows x6) and numbers after a dot (1.9 before 1.10).
    const V in{"12月", "資料100", "1月", "資料２", "資料10", "2月",  "資料1", "10月",
               "b2",   "A10",     "a2",  "v1.10",  "v1.9",   "x007", "x6"};
    const struct {
        const char* name;
        QLocale locale;
        V out;
    } cases[] = {
        {"Japanese",
         kJapanese,
         {"1月", "2月", "10月", "12月", "a2", "A10", "b2", "v1.9", "v1.10", "x6", "x007", "資料1",
          "資料２", "資料10", "資料100"}},
        {"English",
         QLocale(QLocale::English, QLocale::UnitedStates),
         {"1月", "2月", "10月", "12月", "a2", "A10", "b2", "v1.9", "v1.10", "x6", "x007", "資料1",
          "資料２", "資料10", "資料100"}},
        {"code points",
         QLocale::c(),
         {"1月", "2月", "10月", "12月", "a2", "A10", "b2", "v1.9", "v1.10", "x6", "x007", "資料1",
          "資料２", "資料10", "資料100"}},
    };
    for (const auto& c : cases) {
        FolderList lines = ListOf(in);
        SortedList box(c.locale);
        SortLines(lines, box, true);
        EXPECT_EQ(LinesOf(lines), c.out) << c.name;
        // Emptied, the scratch list is back in plain order: "10" before "9" by character.
        FolderList plain = ListOf({"9", "10"});
        // Leaves out the flag on the same box. A natural order that stuck from the call before
        // would give "9", "10".
        SortLines(plain, box);
        EXPECT_EQ(LinesOf(plain), (V{"10", "9"})) << c.name;
    }
}

// An empty line gets no number but uses one up, so B on the third line becomes 0003B and not
// 0002B. A number already in the text is kept, and the new one is put in front of it.
TEST(JoinSerialNumbers, NumbersAreLinePositionsAndEmptyLinesUseTheirs) {
    const struct {
        JoinPosition position;
        V in;
        V out;
    } cases[] = {
        {JoinPosition::Before, {"A", "", "B", "", "C"}, {"0001A", "", "0003B", "", "0005C"}},
        {JoinPosition::After, {"A", "", "B", "", "C"}, {"A0001", "", "B0003", "", "C0005"}},
        {JoinPosition::Before, {" ", "A\\B"}, {"0001 ", "0002A\\B"}},
        {JoinPosition::Before, {"0001A"}, {"00010001A"}},
    };
    for (const auto& c : cases) {
        FolderList lines = ListOf(c.in);
        EXPECT_EQ(LinesOf(JoinSerialNumbers(lines, c.position)), c.out);
    }
}

TEST(JoinSerialNumbers, GrowsPastFourDigits) {
    // 10001 breaks and a last word make 10002 lines. Index 9999 is thus the 10000th line, the
    // first to need five digits.
    FolderList lines(std::string(10001, '\n') + "last");
    lines.Replace(9999, "x");
    lines = JoinSerialNumbers(lines, JoinPosition::Before);
    EXPECT_EQ(lines.Line(9999), "10000x");
    EXPECT_EQ(lines.Line(10001), "10002last");
    EXPECT_EQ(lines.Line(9998), "");
}

TEST(JoinText, JoinsExactlyWhatWasTyped) {
    const struct {
        JoinPosition position;
        const char* typed;
        V out;
        const char* caption;
    } cases[] = {
        {JoinPosition::Before, "X", {"XA", "", "XB"}, "文字列の結合(前)"},
        {JoinPosition::After, "X", {"AX", "", "BX"}, "文字列の結合(後)"},
        {JoinPosition::After, " ", {"A ", "", "B "}, "文字列の結合(後)"},
        {JoinPosition::Before, "上位\\", {"上位\\A", "", "上位\\B"}, "文字列の結合(前)"},
    };
    for (const auto& c : cases) {
        FolderList lines = ListOf({"A", "", "B"});
        ScriptedHost host;
        host.inputs = {c.typed};
        const std::optional<FolderList> joined = JoinText(lines, c.position, host);
        ASSERT_TRUE(joined);
        EXPECT_EQ(LinesOf(*joined), c.out);
        // Comparing the whole vector also shows that the question was asked exactly once.
        EXPECT_EQ(host.inputCaptions, V{c.caption});
    }
}

// An empty answer gives no list at all, so a caller can tell it apart from a join that returned
// the same lines.
TEST(JoinText, EmptyAnswerChangesNothing) {
    FolderList lines = ListOf({"A", "", "B"});
    ScriptedHost host;
    host.inputs = {""};
    EXPECT_FALSE(JoinText(lines, JoinPosition::Before, host));
    EXPECT_EQ(LinesOf(lines), (V{"A", "", "B"}));
}

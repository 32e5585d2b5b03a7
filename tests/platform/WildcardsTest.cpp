#include "platform/rtl/Wildcards.h"

#include <gtest/gtest.h>

TEST(FileMask, MatchesWildcardsInEitherLetterCase) {
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "noext", true},
        {"*.*", ".", true},
        {"*.txt", "a.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", ".txt", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "a表c", true},  // '?' is one character, not one byte
        {"??", "表", false},
        {"*x*y", "axxbxy", true},
        {"*x*y", "axxbx", false},
        {"*", "", true},
        {"Ä*", "äpfel", true},             // Unicode letters fold too
        {"ｔｅｓｔ*", "ＴＥＳＴ1", true},  // so do full-width ones
        {"a*", "\xff\xfe", false},
        {"?\xfe", "\xff\xfe", true},   // a stray byte is a character of its own
        {"*\xff", "\xc3\xbf", false},  // and not the letter ÿ
        {"*s*", "**s**", true},
        // A star and plain ASCII after it: the end of the name decides, still folded.
        {"*.txt", "txt", false},
        {"*.txt", "表.TxT", true},
        {"*.txt", "a.tx\xff", false},
        {"*K", "a\u212A", true},  // the Kelvin sign folds to k
        {"*s", "\u017F", true},   // and the long s to s
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::TFileMask(c.mask).Matches(c.name), c.matches) << c.mask << " " << c.name;
    }
    EXPECT_TRUE(rtl::HasWildcards("a?"));
    EXPECT_TRUE(rtl::HasWildcards("*"));
    EXPECT_FALSE(rtl::HasWildcards("a.txt"));
}

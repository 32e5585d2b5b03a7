// Characters that look like others in Japanese fonts, found by the check.
#include "engine/CheckLines.h"
#include "engine/LookAlikes.h"
#include "i18n/Messages.h"
#include "tests/support/TempDir.h"
#include "tests/support/Work.h"

#include <gtest/gtest.h>

using namespace verzano;
using verzano::test::TempDir;

namespace {

struct Case {
    const char* list;
    ListEncoding encoding;
    std::vector<std::string> words;  // WarningWords of each non-empty line
    int warned;
};

}  // namespace

TEST(LookAlikes, TheCheckWarnsOfCharactersThatLookLikeOthers) {
    TempDir dir;
    const Case cases[] = {
        // The yen sign is the one of the three look-alikes of "\" that is no separator.
        {"2026\u00A5資料\n2026\\資料\n￥100\n", ListEncoding::Utf8, {"yen-sign", "-", "-"}, 1},
        // A wave dash alone is warned of; the fullwidth tilde only beside one.
        {"1〜3\n", ListEncoding::Utf8, {"wave-dash"}, 1},
        {"1～3\n", ListEncoding::Utf8, {"-"}, 0},
        {"1～3\n1〜3\n", ListEncoding::Utf8, {"fullwidth-tilde", "wave-dash"}, 2},
        // From a Shift-JIS file, what it cannot hold: the wave dash, the yen sign, an emoji.
        {"1～3\n表\\ソ\n1〜3\n円\u00A5\n絵😀\n",
         ListEncoding::ShiftJis,
         {"fullwidth-tilde", "-", "wave-dash,not-shift-jis", "yen-sign,not-shift-jis",
          "not-shift-jis"},
         4},
        {"絵😀\n", ListEncoding::Utf8, {"-"}, 0},
        // Added to the check's own warnings, and counted once per line.
        {"a<b\u00A5\n", ListEncoding::Utf8, {"windows-name,yen-sign"}, 1},
    };
    for (const Case& c : cases) {
        const CheckResult result = CheckLines(FolderList(c.list), dir.Path().string(), c.encoding,
                                              Separators::SlashAndBackslash, test::Work());
        std::vector<std::string> words;
        for (const CheckedLine& line : result.lines) {
            words.push_back(WarningWords(line));
        }
        EXPECT_EQ(words, c.words) << c.list;
        EXPECT_EQ(result.totals.warned, c.warned) << c.list;
    }
}

TEST(LookAlikes, TheWarningsAreToldInTheLanguageInUse) {
    TempDir dir;
    const CheckResult result =
        CheckLines(FolderList("\u00A5〜\n"), dir.Path().string(), ListEncoding::Utf8,
                   Separators::SlashAndBackslash, test::Work());
    ASSERT_EQ(result.lines.size(), 1u);
    const i18n::Language before = i18n::CurrentLanguage();
    i18n::UseLanguage(i18n::Language::Japanese);
    const std::vector<std::string> japanese = WarningTexts(result.lines[0]);
    i18n::UseLanguage(i18n::Language::English);
    const std::vector<std::string> english = WarningTexts(result.lines[0]);
    i18n::UseLanguage(before);
    EXPECT_EQ(english,
              (std::vector<std::string>{
                  "holds the yen sign \u00A5 (U+00A5), which Japanese fonts draw like the "
                  "level separator \\",
                  "holds the wave dash 〜 (U+301C), which looks like the fullwidth tilde ～ "
                  "(U+FF5E) and which Shift-JIS cannot hold"}));
    EXPECT_EQ(japanese,
              (std::vector<std::string>{
                  "円記号 ¥ (U+00A5) を含みます。日本語のフォントでは区切りの \\ と同じに"
                  "見えます",
                  "波ダッシュ 〜 (U+301C) を含みます。全角チルダ ～ (U+FF5E) と見分けにくく、"
                  "Shift-JIS では保存できません"}));
}

#include "engine/KeyedSort.h"
#include "engine/LineCollation.h"
#include "engine/ListTransforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using namespace verzano;

namespace {

// Lines where a keyed order could part from the full comparison: letter case, width, kana,
// accents, digits (in natural order by value), blanks and separators, lines equal in the
// collation, long common beginnings (beyond a key prefix), characters outside the BMP and lone
// surrogates, control characters ICU ignores whole, the empty line, digit runs too long to count
// in one byte, and lines that part inside a number of digits other than ASCII's.
const std::u16string kTrickyLines[] = {
    u"apple",
    u"Apple",
    u"APPLE",
    u"banana",
    u"Banana",
    u"ａｐｐｌｅ",
    u"Ａ",
    u"A",
    u"a",
    u"ｚ",
    u"z",
    u"か",
    u"カ",
    u"ｶ",
    u"が",
    u"ガ",
    u"ｶﾞ",
    u"きゃ",
    u"キャ",
    u"きや",
    u"ー",
    u"Äpfel",
    u"apfel",
    u"äpfel",
    u"résumé",
    u"resume",
    u"Résumé",
    u"cote",
    u"côte",
    u"coté",
    u"côté",
    u"file2",
    u"file10",
    u"file02",
    u"file１０",
    u"file٣",
    u"2月",
    u"10月",
    u"資料２",
    u"資料10",
    u"資料1",
    u"v1.10",
    u"v1.9",
    u"b９Ä",
    u"b９０-",
    u"b٩Ä",
    u"b٩٠-",
    u"007",
    u"7",
    u"0",
    u"00",
    u"１",
    u"x",
    u"X",
    u" a",
    u"a ",
    u"\u3000a",
    u"a/b",
    u"a\\b",
    u"a-b",
    u"a_b",
    u"ab",
    u"a.b",
    u"資料",
    u"会議",
    u"ｶｲｷﾞ",
    u"長い共通の接頭辞を持つフォルダの名前/1",
    u"長い共通の接頭辞を持つフォルダの名前/2",
    u"長い共通の接頭辞を持つフォルダの名前/10",
    u"verylongcommonprefix_a",
    u"verylongcommonprefix_B",
    u"verylongcommonprefix_a",
    u"\U00010400",
    u"\U00010428",
    u"\U0001F600",
    u"\uFF21\U0001F600",
    std::u16string(1, u'\xD800'),
    std::u16string(1, u'\xDC00'),
    u"\uFFFF",
    u"\u0001",
    u"\u0001a",
    u"",
    std::u16string(1, u'\0'),
    std::u16string(u"a\0b", 3),
    u"x" + std::u16string(254, u'9'),
    u"x" + std::u16string(255, u'1'),
    u"x" + std::u16string(300, u'1') + u"a",
    u"x" + std::u16string(300, u'1') + u"B",
};

struct Text {
    std::u16string buffer;
    std::vector<TextSpan> spans;
};

Text TextOf(const std::vector<std::u16string>& lines) {
    Text text;
    for (const auto& line : lines) {
        text.spans.push_back({text.buffer.size(), line.size()});
        text.buffer += line;
    }
    return text;
}

// `copies` of the tricky lines in a shuffled order (the same each run).
Text TrickyText(int copies) {
    std::vector<std::u16string> lines;
    for (int c = 0; c < copies; ++c) {
        lines.insert(lines.end(), std::begin(kTrickyLines), std::end(kTrickyLines));
    }
    Text text = TextOf(lines);
    std::shuffle(text.spans.begin(), text.spans.end(), std::mt19937(27));
    return text;
}

// What random lines are made of: kana of both kinds and widths (a voiced mark on its own too),
// kanji, letters of both cases and widths, digits of both widths, blanks, accents precomposed and
// combining, letters some locales tailor (ß, v and w, å), separators.
const std::u16string_view kPieces[] = {
    u"あ", u"か", u"が",     u"ア", u"カ", u"ガ", u"ｶ", u"ﾞ",  u"ｱ",  u"ー",
    u"ゃ", u"資", u"料",     u"会", u"議", u"a",  u"A", u"b",  u"B",  u"z",
    u"Z",  u"ａ", u"Ａ",     u"ｚ", u"0",  u"1",  u"2", u"9",  u"０", u"１",
    u"９", u" ",  u"\u3000", u"\t", u"ä",  u"Ä",  u"å", u"ö",  u"é",  u"e\u0301",
    u"ß",  u"ss", u"v",      u"w",  u"-",  u"_",  u"/", u"\\", u".",
};

// Random lines of up to a dozen pieces, a fifth of them after a beginning long enough to fill a
// key prefix, so that the full comparison decides between them.
std::vector<std::u16string> RandomLines(std::mt19937& random, int count) {
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 12);
    std::bernoulli_distribution common(0.2);
    std::vector<std::u16string> lines;
    for (int i = 0; i < count; ++i) {
        std::u16string line = common(random) ? u"共通の長いフォルダの名前/" : u"";
        for (int n = length(random); n > 0; --n) {
            line += kPieces[piece(random)];
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

std::string Utf8(std::u16string_view line) {
    return QStringView(line).toString().toStdString();
}

// Every pair of lines whose key prefixes differ: the prefixes' byte order is the comparison's.
// The first pair that disagrees is reported.
void ExpectPrefixesAgree(const LineCollation& collation, const std::vector<std::u16string>& lines,
                         const std::string& what) {
    std::vector<LineCollation::Prefix> prefixes;
    for (const auto& line : lines) {
        prefixes.push_back(collation.PrefixOf(line));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (prefixes[i] == prefixes[j]) {
                continue;
            }
            const int byKey = Sign(
                std::memcmp(prefixes[i].data(), prefixes[j].data(), LineCollation::kPrefixBytes));
            const int byComparison = Sign(collation.Compare(lines[i], lines[j]));
            if (byKey != byComparison) {
                ADD_FAILURE() << what << ": \"" << Utf8(lines[i]) << "\" / \"" << Utf8(lines[j])
                              << "\": keys say " << byKey << ", the comparison " << byComparison;
                return;
            }
        }
    }
}

// The pairwise order the keys must give exactly: a stable sort by the full comparison.
std::vector<TextSpan> PairwiseOrder(const QLocale& locale, bool natural, const Text& text) {
    const LineCollation collation(locale, natural);
    std::vector<TextSpan> spans = text.spans;
    const auto view = [&](const TextSpan& s) {
        return QStringView(text.buffer.data() + s.offset, static_cast<qsizetype>(s.length));
    };
    std::stable_sort(spans.begin(), spans.end(), [&](const TextSpan& a, const TextSpan& b) {
        return collation.Compare(view(a), view(b)) < 0;
    });
    return spans;
}

// The lines the keyed sort puts in order, in that order.
std::vector<TextSpan> KeyedOrder(const QLocale& locale, bool natural, const Text& text) {
    std::vector<TextSpan> spans;
    for (const std::uint32_t i :
         SortByCollationKeys(locale, natural, text.buffer.data(), text.spans)) {
        spans.push_back(text.spans.at(i));
    }
    return spans;
}

std::vector<std::size_t> OffsetsOf(const std::vector<TextSpan>& spans) {
    std::vector<std::size_t> offsets;
    for (const TextSpan& s : spans) {
        offsets.push_back(s.offset);
    }
    return offsets;
}

}  // namespace

// Every collation, plain and natural, on one thread (a few lines) and on two (many copies, where
// equal lines must keep their order across the halves): the very order of the pairwise sort.
TEST(KeyedSort, GivesThePairwiseOrderExactly) {
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Japanese, QLocale::Japan),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France)};
    for (const QLocale& locale : locales) {
        for (const bool natural : {false, true}) {
            for (const int copies : {1, 400}) {
                const Text text = TrickyText(copies);
                const std::vector<TextSpan> keyed = KeyedOrder(locale, natural, text);
                EXPECT_EQ(OffsetsOf(keyed), OffsetsOf(PairwiseOrder(locale, natural, text)))
                    << locale.name().toStdString() << (natural ? " natural, " : ", ") << copies
                    << " copies";
            }
        }
    }
}

// Where two key prefixes differ, they must order the lines as the comparison does; lines whose
// keys run past the prefix show it most.
TEST(KeyedSort, PrefixesNeverContradictTheComparison) {
    const std::vector<std::u16string> lines(std::begin(kTrickyLines), std::end(kTrickyLines));
    for (const bool natural : {false, true}) {
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Japanese, QLocale::Japan)}) {
            ExpectPrefixesAgree(LineCollation(locale, natural), lines,
                                locale.name().toStdString() + (natural ? " natural" : ""));
        }
    }
}

// Random lines in five collations, plain and natural: the keys order every pair as the full
// comparison does, and the keyed sort (on two threads) leaves every adjacent pair in the
// comparison's order, equal lines in the order added.
TEST(KeyedSort, KeysAgreeWithTheComparisonOnRandomLines) {
    constexpr unsigned kSeed = 20261216;
    std::mt19937 random(kSeed);
    const QLocale locales[] = {QLocale(QLocale::Japanese, QLocale::Japan),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::Swedish, QLocale::Sweden), QLocale::c()};
    for (const QLocale& locale : locales) {
        for (const bool natural : {false, true}) {
            const std::string what = "seed " + std::to_string(kSeed) + ", " +
                                     locale.name().toStdString() + (natural ? " natural" : "");
            const LineCollation collation(locale, natural);
            const std::vector<std::u16string> lines = RandomLines(random, 6000);
            ExpectPrefixesAgree(collation, {lines.begin(), lines.begin() + 300}, what);

            const Text text = TextOf(lines);
            const std::vector<std::uint32_t> order =
                SortByCollationKeys(locale, natural, text.buffer.data(), text.spans);
            ASSERT_EQ(order.size(), lines.size());
            for (std::size_t k = 1; k < order.size(); ++k) {
                const std::uint32_t a = order[k - 1];
                const std::uint32_t b = order[k];
                const int c = collation.Compare(lines[a], lines[b]);
                ASSERT_TRUE(c < 0 || (c == 0 && a < b))
                    << what << ": \"" << Utf8(lines[a]) << "\" (line " << a << ") before \""
                    << Utf8(lines[b]) << "\" (line " << b << ")";
            }
        }
    }
}

// Where the collation is the code points, a run of digits stands where the digits stand, whatever
// their width: full-width digits equal half-width ones by value and so sort before letters too
// (other full-width characters stay where their code puts them).
TEST(KeyedSort, NaturalCodePointsPlaceFullWidthDigitsAsDigits) {
    const std::vector<std::u16string> in{u"b", u"１", u"a", u"1", u"Ａ", u"/", u"２", u":"};
    const std::vector<std::u16string> expected{u"/", u"１", u"1", u"２", u":", u"a", u"b", u"Ａ"};
    // The same order whatever order the lines come in, pairwise or keyed.
    for (int round = 0; round < 3; ++round) {
        Text text = TextOf(in);
        std::shuffle(text.spans.begin(), text.spans.end(), std::mt19937(round));
        const std::vector<TextSpan> keyed = KeyedOrder(QLocale::c(), true, text);
        std::vector<std::u16string> lines;
        for (const TextSpan& s : keyed) {
            lines.push_back(text.buffer.substr(s.offset, s.length));
        }
        // "1" and "１" are equal: they keep their order of the moment.
        const bool halfFirst = std::find(lines.begin(), lines.end(), u"1") <
                               std::find(lines.begin(), lines.end(), u"１");
        std::vector<std::u16string> want = expected;
        if (halfFirst) {
            std::swap(want[1], want[2]);
        }
        EXPECT_EQ(lines, want) << "round " << round;
        EXPECT_EQ(OffsetsOf(keyed), OffsetsOf(PairwiseOrder(QLocale::c(), true, text)))
            << "round " << round;
    }
}

// Lines that part inside a number of full-width or Arabic-Indic digits compare by the number's
// value in a locale's collation, a tailored one too (where ICU's own comparison reads on from the
// difference and puts "９Ä" after "９０-").
TEST(KeyedSort, NaturalOrderReadsWholeNumbersOfEveryDigit) {
    for (const QLocale& locale :
         {QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Swedish, QLocale::Sweden),
          QLocale(QLocale::English, QLocale::UnitedStates)}) {
        const LineCollation collation(locale, true);
        EXPECT_LT(collation.Compare(u"９Ä", u"９０-"), 0) << locale.name().toStdString();
        EXPECT_LT(collation.Compare(u"b٩Ä", u"b٩٠-"), 0) << locale.name().toStdString();
        // Parting at an ASCII digit of such a number: 1002 before 10001.
        EXPECT_LT(collation.Compare(u"x１０02", u"x１０001"), 0) << locale.name().toStdString();
        EXPECT_LT(collation.Compare(u"x٩٠02", u"x٩٠001"), 0) << locale.name().toStdString();
    }
}

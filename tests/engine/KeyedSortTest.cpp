#include "engine/KeyedSort.h"
#include "engine/LineCollation.h"
#include "engine/ListTransforms.h"

#include <gtest/gtest.h>

#include <QCollator>

#include <algorithm>
#include <random>

using namespace verzano;

namespace {

// Lines where a keyed order could part from the collator's own comparison: letter case, width,
// kana, accents, digits (in natural order by value), blanks and separators, lines equal to the
// collator, long common beginnings (beyond a key prefix), characters outside the BMP and lone
// surrogates, control characters ICU ignores whole, the empty line, and digit runs too long to
// count in one byte.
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

// `copies` of the tricky lines in a shuffled order (the same each run).
Text TrickyText(int copies) {
    Text text;
    for (int c = 0; c < copies; ++c) {
        for (const auto& line : kTrickyLines) {
            text.spans.push_back({text.buffer.size(), line.size()});
            text.buffer += line;
        }
    }
    std::shuffle(text.spans.begin(), text.spans.end(), std::mt19937(27));
    return text;
}

QCollator CollatorOf(const QLocale& locale, bool natural) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(natural);
    return collator;
}

// The pairwise order the keys must give exactly: a stable sort with the collator's comparison
// (in natural order by code points where the collation is the code points).
std::vector<TextSpan> PairwiseOrder(const QCollator& collator, const Text& text) {
    const bool codePoints = collator.numericMode() && collator.locale().language() == QLocale::C;
    std::vector<TextSpan> spans = text.spans;
    const auto view = [&](const TextSpan& s) {
        return QStringView(text.buffer.data() + s.offset, static_cast<qsizetype>(s.length));
    };
    std::stable_sort(spans.begin(), spans.end(), [&](const TextSpan& a, const TextSpan& b) {
        return (codePoints ? CompareNaturalCodePoints(view(a), view(b))
                           : collator.compare(view(a), view(b))) < 0;
    });
    return spans;
}

// The lines the keyed sort puts in order, in that order.
std::vector<TextSpan> KeyedOrder(const QCollator& collator, const Text& text) {
    std::vector<TextSpan> spans;
    for (const std::uint32_t i : SortByCollationKeys(collator, text.buffer.data(), text.spans)) {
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
                const QCollator collator = CollatorOf(locale, natural);
                const Text text = TrickyText(copies);
                const std::vector<TextSpan> keyed = KeyedOrder(collator, text);
                EXPECT_EQ(OffsetsOf(keyed), OffsetsOf(PairwiseOrder(collator, text)))
                    << locale.name().toStdString() << (natural ? " natural, " : ", ") << copies
                    << " copies";
            }
        }
    }
}

// Where two key prefixes differ, they must order the lines as the comparison does; lines whose
// keys run past the prefix show it most.
TEST(KeyedSort, PrefixesNeverContradictTheComparison) {
    for (const bool natural : {false, true}) {
        for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Japanese, QLocale::Japan)}) {
            const QCollator collator = CollatorOf(locale, natural);
            LineCollation collation(collator);
            for (const auto& a : kTrickyLines) {
                for (const auto& b : kTrickyLines) {
                    const auto pa = collation.PrefixOf(a);
                    const auto pb = collation.PrefixOf(b);
                    if (pa != pb) {
                        EXPECT_EQ(pa < pb, collation.Compare(a, b) < 0)
                            << locale.name().toStdString() << " "
                            << QString::fromStdU16String(a).toStdString() << " / "
                            << QString::fromStdU16String(b).toStdString();
                    }
                }
            }
        }
    }
}

// Where the collation is the code points, a run of digits stands where the digits stand, whatever
// their width: full-width digits equal half-width ones by value and so sort before letters too
// (other full-width characters stay where their code puts them).
TEST(KeyedSort, NaturalCodePointsPlaceFullWidthDigitsAsDigits) {
    const QCollator collator = CollatorOf(QLocale::c(), true);
    const std::vector<std::u16string> in{u"b", u"１", u"a", u"1", u"Ａ", u"/", u"２", u":"};
    const std::vector<std::u16string> expected{u"/", u"１", u"1", u"２", u":", u"a", u"b", u"Ａ"};
    // The same order whatever order the lines come in, pairwise or keyed.
    for (int round = 0; round < 3; ++round) {
        Text text;
        for (const auto& line : in) {
            text.spans.push_back({text.buffer.size(), line.size()});
            text.buffer += line;
        }
        std::shuffle(text.spans.begin(), text.spans.end(), std::mt19937(round));
        const std::vector<TextSpan> keyed = KeyedOrder(collator, text);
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
        EXPECT_EQ(OffsetsOf(keyed), OffsetsOf(PairwiseOrder(collator, text))) << "round " << round;
    }
}

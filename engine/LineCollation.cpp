#include "engine/LineCollation.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uiter.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <vector>

namespace verzano {

namespace {

// The value of a digit, half- or full-width, or -1.
int DigitValue(char16_t u) {
    return u >= u'0' && u <= u'9'             ? u - u'0'
           : u >= u'\uFF10' && u <= u'\uFF19' ? u - u'\uFF10'
                                              : -1;
}

// Where a run of digits stands among other characters: where the digits do, whatever their width.
// Full-width digits compared by their own code would land after every Latin letter, while their
// value ties them to the half-width ones: such an order would have no consistent answer.
constexpr char16_t kDigitRunPlace = u'0';

// Skips a run of digits starting at `at`: returns where its significant digits start (after
// leading zeros) and leaves `at` after the run.
qsizetype SkipDigitRun(QStringView s, qsizetype& at) {
    while (at < s.size() && DigitValue(s[at].unicode()) == 0) {
        ++at;
    }
    const qsizetype significant = at;
    while (at < s.size() && DigitValue(s[at].unicode()) >= 0) {
        ++at;
    }
    return significant;
}

// Appends bytes to a prefix until it is full; tells whether there is room left.
class PrefixWriter {
  public:
    explicit PrefixWriter(LineCollation::Prefix& prefix) : prefix_(prefix) { prefix_.fill(0); }
    bool Full() const { return at_ == prefix_.size(); }
    void Byte(std::uint8_t b) {
        if (!Full()) {
            prefix_[at_++] = b;
        }
    }
    // A code unit in as few bytes as keep the units' order: ASCII in one, the rest of the
    // units below U+4000 (Latin, Greek, kana) in two, every other in three.
    void Unit(char16_t u) {
        if (u < 0x80) {
            Byte(static_cast<std::uint8_t>(u));
        } else if (u < 0x4000) {
            Byte(static_cast<std::uint8_t>(0x80 | (u >> 8)));
            Byte(static_cast<std::uint8_t>(u & 0xFF));
        } else {
            Byte(0xC0);
            Byte(static_cast<std::uint8_t>(u >> 8));
            Byte(static_cast<std::uint8_t>(u & 0xFF));
        }
    }
    // A count in one byte below 255, else in nine.
    void Count(std::uint64_t count) {
        if (count < 0xFF) {
            Byte(static_cast<std::uint8_t>(count));
            return;
        }
        Byte(0xFF);
        for (int shift = 56; shift >= 0; shift -= 8) {
            Byte(static_cast<std::uint8_t>(count >> shift));
        }
    }

  private:
    LineCollation::Prefix& prefix_;
    std::size_t at_ = 0;
};

// Case-folded UTF-16 code units, as QStringView's case-insensitive comparison compares them: a low
// surrogate is folded with the high one before it, and the high one stays as it is.
void FoldedUnitsPrefix(QStringView line, LineCollation::Prefix& prefix) {
    PrefixWriter out(prefix);
    char16_t last = 0;
    for (qsizetype i = 0; i < line.size() && !out.Full(); ++i) {
        const char16_t u = line[i].unicode();
        char32_t folded = QChar::toCaseFolded(char32_t(u));
        if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(last)) {
            folded = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(last, u)));
        }
        last = u;
        out.Unit(static_cast<char16_t>(folded));
    }
}

// The natural order of CompareNaturalCodePoints as bytes: other characters as their folded code
// unit, a run of digits as the digits' place, its count of significant digits and each of them.
void NaturalCodePointsPrefix(QStringView line, LineCollation::Prefix& prefix) {
    PrefixWriter out(prefix);
    qsizetype i = 0;
    while (i < line.size() && !out.Full()) {
        const char16_t u = line[i].unicode();
        if (DigitValue(u) < 0) {
            out.Unit(static_cast<char16_t>(QChar::toCaseFolded(char32_t(u))));
            ++i;
            continue;
        }
        const qsizetype from = SkipDigitRun(line, i);
        const auto count = static_cast<std::uint64_t>(i - from);
        out.Unit(kDigitRunPlace);
        out.Count(count);
        for (qsizetype k = from; k < i; ++k) {
            out.Byte(static_cast<std::uint8_t>(DigitValue(line[k].unicode())));
        }
    }
}

const UChar* Units(QStringView line) {
    return reinterpret_cast<const UChar*>(line.utf16());
}

// The code point at `i`, a lone surrogate as itself; 0 (no digit) past the end.
char32_t CodePointAt(QStringView line, qsizetype i) {
    if (i >= line.size()) {
        return 0;
    }
    const char16_t u = line[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(u, line[i + 1].unicode());
    }
    return u;
}

// Below U+0660 the only decimal digits are ASCII's, told without asking ICU.
bool IsDigit(char32_t c) {
    return c < 0x660 ? c >= u'0' && c <= u'9' : u_isdigit(static_cast<UChar32>(c));
}

// A decimal digit other than ASCII's: full-width, Arabic-Indic and the like.
bool IsOtherDigit(char32_t c) {
    return c >= 0x660 && IsDigit(c);
}

// Whether the lines part at a digit, within or after a number with a digit other than ASCII's.
bool PartInOtherDigits(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at < common && a[at] == b[at]) {
        ++at;
    }
    // Lines that part in the second half of a surrogate pair part at the whole character.
    if (at > 0 && a[at - 1].isHighSurrogate()) {
        --at;
    }
    const char32_t partA = CodePointAt(a, at);
    const char32_t partB = CodePointAt(b, at);
    if (IsOtherDigit(partA) || IsOtherDigit(partB)) {
        return true;
    }
    if (!IsDigit(partA) && !IsDigit(partB)) {
        return false;
    }
    // The digits the common beginning ends in.
    for (qsizetype i = at; i > 0;) {
        --i;
        if (i > 0 && a[i].isLowSurrogate() && a[i - 1].isHighSurrogate()) {
            --i;
        }
        const char32_t c = CodePointAt(a, i);
        if (!IsDigit(c)) {
            return false;
        }
        if (IsOtherDigit(c)) {
            return true;
        }
    }
    return false;
}

// The line's whole collation key.
std::vector<std::uint8_t> WholeKey(const UCollator* icu, QStringView line) {
    std::vector<std::uint8_t> key(64);
    for (;;) {
        const std::int32_t length =
            ucol_getSortKey(icu, Units(line), static_cast<std::int32_t>(line.size()), key.data(),
                            static_cast<std::int32_t>(key.size()));
        const bool fits = static_cast<std::size_t>(length) <= key.size();
        key.resize(static_cast<std::size_t>(length));
        if (fits) {
            return key;
        }
    }
}

}  // namespace

int CompareNaturalCodePoints(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = DigitValue(a[i].unicode()) >= 0;
        const bool digitB = DigitValue(b[j].unicode()) >= 0;
        if (!digitA || !digitB) {
            const char32_t x = digitA ? kDigitRunPlace : QChar::toCaseFolded(a[i].unicode());
            const char32_t y = digitB ? kDigitRunPlace : QChar::toCaseFolded(b[j].unicode());
            if (x != y) {
                return x < y ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        const qsizetype fromA = SkipDigitRun(a, i);
        const qsizetype fromB = SkipDigitRun(b, j);
        if (i - fromA != j - fromB) {
            return i - fromA < j - fromB ? -1 : 1;
        }
        for (qsizetype k = 0; k < i - fromA; ++k) {
            const int d = DigitValue(a[fromA + k].unicode()) - DigitValue(b[fromB + k].unicode());
            if (d != 0) {
                return d < 0 ? -1 : 1;
            }
        }
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

LineCollation::LineCollation(const QLocale& locale, bool natural)
    : kind_(natural ? Kind::NaturalCodePoints : Kind::FoldedUnits), natural_(natural) {
    if (locale.language() == QLocale::C) {
        return;
    }
    char id[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(locale.bcp47Name().toLatin1().constData(), id, sizeof id, nullptr, &status);
    UCollator* icu = ucol_open(id, &status);
    if (U_SUCCESS(status)) {
        // A folder list's order: case does not decide (nor letter width, a tertiary difference in
        // ICU), accents do; a character and its decomposed spelling are equal; punctuation and
        // blanks are characters like any other, whatever the locale's default for them.
        ucol_setAttribute(icu, UCOL_STRENGTH, UCOL_SECONDARY, &status);
        ucol_setAttribute(icu, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(icu, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        ucol_setAttribute(icu, UCOL_NUMERIC_COLLATION, natural ? UCOL_ON : UCOL_OFF, &status);
    }
    if (U_FAILURE(status)) {
        // Without ICU's data for it, a locale orders as the code points do.
        ucol_close(icu);
        return;
    }
    icu_ = icu;
    kind_ = Kind::Icu;
}

LineCollation::~LineCollation() {
    if (icu_) {
        ucol_close(icu_);
    }
}

LineCollation::Prefix LineCollation::PrefixOf(QStringView line) const {
    Prefix prefix;
    switch (kind_) {
        case Kind::Icu:
            IcuPrefix(line, prefix);
            break;
        case Kind::NaturalCodePoints:
            NaturalCodePointsPrefix(line, prefix);
            break;
        case Kind::FoldedUnits:
            FoldedUnitsPrefix(line, prefix);
            break;
    }
    return prefix;
}

void LineCollation::IcuPrefix(QStringView line, Prefix& prefix) const {
    // Only the key's first bytes are made: for most lines that reads a few characters of the
    // primary level, where a whole key reads the line at every level.
    UCharIterator iterator;
    uiter_setString(&iterator, Units(line), static_cast<std::int32_t>(line.size()));
    std::uint32_t state[2] = {0, 0};
    UErrorCode status = U_ZERO_ERROR;
    prefix.fill(0);
    ucol_nextSortKeyPart(icu_, &iterator, state, prefix.data(),
                         static_cast<std::int32_t>(prefix.size()), &status);
    if (U_FAILURE(status)) {
        // Equal prefixes leave the order to the full comparison.
        prefix.fill(0);
    }
}

int LineCollation::Compare(QStringView a, QStringView b) const {
    switch (kind_) {
        case Kind::Icu:
            if (natural_ && PartInOtherDigits(a, b)) {
                // ICU's comparison skips the lines' common beginning, stepping back to the start
                // of a number it cuts; a tailored collation (Japanese, Swedish) sees no number in
                // digits other than ASCII's there and puts "９Ä" after "９０-" (9 after 90),
                // against its own keys.
                const auto ka = WholeKey(icu_, a);
                const auto kb = WholeKey(icu_, b);
                return ka < kb ? -1 : (kb < ka ? 1 : 0);
            }
            return ucol_strcoll(icu_, Units(a), static_cast<std::int32_t>(a.size()), Units(b),
                                static_cast<std::int32_t>(b.size()));
        case Kind::NaturalCodePoints:
            return CompareNaturalCodePoints(a, b);
        case Kind::FoldedUnits:
            break;
    }
    return a.compare(b, Qt::CaseInsensitive);
}

}  // namespace verzano

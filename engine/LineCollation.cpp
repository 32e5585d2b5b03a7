#include "engine/LineCollation.h"

#include <unicode/ucol.h>
#include <unicode/uiter.h>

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

// Case-folded UTF-16 code units, as the collator of the C locale compares them: a low surrogate
// is folded with the high one before it, and the high one stays as it is.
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

LineCollation::LineCollation(const QCollator& collator) : collator_(collator) {
    // A first comparison sets the collator up, so that threads sharing it only read it.
    collator_.compare(u"a", u"b");
    if (collator.locale().language() == QLocale::C) {
        kind_ = collator.numericMode() ? Kind::NaturalCodePoints : Kind::FoldedUnits;
        return;
    }
    // QCollator's own settings: its locale, normalisation on, secondary strength for a
    // case-insensitive order, its numeric mode and its handling of punctuation.
    const QByteArray name = collator.locale().bcp47Name().replace('-', '_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    icu_ = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        // QCollator falls back on the folded code units then, as in the C locale.
        ucol_close(icu_);
        icu_ = nullptr;
        return;
    }
    ucol_setAttribute(icu_, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(
        icu_, UCOL_STRENGTH,
        collator.caseSensitivity() == Qt::CaseSensitive ? UCOL_DEFAULT_STRENGTH : UCOL_SECONDARY,
        &status);
    ucol_setAttribute(icu_, UCOL_NUMERIC_COLLATION, collator.numericMode() ? UCOL_ON : UCOL_OFF,
                      &status);
    ucol_setAttribute(icu_, UCOL_ALTERNATE_HANDLING,
                      collator.ignorePunctuation() ? UCOL_SHIFTED : UCOL_NON_IGNORABLE, &status);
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
    uiter_setString(&iterator, reinterpret_cast<const UChar*>(line.utf16()),
                    static_cast<std::int32_t>(line.size()));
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
    if (kind_ == Kind::NaturalCodePoints) {
        return CompareNaturalCodePoints(a, b);
    }
    if (kind_ == Kind::FoldedUnits) {
        return collator_.compare(a, b);
    }
    // As QCollator compares: the empty line before every other, even one ICU ignores whole.
    if (a.empty() || b.empty()) {
        return a.empty() ? (b.empty() ? 0 : -1) : 1;
    }
    return ucol_strcoll(
        icu_, reinterpret_cast<const UChar*>(a.utf16()), static_cast<std::int32_t>(a.size()),
        reinterpret_cast<const UChar*>(b.utf16()), static_cast<std::int32_t>(b.size()));
}

}  // namespace verzano

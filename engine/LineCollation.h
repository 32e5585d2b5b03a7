#pragma once

#include <QLocale>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

struct UCollator;

namespace verzano {

// How the sorted list orders lines, whatever their number: a short prefix of each line's
// collation key, compared as bytes, and the full comparison for lines whose prefixes are equal.
//
// Where two prefixes differ, their byte order is the comparison's order of the lines; equal
// prefixes say nothing, and Compare decides. The prefixes are what keeps a keyed sort of a
// million lines within a few bytes per line: whole keys would take more than the text itself.
//
// The order is the locale's collation ignoring case (and so letter width, which ICU ranks with
// case), with accents, punctuation and blanks counting; in natural order runs of digits compare
// by their value. Where the collation is the code points ("C", "POSIX") the lines compare by
// their case-folded code units, or in natural order by CompareNaturalCodePoints.
class LineCollation {
  public:
    static constexpr std::size_t kPrefixBytes = 12;
    using Prefix = std::array<std::uint8_t, kPrefixBytes>;

    LineCollation(const QLocale& locale, bool natural);
    ~LineCollation();
    LineCollation(const LineCollation&) = delete;
    LineCollation& operator=(const LineCollation&) = delete;

    // The first kPrefixBytes bytes of the line's key, zero bytes after its end.
    Prefix PrefixOf(QStringView line) const;
    // The full comparison: negative, zero or positive.
    int Compare(QStringView a, QStringView b) const;

  private:
    void IcuPrefix(QStringView line, Prefix& prefix) const;

    // How lines are keyed and compared: by ICU's collator, by their case-folded code units, or in
    // natural order by code points.
    enum class Kind { Icu, FoldedUnits, NaturalCodePoints };

    Kind kind_;
    bool natural_;
    UCollator* icu_ = nullptr;
};

// Natural order where the collation is the code points ("C", "POSIX"): letters case-folded, each
// run of digits (full-width ones too) by its value, and placed among other characters where the
// digits are.
int CompareNaturalCodePoints(QStringView a, QStringView b);

}  // namespace verzano

#pragma once

#include <QCollator>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>

struct UCollator;

namespace verzano {

// One thread's means of ordering lines as a QCollator set up for the sorted list orders them
// (its locale, case-insensitive, its numeric mode): a short prefix of each line's collation key,
// compared as bytes, and the full comparison for lines whose prefixes are equal.
//
// Where two prefixes differ, their byte order is the collator's order of the lines; equal
// prefixes say nothing, and Compare decides. The prefixes are what keeps a keyed sort of a
// million lines within a few bytes per line: whole keys would take more than the text itself.
//
// The collator's own keys cannot serve: each is an object of its own on the heap (some 100 bytes
// a line), and in the C locale they ignore the case the collator's comparison folds. So the keys
// come from ICU directly, from a collator opened with the settings QCollator gives its own.
class LineCollation {
  public:
    static constexpr std::size_t kPrefixBytes = 12;
    using Prefix = std::array<std::uint8_t, kPrefixBytes>;

    // `collator` must outlive this object; it is only read, so several threads' objects may share
    // it.
    explicit LineCollation(const QCollator& collator);
    ~LineCollation();
    LineCollation(const LineCollation&) = delete;
    LineCollation& operator=(const LineCollation&) = delete;

    // The first kPrefixBytes bytes of the line's key, zero bytes after its end.
    Prefix PrefixOf(QStringView line) const;
    // The collator's comparison: negative, zero or positive.
    int Compare(QStringView a, QStringView b) const;

  private:
    void IcuPrefix(QStringView line, Prefix& prefix) const;

    // How lines are keyed and compared: by ICU's collator, by the case-folded code units the
    // collator compares in the C locale, or in natural order by code points.
    enum class Kind { Icu, FoldedUnits, NaturalCodePoints };

    const QCollator& collator_;
    Kind kind_ = Kind::FoldedUnits;
    UCollator* icu_ = nullptr;
};

// Natural order where the collation is the code points ("C", "POSIX"), whose collator has no
// numeric mode: letters case-folded, each run of digits (full-width ones too) by its value, and
// placed among other characters where the digits are.
int CompareNaturalCodePoints(QStringView a, QStringView b);

}  // namespace verzano

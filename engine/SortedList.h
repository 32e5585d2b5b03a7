#pragma once

#include "engine/KeyedSort.h"
#include "i18n/Locale.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// The hidden sorted scratch list: every string added takes its place in ascending order,
// case-insensitive, by the collation of the user's locale (LC_COLLATE). Equal strings all stay, in
// the order they were added.
//
// Items are kept as UTF-16 in one buffer (what the collation compares), in the order added, and
// ordered lazily, on the first read after a change: adding n strings and reading them back costs
// one O(n log n) sort, by collation keys computed once per line (LineCollation, the one order for
// lists of every length).
//
// In natural order, runs of digits (full-width ones too) compare by their value within the same
// collation: "資料2" before "資料10", "2月" before "10月".
class SortedList {
  public:
    explicit SortedList(const QLocale& locale = i18n::CollationLocale());

    // Empties the list and puts it back in plain order.
    void Clear();
    void SetNaturalOrder(bool natural);
    // Room for `count` more items of `utf8Bytes` bytes in all; a hint that saves regrowing.
    void Reserve(std::size_t count, std::size_t utf8Bytes);
    void Add(std::string_view utf8);
    int Count() const { return static_cast<int>(spans_.size()); }
    // Item i in sorted order, as UTF-8.
    std::string Item(int i) const;
    // The same into `utf8`, whose room serves again for the next item.
    void ItemInto(int i, std::string& utf8) const;
    bool ItemIsEmpty(int i) const;
    // For each item in sorted order, its place among the added items (0 for the first added):
    // what lets a caller holding the added strings put its own copies in order.
    std::span<const std::uint32_t> AddedOrder() const;

  private:
    using Span = TextSpan;
    void Order() const;
    QStringView View(const Span& s) const;
    // Item i in sorted order.
    const Span& Sorted(int i) const;

    QLocale locale_;
    bool natural_ = false;
    std::u16string buffer_;
    std::vector<Span> spans_;  // in the order added
    mutable std::vector<std::uint32_t> order_;
    mutable bool ordered_ = true;
};

}  // namespace verzano

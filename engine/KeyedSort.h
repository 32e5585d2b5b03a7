#pragma once

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verzano {

// A line of a text held in one UTF-16 buffer.
struct TextSpan {
    std::size_t offset;
    std::size_t length;
};

// The indices of `spans` (lines of `text`) in ascending order of LineCollation(locale, natural),
// equal lines in the order of their indices: each line's key prefix is computed once and the
// prefixes are sorted, with the full comparison only where two prefixes are equal. Large lists
// use two threads.
std::vector<std::uint32_t> SortByCollationKeys(const QLocale& locale, bool natural,
                                               const char16_t* text,
                                               const std::vector<TextSpan>& spans);

}  // namespace verzano

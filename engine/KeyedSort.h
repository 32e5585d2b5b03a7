#pragma once

#include <QCollator>

#include <cstddef>
#include <vector>

namespace verzano {

// A line of a text held in one UTF-16 buffer.
struct TextSpan {
    std::size_t offset;
    std::size_t length;
};

// Orders `spans` of `text` ascending as `collator` compares them, equal lines in the order they
// had: each line's key prefix is computed once and the prefixes are sorted, with the collator's
// full comparison only where two prefixes are equal. Large lists use two threads.
void SortByCollationKeys(const QCollator& collator, const char16_t* text,
                         std::vector<TextSpan>& spans);

}  // namespace verzano

#pragma once

#include <string_view>

namespace rtl {

// Compares two UTF-8 strings ignoring case: 0 when they are equal but for case (Unicode case
// folding, so full-width and half-width letters stay different), otherwise negative or positive by
// the collation of the user's locale.
int AnsiCompareText(std::string_view a, std::string_view b);

}  // namespace rtl

#pragma once

#include <string>

namespace rtl {

// FormatFloat with the picture "0000" for a line number: its decimal digits, zero-padded on the
// left to at least four; all digits when there are more; no sign, no separators.
std::string FormatFloat0000(unsigned long long value);

}  // namespace rtl

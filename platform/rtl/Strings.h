#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The last whole character of `text` (UTF-8): its bytes, empty for empty text. A byte that ends
// no valid UTF-8 sequence is a character of its own.
std::string_view AnsiLastChar(std::string_view text);

// `text` with the first occurrence of `oldPattern` replaced by `newPattern` (case-sensitive; the
// run-time library's call without flags). Unchanged when `oldPattern` is empty or absent. UTF-8
// lets a whole-character pattern match only at character boundaries.
std::string StringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern);

}  // namespace rtl

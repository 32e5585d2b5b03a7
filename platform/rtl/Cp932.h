#pragma once
// Shift-JIS as Windows writes it (code page 932): the NEC and IBM extensions, the user-defined
// area, and 0x5C and 0x7E as backslash and tilde. Converts straight between its bytes and UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl::cp932 {

// Appends the UTF-8 text of `bytes` to `out`. False when `bytes` is not code page 932 text: a byte
// or a pair it leaves undefined, or a lead byte without its second byte; `out` then holds part.
bool Decode(std::string_view bytes, std::string& out);

// Appends the code page 932 bytes of the UTF-8 `text` to `out`. Where a character has two codes
// (the NEC and IBM extensions repeat some), the one Windows writes is chosen. Returns the offset
// in `text` of the first character the code page cannot hold (or of a byte that is not UTF-8),
// with `out` holding part, or std::string_view::npos when all of it was written.
std::size_t Encode(std::string_view text, std::string& out);

// The offset of the first character of the UTF-8 `text` that the code page cannot hold, as
// Encode would report it, or std::string_view::npos.
std::size_t FirstUnencodable(std::string_view text);

}  // namespace rtl::cp932

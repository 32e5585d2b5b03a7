#pragma once

#include <string>
#include <string_view>

namespace rtl {

// True when `mask` holds a '*' or a '?'.
bool HasWildcards(std::string_view mask);

// A file-name mask of the directory search: '*' stands for any run of characters (none
// included), '?' for exactly one character, and every other character for itself in either
// letter case (full Unicode case folding). "*.*" matches every name, also one without a dot.
// Characters are UTF-8 code points; a byte that is not part of valid UTF-8 is a character of its
// own, equal only to the same byte.
class TFileMask {
  public:
    explicit TFileMask(std::string_view mask);
    bool Matches(std::string_view name) const;

  private:
    std::u32string folded_;
    bool matchesAll_;
    // For a mask of '*' and then ASCII characters only ("*.txt"), those characters in lower case:
    // a name whose last bytes are ASCII is compared with them directly.
    std::string FAsciiTail;
};

}  // namespace rtl

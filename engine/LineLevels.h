#pragma once

#include <string_view>
#include <vector>

namespace verzano {

// What separates the levels of a line. A list typed by people takes '\\' as '/' (Windows users
// write paths so); names that come from the file system NUL-terminated (find -print0) have only
// '/', and '\\' is a character of a name there.
enum class Separators { SlashAndBackslash, SlashOnly };

// The levels of a list line as a path beneath the destination, each a view into `line`: empty
// and "." levels drop out and ".." takes the level before it back. Names are kept exactly (no
// trimming). No levels when the line names the destination itself; false when it would climb
// above it.
bool ResolveLevels(std::string_view line, Separators separators,
                   std::vector<std::string_view>& levels);

}  // namespace verzano

#pragma once

#include "engine/FolderList.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace verzano {

// Searching the folder list, exact as to letter case, anywhere in a line. Text and lines are UTF-8,
// so a byte match is a character match. An empty text is found nowhere.

// Where a hit starts: the line and the byte offset in it.
struct TextHit {
    int line = 0;
    std::size_t offset = 0;
    auto operator<=>(const TextHit&) const = default;
};

// The first occurrence of `text` that starts at or after byte `offset` of line `line`.
std::optional<TextHit> FindText(const FolderList& lines, std::string_view text, TextHit from);

// Every line with each occurrence of `text` replaced by `replacement`. After each replacement the
// line is searched again from its start, so that an occurrence that a replacement forms with the
// text around it is replaced too ("aabb", "ab" -> "a" gives "aa"). Where that would never end (the
// replacement holds the text, or a line keeps growing), the line instead gets every occurrence it
// held before replaced once, left to right. Returns nothing when no line holds the text.
std::optional<FolderList> ReplaceAll(const FolderList& lines, std::string_view text,
                                     std::string_view replacement);

}  // namespace verzano

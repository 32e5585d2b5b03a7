#pragma once
// What a folder name is held to beyond what this system refuses: the names and lengths Windows
// takes, and blanks a person rarely means.

#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// The LineWarning bits (CheckLines.h) that the names of one line's `levels` earn.
unsigned NameWarnings(const std::vector<std::string_view>& levels);

// `name` case-folded: two names with the same folding differ only in letter case. `name` itself
// when folding changes none of its characters, else a view of `buffer`, which holds the folding.
std::string_view CaseFolded(std::string_view name, std::string& buffer);

}  // namespace verzano

#pragma once

#include <string>
#include <string_view>

namespace verzano::cli {

// A name as messages show it: in single quotes, with what would disturb a terminal or hide in it
// (control characters, bytes that are not UTF-8) written as \xHH, and a quote inside as '\''.
std::string Quote(std::string_view name);

}  // namespace verzano::cli

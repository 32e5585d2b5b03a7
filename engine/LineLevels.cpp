/*
 * Splits a line at its separators and resolves it with `levels` as a stack that names are pushed
 * on and ".." pops.
 */
#include "engine/LineLevels.h"

namespace verzano {

bool ResolveLevels(std::string_view line, Separators separators,
                   std::vector<std::string_view>& levels) {
    const bool backslash = separators == Separators::SlashAndBackslash;
    // One pass over the line; find_first_of would search the set of separators at every byte.
    const auto isSeparator = [backslash](char c) { return c == '/' || (backslash && c == '\\'); };
    levels.clear();
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = start;
        while (end < line.size() && !isSeparator(line[end])) {
            ++end;
        }
        const std::string_view name = line.substr(start, end - start);
        if (name == "..") {
            if (levels.empty()) {
                return false;
            }
            levels.pop_back();
        } else if (!name.empty() && name != ".") {
            levels.push_back(name);
        }
        // After the last name `end` is the line's size, so `start` passes it and the loop ends;
        // "a/../b" pushes a, pops it and leaves b.
        start = end + 1;
    }
    return true;
}

}  // namespace verzano

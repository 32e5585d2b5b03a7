/*
 * Decides whether a folder's relative path fits an exclude pattern. A bare pattern is tested
 * against the last name only; others are split into levels and matched pairwise, with recursion
 * where "**" may take a varying number of levels.
 */
#include "engine/ExcludePattern.h"
#include "platform/os/Folders.h"

#include <fnmatch.h>

#include <vector>

namespace verzano {

namespace {

std::vector<std::string> Levels(std::string_view path) {
    std::vector<std::string> levels;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        levels.emplace_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) {
            return levels;
        }
        start = slash + 1;
    }
}

// Level by level, "**" taking none or more of the path's levels.
bool Match(const std::vector<std::string>& pattern, std::size_t p,
           const std::vector<std::string>& path, std::size_t n) {
    while (p < pattern.size()) {
        if (pattern[p] == "**") {
            // At the end it stands for what is inside, not the folder itself ("a/**").
            const std::size_t least = p + 1 == pattern.size() ? n + 1 : n;
            for (std::size_t skip = least; skip <= path.size(); ++skip) {
                if (Match(pattern, p + 1, path, skip)) {
                    return true;
                }
            }
            return false;
        }
        // The length test must come first, since path[n] does not exist once the levels run out.
        if (n == path.size() || ::fnmatch(pattern[p].c_str(), path[n].c_str(), 0) != 0) {
            return false;
        }
        ++p;
        ++n;
    }
    return n == path.size();
}

}  // namespace

bool ExcludeMatches(std::string_view pattern, std::string_view path) {
    if (pattern.ends_with('/')) {
        pattern.remove_suffix(1);
    }
    const bool anchored = pattern.starts_with('/');
    if (anchored) {
        pattern.remove_prefix(1);
    }
    // A pattern of only "/" ends up empty and excludes nothing.
    if (pattern.empty()) {
        return false;
    }
    if (!anchored && pattern.find('/') == std::string_view::npos) {
        const std::string name(os::SplitPath(path).name);
        return ::fnmatch(std::string(pattern).c_str(), name.c_str(), 0) == 0;
    }
    return Match(Levels(pattern), 0, Levels(path), 0);
}

}  // namespace verzano

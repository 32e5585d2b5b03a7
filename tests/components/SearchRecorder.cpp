/*
 * Turns recorded paths into per-depth sets for comparison, and a failure text into an exit status.
 */
#include "tests/components/SearchRecorder.h"

#include <algorithm>
#include <cstdio>

namespace verzano::test {

std::vector<std::set<std::string>> ByLevel(const std::vector<std::string>& names,
                                           const std::string& base) {
    std::vector<std::set<std::string>> levels;
    for (const std::string& name : names) {
        std::size_t level = 0;
        std::string relative;
        if (name != base) {
            relative = name.substr(base.size() + 1);
            // With base "d", "d/a/b" leaves "a/b": one slash, so level 2.
            level = 1 + static_cast<std::size_t>(std::count(relative.begin(), relative.end(), '/'));
        }
        if (level + 1 < levels.size()) {
            return {};
        }
        // Never shrinks, since shallower names returned above; a skipped level stays as an empty
        // set.
        levels.resize(level + 1);
        levels[level].insert(relative);
    }
    return levels;
}

int Failed(const std::string& failure) {
    if (failure.empty()) {
        return 0;
    }
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
}

}  // namespace verzano::test

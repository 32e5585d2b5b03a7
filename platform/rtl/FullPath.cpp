/*
 * Normalises a path as text: the name is made absolute, cut at its separators into a stack of
 * levels, and joined again. "/a/b/../c/" leaves the levels a and c and gives "/a/c/".
 */
#include "platform/rtl/FullPath.h"

#include "platform/rtl/Paths.h"

#include <unistd.h>

#include <memory>
#include <vector>

namespace rtl {

namespace {

std::string CurrentFolder() {
    const std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
    return cwd ? std::string(cwd.get()) : std::string();
}

}  // namespace

std::string ExpandFileName(std::string_view fileName) {
    if (fileName.empty()) {
        return {};
    }
    std::string full;
    if (fileName.front() != PathDelim) {
        full = CurrentFolder();
        if (full.empty()) {
            return {};
        }
        full += PathDelim;
    }
    full.append(fileName);

    // The levels are views into `full`, which must stay unchanged until they are joined.
    std::vector<std::string_view> levels;
    const std::string_view path = full;
    std::size_t start = 0;
    while (start < path.size()) {
        const std::size_t end = std::min(path.find(PathDelim, start), path.size());
        const std::string_view level = path.substr(start, end - start);
        if (level == "..") {
            if (!levels.empty()) {
                levels.pop_back();
            }
        } else if (!level.empty() && level != ".") {
            levels.push_back(level);
        }
        start = end + 1;
    }
    std::string expanded;
    expanded.reserve(full.size());
    for (const std::string_view level : levels) {
        expanded += PathDelim;
        expanded.append(level);
    }
    // No levels left means the root, as for "/.."; one test for both cases keeps "/" from getting
    // a second separator.
    if (expanded.empty() || HasTrailingPathDelimiter(fileName)) {
        expanded += PathDelim;
    }
    return expanded;
}

}  // namespace rtl

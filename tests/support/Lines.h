#pragma once

#include "FolderList.h"

#include <string>
#include <vector>

namespace verzano::test {

// The lines of a list, for comparing with an expected vector.
inline std::vector<std::string> LinesOf(const FolderList& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) {
        lines.emplace_back(list.Line(i));
    }
    return lines;
}

}  // namespace verzano::test

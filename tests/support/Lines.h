#pragma once

#include "engine/FolderList.h"

#include <initializer_list>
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

// A list of `lines`, in order.
template <typename Range>
FolderList ListOf(const Range& lines) {
    FolderList list;
    for (const auto& line : lines) {
        list.Append(line);
    }
    return list;
}

inline FolderList ListOf(std::initializer_list<std::string> lines) {
    return ListOf<std::initializer_list<std::string>>(lines);
}

}  // namespace verzano::test

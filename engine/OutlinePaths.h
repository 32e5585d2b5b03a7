#pragma once

#include "engine/FolderList.h"
#include "engine/ListProblem.h"

#include <functional>
#include <string_view>
#include <vector>

namespace verzano {

// Turns a sketched tree into one relative path per folder, parents first. Three forms are read:
//   - an indented outline: tabs, blanks or full-width blanks (one kind per file); the indent unit
//     is the first indent met, and every indent must be a whole number of units;
//   - the output of `tree`: ASCII or box-drawing branches; a first line without a branch is the
//     root (left out when it is "."), the closing count of folders and files is skipped, and a
//     "/" after a name is dropped;
//   - a Markdown list: "-", "*", "+", "1." or "1)" items, nested by indent.
// "2027" / "  企画" / "    資料" gives "2027", "2027/企画", "2027/企画/資料". Empty lines are
// skipped. When any line's indent does not fit, the problems are reported and there are no paths.
struct OutlineResult {
    FolderList paths;
    std::vector<ListProblem> problems;
};

OutlineResult OutlineToPaths(const FolderList& lines);

// The same a path at a time: `sink` takes each path as it is made, until the first problem, and
// the problems are returned. For results too large to hold beside their outline.
using OutlinePathSink = std::function<void(std::string_view)>;
std::vector<ListProblem> WalkOutline(const FolderList& lines, const OutlinePathSink& sink);

}  // namespace verzano

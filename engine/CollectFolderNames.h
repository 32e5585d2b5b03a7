#pragma once

#include "components/SearchFile.h"
#include "engine/FolderList.h"
#include "engine/Host.h"
#include "engine/SortedList.h"

#include <string>
#include <string_view>
#include <vector>

namespace verzano {

inline constexpr std::string_view kCollectBrowseTitle = "フォルダ名の取得(サブフォルダ含む)";

// The folder name collection: asks for a folder B, walks it with `searchDir`, and appends the
// name of every folder beneath B, relative to B, to `lines` in the order of the sorted list.
// B is taken absolute and clean (ExpandFileName), since the walk reports clean paths and only B's
// own form is taken off their front. The walker's OnFind is this collection's own handler while
// it walks, and unassigned afterwards. Relative names start with '/' ("/A", "/A/a1") unless B
// ends in one (the root "/": "A"). The list is emptied first and afterwards holds every name of
// this collection, B's empty one included. A cancelled browser touches nothing.
//
// A folder whose name a list cannot hold as it is (ListCanHold, or only UTF-8 with
// `nulSeparated`) is left out with everything
// beneath it. After appending, one message names the folders left out and those that could not
// be listed. True when neither happened.
//
// `options` leave parts of the tree out, for copying only part of its skeleton.
struct CollectOptions {
    int maxDepth = -1;                  // levels beneath the picked folder to list; -1 for all
    bool noHidden = false;              // leave out names starting with "." and what is beneath
    std::vector<std::string> excludes;  // leave out what ExcludeMatches, and what is beneath
    // The names travel NUL-terminated rather than as lines: a line break or a '\' is part of a
    // name then, and only names that are not UTF-8 (which the sorted list cannot hold) are left
    // out.
    bool nulSeparated = false;
};
bool CollectFolderNames(FolderList& lines, SortedList& listBox, components::TSearchDir& searchDir,
                        Host& host, const CollectOptions& options = {});

// Whether a line of a list can give back the folder name `name` exactly: UTF-8 text without a
// line break (LF or CR), which would split the line or be taken as its end, and without '\',
// which a list line takes as a separator of levels.
bool ListCanHold(std::string_view name);

// The messages for folders that could not be listed, and for folders left out because a list
// cannot hold their names: how many, then the first ten, each shown with its control characters
// and bytes that are not UTF-8 as \xNN.
std::string UnlistedReport(const std::vector<std::string>& folders);
std::string UnholdableReport(const std::vector<std::string>& folders);

}  // namespace verzano

#pragma once

#include "FolderList.h"
#include "Host.h"
#include "SearchFile.h"
#include "SortedList.h"

#include <string>
#include <string_view>
#include <vector>

namespace verzano {

inline constexpr std::string_view kCollectBrowseTitle = "フォルダ名の取得(サブフォルダ含む)";

// The folder name collection: asks for a folder B, walks it with `searchDir`, and appends the
// name of every folder beneath B, relative to B, to `lines` in the order of the sorted list. The
// walker's OnFind must be a handler that calls SearchDir1Find (the window's is; elsewhere bind a
// SearchDir1Handler). Relative names start with '/' ("/A", "/A/a1") unless B ends in one (the root
// "/": "A"). The list is emptied first and afterwards holds every name of this collection, B's
// empty one included. When some folders could not be listed, a message says so after appending.
// A cancelled browser touches nothing.
void CollectFolderNames(FolderList& lines, SortedList& listBox, components::TSearchDir& searchDir,
                        Host& host);

// The work of the walker's handler SearchDir1Find: adds the reported folder `name` with the first
// occurrence of `baseDir` (the walker's BaseDir, which every reported name starts with) removed.
void SearchDir1Find(SortedList& listBox, const std::string& baseDir, const std::string& name);

// The message for folders that could not be listed: how many, then the first ten.
std::string UnlistedReport(const std::vector<std::string>& folders);

// The walker's handler where there is no window (the command line, tests): binds itself as the
// OnFind of `searchDir` while it lives and hands every report to SearchDir1Find.
class SearchDir1Handler {
  public:
    SearchDir1Handler(components::TSearchDir& searchDir, SortedList& listBox);
    ~SearchDir1Handler();
    SearchDir1Handler(const SearchDir1Handler&) = delete;
    SearchDir1Handler& operator=(const SearchDir1Handler&) = delete;

    void SearchDir1Find(classes::TObject* Sender, const std::string& Name,
                        const components::TSearchFileData& Data, bool& IgnoreSubDir,
                        bool& Continue);

  private:
    components::TSearchDir& searchDir_;
    SortedList& listBox_;
};

}  // namespace verzano

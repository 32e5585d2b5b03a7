#pragma once

#include "engine/CreateFolders.h"
#include "engine/FolderList.h"

#include "platform/os/PathProbe.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace verzano {

// The check's looks at the levels of a list, taken ahead of it and many at once where the file
// system is slow (a share: each look a round trip). It looks first at the top levels of a few
// lines, one at a time; when those looks are slow, it looks at every level of every line, a level
// at a time, each beneath a folder found at the level above (what the check itself would look
// at). The check then reads what was found and looks itself only at what was not.
class ProbeAhead {
  public:
    ProbeAhead(const FolderList& lines, const os::ProbeBase& base, Separators separators);

    // What stands at `relative` (a resolved line's levels, '/' between them), or null when it
    // was not looked at.
    const os::EntryProbe* Find(std::string_view relative) const;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Look {
        const std::string* key = nullptr;  // in index_, whose keys stay where they are
        int parent = -1;
        os::EntryProbe probe{os::EntryKind::Missing};
        bool taken = false;
    };

    bool Slow(const FolderList& lines, const os::ProbeBase& base, Separators separators);
    void LookAtAll(const FolderList& lines, const os::ProbeBase& base, Separators separators,
                   int workers);

    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
    std::vector<Look> looks_;
};

}  // namespace verzano

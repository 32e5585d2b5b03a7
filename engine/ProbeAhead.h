#pragma once

#include "engine/FolderTree.h"

#include "platform/os/PathProbe.h"
#include "platform/os/Width.h"

#include <vector>

namespace verzano {

// The check's looks at the folders of a list, taken ahead of it and many at once where the file
// system is slow (a share: each look a round trip). It looks first at the tree's first folders
// one at a time, timing the looks (os::TreeWalk decides the width); when those are slow, it looks
// at every other folder of the tree many at once, each beneath a folder found above it (what the
// check itself would look at). The check then reads what was found and looks itself only at
// what was not. Where looks are fast it keeps nothing: the check looking again costs less than
// finding them here.
class ProbeAhead {
  public:
    ProbeAhead(const FolderTree& tree, const os::ProbeBase& base, os::WorkOptions work);

    // What stands at the tree's folder `folder`, or null when it was not looked at.
    const os::EntryProbe* Find(int folder) const {
        return looks_.empty() || !looks_[folder].taken ? nullptr : &looks_[folder].probe;
    }

  private:
    struct Look {
        os::EntryProbe probe{os::EntryKind::Missing};
        bool taken = false;
    };

    std::vector<Look> looks_;
};

}  // namespace verzano

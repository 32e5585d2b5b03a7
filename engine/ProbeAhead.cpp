#include "engine/ProbeAhead.h"

#include "platform/os/TreeWalk.h"

#include <numeric>

namespace verzano {

ProbeAhead::ProbeAhead(const FolderTree& tree, const os::ProbeBase& base, os::WorkOptions work) {
    os::TreeWalk walk(work);
    if (walk.Workers() == 1 && !walk.Width().Measuring()) {
        return;  // one look at a time: the check's own
    }
    looks_.resize(static_cast<std::size_t>(tree.Count()));
    // The check looks beneath a folder only; beneath anything else it stops.
    const auto beneathFolder = [&](int folder) {
        const int parent = tree.Parent(folder);
        if (parent < 0) {
            return true;
        }
        const Look& above = looks_[parent];
        return above.taken && (above.probe.kind == os::EntryKind::Folder ||
                               above.probe.kind == os::EntryKind::LinkToFolder);
    };
    const auto look = [&](int folder) {
        if (beneathFolder(folder)) {
            looks_[folder].probe = base.Probe(std::string(tree.Relative(folder)));
            looks_[folder].taken = true;
        }
    };
    // The first folders one at a time, each look timed, until the width is decided. A folder of
    // the destination itself is never looked at: the check knows it.
    int next = 0;
    for (; next < tree.Count() && walk.Width().Measuring(); ++next) {
        if (tree.Relative(next).empty() || !beneathFolder(next)) {
            continue;
        }
        walk.Width().Begin();
        look(next);
        walk.Width().End();
    }
    if (walk.Workers() == 1) {
        looks_.clear();
        return;
    }
    std::vector<int> rest(static_cast<std::size_t>(tree.Count() - next));
    std::iota(rest.begin(), rest.end(), next);
    walk.Walk(rest, tree.Parents(), os::TreeWalk::Order::ParentsFirst, [&](int folder) {
        if (!tree.Relative(folder).empty()) {
            look(folder);
        }
    });
}

}  // namespace verzano

#include "engine/ProbeAhead.h"

#include "engine/CreateFolders.h"
#include "platform/os/WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace verzano {

ProbeAhead::ProbeAhead(const FolderList& lines, const os::ProbeBase& base, Separators separators) {
    const os::WorkerChoice choice = os::ConfiguredWorkers();
    if (!choice.measure && choice.workers < 2) {
        return;
    }
    if (!choice.measure || Slow(lines, base, separators)) {
        LookAtAll(lines, base, separators, choice.measure ? os::kShareWorkers : choice.workers);
    } else {
        // Where looks are fast, the check looking again costs less than finding them here.
        index_.clear();
        looks_.clear();
    }
}

const os::EntryProbe* ProbeAhead::Find(std::string_view relative) const {
    if (looks_.empty()) {
        return nullptr;
    }
    const auto found = index_.find(relative);
    return found != index_.end() && looks_[found->second].taken ? &looks_[found->second].probe
                                                                : nullptr;
}

bool ProbeAhead::Slow(const FolderList& lines, const os::ProbeBase& base, Separators separators) {
    os::CallTimer timer;
    for (int i = 0; i < lines.Count() && !timer.Complete(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.find('\0') != std::string_view::npos) {
            continue;  // refused before any look
        }
        const std::optional<std::string> relative = ResolveLine(line, separators);
        if (!relative || relative->empty()) {
            continue;
        }
        // The line's levels from the top, as far as they are folders.
        int parent = -1;
        for (std::size_t end = 0; !timer.Complete(); ++end) {
            end = std::min(relative->find('/', end), relative->size());
            const auto [it, added] =
                index_.try_emplace(relative->substr(0, end), static_cast<int>(looks_.size()));
            if (added) {
                timer.Begin();
                const os::EntryProbe probe = base.Probe(it->first);
                timer.End();
                looks_.push_back({&it->first, parent, probe, true});
            }
            const os::EntryKind kind = looks_[it->second].probe.kind;
            parent = it->second;
            if (end == relative->size() ||
                (kind != os::EntryKind::Folder && kind != os::EntryKind::LinkToFolder)) {
                break;
            }
        }
    }
    return timer.Slow();  // never for a short list: the check is quick anyway
}

void ProbeAhead::LookAtAll(const FolderList& lines, const os::ProbeBase& base,
                           Separators separators, int workers) {
    std::vector<std::vector<int>> levels;  // the looks still to take, by depth
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty() || line.find('\0') != std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> relative = ResolveLine(line, separators);
        if (!relative || relative->empty()) {
            continue;
        }
        int parent = -1;
        for (std::size_t end = 0, depth = 0;; ++depth, ++end) {
            end = std::min(relative->find('/', end), relative->size());
            const auto [it, added] =
                index_.try_emplace(relative->substr(0, end), static_cast<int>(looks_.size()));
            if (added) {
                looks_.push_back({&it->first, parent, {os::EntryKind::Missing}, false});
                levels.resize(std::max(levels.size(), depth + 1));
                levels[depth].push_back(it->second);
            }
            parent = it->second;
            if (end == relative->size()) {
                break;
            }
        }
    }
    os::WorkerPool pool(workers);
    for (const std::vector<int>& level : levels) {
        pool.ForEach(level.size(), [&](std::size_t i) {
            Look& look = looks_[level[i]];
            // The check looks beneath a folder only; beneath anything else it stops.
            if (look.parent >= 0) {
                const Look& above = looks_[look.parent];
                if (!above.taken || (above.probe.kind != os::EntryKind::Folder &&
                                     above.probe.kind != os::EntryKind::LinkToFolder)) {
                    return;
                }
            }
            look.probe = base.Probe(*look.key);
            look.taken = true;
        });
    }
}

}  // namespace verzano

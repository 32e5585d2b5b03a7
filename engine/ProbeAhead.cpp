#include "ProbeAhead.h"

#include "CreateFolders.h"
#include "WorkerPool.h"

#include <algorithm>
#include <chrono>

namespace verzano {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kProbeLines = 31;

}  // namespace

ProbeAhead::ProbeAhead(const FolderList& lines, const rtl::TProbeBase& base) {
    const WorkerChoice choice = ConfiguredWorkers();
    if (!choice.measure && choice.workers < 2) {
        return;
    }
    if (!choice.measure || Slow(lines, base)) {
        LookAtAll(lines, base, choice.measure ? kShareWorkers : choice.workers);
    }
}

const rtl::EntryProbe* ProbeAhead::Find(std::string_view relative) const {
    const auto found = index_.find(relative);
    return found != index_.end() && looks_[found->second].taken ? &looks_[found->second].probe
                                                                : nullptr;
}

bool ProbeAhead::Slow(const FolderList& lines, const rtl::TProbeBase& base) {
    std::vector<Clock::duration> samples;
    for (int i = 0; i < lines.Count() && samples.size() < kProbeLines; ++i) {
        const std::optional<std::string> relative = ResolveLine(lines.Line(i));
        if (!relative || relative->empty()) {
            continue;
        }
        const std::string top = relative->substr(0, relative->find('/'));
        if (index_.contains(top)) {
            continue;
        }
        const Clock::time_point start = Clock::now();
        const rtl::EntryProbe probe = base.Probe(top);
        samples.push_back(Clock::now() - start);
        const auto it = index_.emplace(top, static_cast<int>(looks_.size())).first;
        looks_.push_back({&it->first, -1, probe, true});
    }
    if (samples.size() < kProbeLines) {
        return false;  // a short list: the check is quick anyway
    }
    std::nth_element(samples.begin(), samples.begin() + kProbeLines / 2, samples.end());
    return samples[kProbeLines / 2] >= kSlowCall;
}

void ProbeAhead::LookAtAll(const FolderList& lines, const rtl::TProbeBase& base, int workers) {
    std::vector<std::vector<int>> levels;  // the looks still to take, by depth
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty() || line.find('\0') != std::string_view::npos) {
            continue;
        }
        const std::optional<std::string> relative = ResolveLine(line);
        if (!relative || relative->empty()) {
            continue;
        }
        int parent = -1;
        for (std::size_t end = 0, depth = 0;; ++depth, ++end) {
            end = std::min(relative->find('/', end), relative->size());
            const auto [it, added] =
                index_.try_emplace(relative->substr(0, end), static_cast<int>(looks_.size()));
            if (added) {
                looks_.push_back({&it->first, parent, {rtl::EntryKind::Missing}, false});
                levels.resize(std::max(levels.size(), depth + 1));
                levels[depth].push_back(it->second);
            }
            parent = it->second;
            if (end == relative->size()) {
                break;
            }
        }
    }
    WorkerPool pool(workers);
    for (const std::vector<int>& level : levels) {
        pool.ForEach(level.size(), [&](std::size_t i) {
            Look& look = looks_[level[i]];
            // The check looks beneath a folder only; beneath anything else it stops.
            if (look.parent >= 0) {
                const Look& above = looks_[look.parent];
                if (!above.taken || (above.probe.kind != rtl::EntryKind::Folder &&
                                     above.probe.kind != rtl::EntryKind::LinkToFolder)) {
                    return;
                }
            }
            look.probe = base.Probe(*look.key);
            look.taken = true;
        });
    }
}

}  // namespace verzano

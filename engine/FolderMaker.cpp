#include "engine/FolderMaker.h"

#include <algorithm>
#include <chrono>

namespace verzano {

namespace {

using Clock = std::chrono::steady_clock;

// A batch grows while it takes less than this and shrinks when it takes twice as long, so that
// a stop and the progress bar are never far behind. Each batch waits for its deepest folders'
// chain of round trips (a share takes the calls in one folder one after another), so a small
// batch leaves the pool waiting.
constexpr Clock::duration kBatchTime = std::chrono::milliseconds(500);
constexpr int kFirstBatch = 1024;
constexpr int kMinBatch = 256;
constexpr int kMaxBatch = 8192;

}  // namespace

FolderMaker::FolderMaker(const FolderTree& tree, const std::string& destination, Host& host,
                         RunJournal* journal, os::WorkOptions options)
    : tree_(tree),
      destination_(destination),
      host_(host),
      journal_(journal),
      walk_(options),
      errors_(static_cast<std::size_t>(tree.Count()), 0),
      taken_(static_cast<std::size_t>(tree.Count()), 0),
      batchLines_(kFirstBatch) {}

void FolderMaker::Make(int folder) {
    thread_local std::string path;
    tree_.Absolute(folder, destination_, path);
    if (path.empty()) {
        errors_[folder] = 0;  // the destination "/" without its separator: the root is there
        return;
    }
    const int parent = tree_.Parent(folder);
    bool made = false;
    errors_[folder] = os::MakeFolderBeneath(path, parent >= 0 ? errors_[parent] : 0, &made);
    if (made) {
        Made(path);
    }
}

void FolderMaker::Made(const std::string& folder) {
    const std::optional<std::string> entry = journal_ ? journal_->Entry(folder) : std::nullopt;
    const std::lock_guard lock(noting_);
    host_.FolderMade(folder);
    if (entry) {
        journal_->Append(*entry);
    }
}

int FolderMaker::Step(const FolderList& lines, int first, std::vector<LineFailure>& failures) {
    int line = first;
    while (line < tree_.Lines() && tree_.FolderOf(line) == FolderTree::kEmpty) {
        ++line;
    }
    if (line == tree_.Lines()) {
        return first;  // only empty lines are left: the run's progress ends at its last line
    }
    const bool wide = walk_.Workers() > 1;
    const int limit = wide ? batchLines_ : 1;
    // The step's folders not made yet, each line's from the top. A folder is added to the tree
    // by the first line that names it, and every earlier line's are made, so they come in the
    // tree's order, parents first, as the walk wants them.
    folders_.clear();
    int next = line;  // after the last line of the step
    for (int i = line, count = 0; i < tree_.Lines() && count < limit; ++i) {
        const int folder = tree_.FolderOf(i);
        if (folder == FolderTree::kEmpty) {
            continue;
        }
        ++count;
        next = i + 1;
        const std::size_t mark = folders_.size();
        for (int f = folder; f >= 0 && !taken_[f]; f = tree_.Parent(f)) {
            taken_[f] = 1;
            folders_.push_back(f);
        }
        std::reverse(folders_.begin() + static_cast<long>(mark), folders_.end());
    }

    const Clock::time_point start = Clock::now();
    walk_.Walk(folders_, tree_.Parents(), os::TreeWalk::Order::ParentsFirst,
               [this](int folder) { Make(folder); });
    if (wide) {
        const Clock::duration took = Clock::now() - start;
        if (took < kBatchTime) {
            batchLines_ = std::min(batchLines_ * 2, kMaxBatch);
        } else if (took > 2 * kBatchTime) {
            batchLines_ = std::max(batchLines_ / 2, kMinBatch);
        }
    }

    for (int i = line; i < next; ++i) {
        const int folder = tree_.FolderOf(i);
        const auto fail = [&](FailureReason reason, std::error_code error) {
            failures.push_back({i + 1, std::string(lines.Line(i)), reason, error});
        };
        if (folder == FolderTree::kHoldsNul) {
            fail(FailureReason::InvalidName, {});
        } else if (folder == FolderTree::kClimbsOut) {
            fail(FailureReason::OutsideDestination, {});
        } else if (folder >= 0 && errors_[folder] != 0) {
            const std::error_code error(errors_[folder], std::generic_category());
            fail(ReasonFor(error), error);
        }
    }
    return next;
}

}  // namespace verzano

/*
 * Visits tree nodes one at a time while the width is one worker, then hands those left to a pool.
 * The pooled walk turns parent numbers into positions and keeps a shared queue of nodes that wait
 * for nothing. Finishing a node lets go its children, or its parent once the last child is done,
 * depending on the order. One mutex guards the queue and the counts, but is released during a
 * visit, so visits can run at the same time.
 */
#include "platform/os/TreeWalk.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace os {

TreeWalk::TreeWalk(WorkOptions options) : width_(options) {}

TreeWalk::~TreeWalk() = default;

void TreeWalk::Walk(std::span<const int> nodes, std::span<const int> parents, Order order,
                    const std::function<void(int)>& visit) {
    const bool deepest = order == Order::DeepestFirst;
    std::size_t done = 0;
    // The worker count is asked anew before each node, since measured visits may change it midway.
    while (done < nodes.size() && width_.Workers() == 1) {
        const int node = nodes[deepest ? nodes.size() - 1 - done : done];
        const bool timed = width_.Measuring();
        if (timed) {
            width_.Begin();
        }
        visit(node);
        ++done;
        if (timed) {
            width_.End();
        }
    }
    if (done < nodes.size()) {
        // Deepest first has used up the end of the list, parents first its beginning; either way
        // the rest is one unbroken span.
        WalkWide(deepest ? nodes.first(nodes.size() - done) : nodes.subspan(done), parents, order,
                 visit);
    }
}

void TreeWalk::WalkWide(std::span<const int> nodes, std::span<const int> parents, Order order,
                        const std::function<void(int)>& visit) {
    if (!pool_ || pool_->Size() != width_.Workers()) {
        pool_ = std::make_unique<WorkerPool>(width_.Workers());
    }
    const std::size_t count = nodes.size();
    // Each node's parent as a position among `nodes`, or -1 when it waits for none.
    std::vector<int> above(count, -1);
    if (!parents.empty()) {
        for (std::size_t k = 0; k < count; ++k) {
            const int parent = parents[nodes[k]];
            if (parent < 0) {
                continue;
            }
            // The binary search needs nodes in ascending order with a parent ahead of its
            // children. A parent not found, such as one already visited above, holds nothing back.
            const auto found = std::lower_bound(nodes.begin(), nodes.begin() + k, parent);
            if (found != nodes.begin() + k && *found == parent) {
                above[k] = static_cast<int>(found - nodes.begin());
            }
        }
    }
    // ParentsFirst: the positions each position lets go, in one array (start_[k] to start_[k+1]).
    // DeepestFirst: how many positions beneath each are still to go.
    const bool deepest = order == Order::DeepestFirst;
    std::vector<int> waiting(count, 0);
    std::vector<std::size_t> start(deepest ? 0 : count + 1, 0);
    std::vector<int> below;
    std::deque<int> ready;
    if (deepest) {
        for (std::size_t k = 0; k < count; ++k) {
            if (above[k] >= 0) {
                ++waiting[above[k]];
            }
        }
        // Filled from the end, so that the leaves furthest down the list are taken first.
        for (std::size_t k = count; k-- > 0;) {
            if (waiting[k] == 0) {
                ready.push_back(static_cast<int>(k));
            }
        }
    } else {
        for (std::size_t k = 0; k < count; ++k) {
            if (above[k] >= 0) {
                ++start[above[k] + 1];
            } else {
                ready.push_back(static_cast<int>(k));
            }
        }
        // Running sums turn the counts into offsets: parents {-1, 0, 0, 1} count as {0, 2, 1, 0,
        // 0} and become {0, 2, 3, 3, 3}, so below is {1, 2, 3} and position 0 owns its first two.
        for (std::size_t k = 0; k < count; ++k) {
            start[k + 1] += start[k];
        }
        below.resize(start[count]);
        // A copy moves along as the slots fill, because start must keep its offsets for the
        // workers.
        std::vector<std::size_t> filled(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < count; ++k) {
            if (above[k] >= 0) {
                below[filled[above[k]]++] = static_cast<int>(k);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t left = count;
    pool_->ForEach(static_cast<std::size_t>(pool_->Size()), [&](std::size_t) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return !ready.empty() || left == 0; });
            if (left == 0) {
                return;
            }
            const int k = ready.front();
            ready.pop_front();
            lock.unlock();
            visit(nodes[k]);
            lock.lock();
            // Counted only after the visit, so zero means that each visit has finished, not merely
            // begun.
            --left;
            std::size_t added = 0;
            if (deepest) {
                if (above[k] >= 0 && --waiting[above[k]] == 0) {
                    ready.push_back(above[k]);
                    added = 1;
                }
            } else {
                added = start[k + 1] - start[k];
                ready.insert(ready.end(), below.begin() + static_cast<long>(start[k]),
                             below.begin() + static_cast<long>(start[k + 1]));
            }
            // This thread takes one of the nodes let go; others are woken for the rest only, and
            // all of them at the end.
            if (left == 0) {
                changed.notify_all();
            }
            // With three nodes let go, two threads are woken and this one takes the third.
            for (std::size_t woken = 1; woken < added; ++woken) {
                changed.notify_one();
            }
        }
    });
}

}  // namespace os

#pragma once

#include "platform/os/Width.h"
#include "platform/os/WorkerPool.h"

#include <functional>
#include <memory>
#include <span>

namespace os {

// The one scheduler of work over many folders (making them, looking at them, removing them,
// listing them). The folders are nodes of a tree given by their parents' indices, a parent's
// index always below its children's. While the width is one, the nodes are visited one at a time
// in order (the reverse order for DeepestFirst), each visit timed while the width is still being
// decided; from the moment the decision goes wide, the rest are visited many at once, each as
// soon as what it waits for is done: on a file server every call is a round trip, and waiting
// for a whole level would wait for its slowest call.
class TreeWalk {
  public:
    enum class Order {
        ParentsFirst,  // a node after its parent (making, looking)
        DeepestFirst,  // a node after every node beneath it (removing)
    };

    explicit TreeWalk(WorkOptions options);
    ~TreeWalk();
    TreeWalk(const TreeWalk&) = delete;
    TreeWalk& operator=(const TreeWalk&) = delete;

    int Workers() const { return width_.Workers(); }
    // For a walk that times steps of its own before it hands nodes to Walk.
    WidthDecision& Width() { return width_; }

    // Calls visit(node) once for every node of `nodes`: indices into `parents` in ascending
    // order, where parents[i] is the index of node i's parent or -1. A parent outside `nodes`
    // counts as done. Empty `parents`: the nodes wait for nothing. Visits of a wide walk run on
    // the pool's threads, several at once; `visit` must not throw. Returns when all are done.
    void Walk(std::span<const int> nodes, std::span<const int> parents, Order order,
              const std::function<void(int)>& visit);

  private:
    void WalkWide(std::span<const int> nodes, std::span<const int> parents, Order order,
                  const std::function<void(int)>& visit);

    WidthDecision width_;
    std::unique_ptr<WorkerPool> pool_;  // made when the walk first goes wide
};

}  // namespace os

// The one width decision and the one scheduler of work over many folders: the rule that decides
// when calls are slow, the order every walk keeps whatever its width, and each node once.
#include "platform/os/TreeWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

os::TimedStep Step(std::chrono::microseconds perCall, bool waited) {
    return {perCall, waited};
}

}  // namespace

TEST(WidthDecision, TheRuleGoesWideOnlyOnSlowCallsThatWaited) {
    const auto steps = [](int count, std::chrono::microseconds perCall, int waiting) {
        std::vector<os::TimedStep> result;
        for (int i = 0; i < count; ++i) {
            result.push_back(Step(perCall, i < waiting));
        }
        return result;
    };
    struct Case {
        const char* what;
        std::vector<os::TimedStep> steps;
        bool slow;
    };
    std::vector<Case> cases = {
        {"a share: every call a waited round trip", steps(9, 1ms, 9), true},
        {"too few calls to tell", steps(8, 1ms, 8), false},
        {"a local disk", steps(9, 20us, 9), false},
        {"slow, but held up by a busy machine, not waiting", steps(9, 1ms, 4), false},
        {"slow, most of them waited", steps(9, 1ms, 5), true},
        {"just at the slow mark", steps(9, os::kSlowCall, 9), true},
        {"just below it", steps(9, os::kSlowCall - 1us, 9), false},
    };
    // The median decides: four very slow calls among fast ones do not.
    std::vector<os::TimedStep> mixed = steps(5, 10us, 9);
    for (int i = 0; i < 4; ++i) {
        mixed.push_back(Step(50ms, true));
    }
    cases.push_back({"four odd slow calls", mixed, false});
    for (const Case& c : cases) {
        EXPECT_EQ(os::SlowCalls(c.steps), c.slow) << c.what;
    }
}

TEST(WidthDecision, TheSettingIsAWholeNumberOrLeftToTheRun) {
    const struct {
        const char* setting;
        int workers;
    } cases[] = {{nullptr, 0}, {"", 0},   {"1", 1},
                 {"8", 8},     {"0", 0},  {"-3", 0},
                 {"8x", 0},    {" 8", 0}, {"999", os::kMaxWorkers}};
    for (const auto& c : cases) {
        EXPECT_EQ(os::WorkOptionsFrom(c.setting).workers, c.workers)
            << (c.setting ? c.setting : "(unset)");
    }
}

// The decision times real steps: one that sleeps gives up the processor and is slow; one that
// spins as long never waited, as a call held up by a busy machine.
TEST(WidthDecision, SleepingStepsGoWideAndSpinningOnesStayNarrow) {
    os::WidthDecision sleeping({});
    os::WidthDecision spinning({});
    EXPECT_TRUE(sleeping.Measuring());
    for (std::size_t i = 0; i < os::kTimedCalls; ++i) {
        EXPECT_EQ(sleeping.Workers(), 1);
        sleeping.Begin();
        std::this_thread::sleep_for(1ms);
        sleeping.End();
        spinning.Begin();
        for (const auto end = std::chrono::steady_clock::now() + 1ms;
             std::chrono::steady_clock::now() < end;) {
        }
        spinning.End();
    }
    EXPECT_FALSE(sleeping.Measuring());
    EXPECT_EQ(sleeping.Workers(), os::kShareWorkers);
    EXPECT_FALSE(spinning.Measuring());
    EXPECT_EQ(spinning.Workers(), 1);

    const os::WidthDecision fixed({.workers = 8});
    EXPECT_FALSE(fixed.Measuring());
    EXPECT_EQ(fixed.Workers(), 8);
}

namespace {

// A forest of `count` nodes, each parent before its children; about a tenth are roots.
std::vector<int> RandomForest(int count, std::mt19937& random) {
    std::vector<int> parents(static_cast<std::size_t>(count), -1);
    for (int i = 1; i < count; ++i) {
        if (random() % 10 != 0) {
            parents[i] = static_cast<int>(random() % static_cast<unsigned>(i));
        }
    }
    return parents;
}

}  // namespace

TEST(TreeWalk, EveryNodeOnceAfterWhatItWaitsForAtEveryWidth) {
    std::mt19937 random(20261218);
    const std::vector<int> parents = RandomForest(3000, random);
    for (const os::TreeWalk::Order order :
         {os::TreeWalk::Order::ParentsFirst, os::TreeWalk::Order::DeepestFirst}) {
        for (const int workers : {1, 8}) {
            // Every other node: the others count as done, whatever the order.
            std::vector<int> nodes;
            std::vector<char> walked(parents.size(), 0);
            for (int i = 0; i < static_cast<int>(parents.size()); ++i) {
                if (i % 3 != 1) {
                    nodes.push_back(i);
                    walked[i] = 1;
                }
            }
            std::vector<std::atomic<int>> when(parents.size());
            std::vector<std::atomic<int>> visits(parents.size());
            std::atomic<int> clock{0};
            std::vector<int> sequence;
            os::TreeWalk walk({.workers = workers});
            walk.Walk(nodes, parents, order, [&](int node) {
                visits[node].fetch_add(1);
                // A little work of uneven length, so that wide visits overtake each other.
                std::this_thread::sleep_for(std::chrono::microseconds(node % 7 == 0 ? 50 : 0));
                when[node] = clock.fetch_add(1) + 1;
                if (workers == 1) {
                    sequence.push_back(node);
                }
            });
            const std::string label =
                std::string(order == os::TreeWalk::Order::ParentsFirst ? "parents first, "
                                                                       : "deepest first, ") +
                std::to_string(workers) + " wide";
            for (std::size_t i = 0; i < parents.size(); ++i) {
                ASSERT_EQ(visits[i].load(), walked[i] ? 1 : 0) << label << ", node " << i;
                const int parent = parents[i];
                if (!walked[i] || parent < 0 || !walked[parent]) {
                    continue;
                }
                if (order == os::TreeWalk::Order::ParentsFirst) {
                    ASSERT_LT(when[parent], when[i]) << label << ", node " << i;
                } else {
                    ASSERT_GT(when[parent], when[i]) << label << ", node " << i;
                }
            }
            if (workers == 1) {
                // One at a time: in the nodes' order, or its reverse for the deepest first.
                std::vector<int> expected = nodes;
                if (order == os::TreeWalk::Order::DeepestFirst) {
                    std::reverse(expected.begin(), expected.end());
                }
                EXPECT_EQ(sequence, expected) << label;
            }
        }
    }
}

// Nodes that wait for nothing (the collection's read-ahead) all go, many at once.
TEST(TreeWalk, NodesWithoutParentsAreVisitedOnce) {
    std::vector<int> nodes(500);
    std::iota(nodes.begin(), nodes.end(), 0);
    std::vector<std::atomic<int>> visits(nodes.size());
    os::TreeWalk walk({.workers = 8});
    walk.Walk(nodes, {}, os::TreeWalk::Order::ParentsFirst,
              [&](int node) { visits[node].fetch_add(1); });
    for (const std::atomic<int>& v : visits) {
        EXPECT_EQ(v.load(), 1);
    }
}

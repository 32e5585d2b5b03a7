// The worker pool: every item of every call done once, by that call's job, however the workers
// wake between calls.
#include "platform/os/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

// Short calls one after another: a worker that wakes only after a call was all done must take
// nothing of the next call for it (which then waited for an item nobody would do).
TEST(WorkerPool, ShortCallsInARowEachDoEveryItemOnce) {
    std::promise<bool> finished;
    std::thread calls([&finished] {
        os::WorkerPool pool(8);
        bool right = true;
        for (int round = 0; round < 20000 && right; ++round) {
            const std::size_t count = 2 + static_cast<std::size_t>(round % 9);
            std::vector<std::atomic<int>> done(count);
            pool.ForEach(count, [&](std::size_t i) { done[i].fetch_add(1); });
            for (const std::atomic<int>& d : done) {
                right = right && d.load() == 1;
            }
        }
        finished.set_value(right);
    });
    std::future<bool> result = finished.get_future();
    if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // The pool is stuck: nothing would end the waiting thread.
        std::fputs("WorkerPool.ShortCallsInARowEachDoEveryItemOnce: the calls hang\n", stderr);
        std::_Exit(1);
    }
    calls.join();
    EXPECT_TRUE(result.get());
}

#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace os {

// A fixed set of threads that share out the items of one job at a time. On a file server each
// folder call waits a network round trip; many calls in flight at once hide that wait, so the
// pool is meant to be wider than the machine has cores.
class WorkerPool {
  public:
    // `workers` threads in all, the caller of ForEach counted as one.
    explicit WorkerPool(int workers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The number of threads, the caller of ForEach counted.
    int Size() const { return static_cast<int>(threads_.size()) + 1; }

    // Calls job(i) for every i below `count`, spread over the threads, and returns once every
    // call has returned. `job` must not throw.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    std::size_t Drain(const std::function<void(std::size_t)>* job, std::size_t count);
    void Work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::size_t finished_ = 0;
    int active_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace os

#pragma once

#include <atomic>
#include <chrono>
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

// How many calls a run keeps in flight, from VERZANO_WORKERS: unset or empty, the run measures
// its first calls and goes wide only when they are slow; 1, one call at a time; N, N at once
// from the start. A value that is no number counts as unset.
struct WorkerChoice {
    int workers = 0;
    bool measure = true;
};
WorkerChoice ConfiguredWorkers();

// The width used where calls turned out slow, and what counts as slow: a local disk answers a
// folder call in tens of microseconds, a file server on a LAN in a millisecond or more.
inline constexpr int kShareWorkers = 32;
inline constexpr std::chrono::microseconds kSlowCall{250};
// The first calls a run times before it decides, by their median, so that the odd slow one (a
// sync, a busy disk) does not decide alone; on a share each costs a round trip one at a time.
inline constexpr std::size_t kTimedCalls = 9;

// Times the first calls of a run and tells whether they are slow: a median of kSlowCall or more,
// and spent waiting (for a server or a disk), which a call shows by giving up the processor of
// its own accord. A call that was only held up by other programs on a busy machine did not, and
// more calls in flight would not make it faster.
class CallTimer {
  public:
    // Around one timed step of `calls` calls; no more steps are timed once Complete().
    void Begin();
    void End(std::size_t calls = 1);
    bool Complete() const { return times_.size() >= kTimedCalls; }
    bool Slow();

  private:
    std::vector<std::chrono::steady_clock::duration> times_;
    std::size_t waited_ = 0;  // steps that gave up the processor
    std::chrono::steady_clock::time_point start_;
    long switches_ = 0;
};

}  // namespace os

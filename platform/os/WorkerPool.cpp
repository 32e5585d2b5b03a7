#include "platform/os/WorkerPool.h"

namespace os {

WorkerPool::WorkerPool(int workers) {
    for (int i = 1; i < workers; ++i) {
        threads_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
}

WorkerPool::~WorkerPool() {
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
    wake_.notify_all();
}

std::size_t WorkerPool::Drain(const std::function<void(std::size_t)>* job, std::size_t count) {
    std::size_t done = 0;
    for (std::size_t i; (i = next_.fetch_add(1, std::memory_order_relaxed)) < count; ++done) {
        (*job)(i);
    }
    return done;
}

void WorkerPool::Work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = 0;
    for (;;) {
        if (!wake_.wait(lock, stop, [&] { return generation_ != seen; })) {
            return;
        }
        seen = generation_;
        // Woken after the work it was woken for was all done: there is nothing to take, and
        // draining would take the next work's first item for that finished work.
        if (job_ == nullptr) {
            continue;
        }
        const std::function<void(std::size_t)>* job = job_;
        const std::size_t count = count_;
        ++active_;
        lock.unlock();
        const std::size_t done = Drain(job, count);
        lock.lock();
        finished_ += done;
        --active_;
        if (finished_ == count_ && active_ == 0) {
            done_.notify_all();
        }
    }
}

void WorkerPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (threads_.empty() || count < 2) {
        for (std::size_t i = 0; i < count; ++i) {
            job(i);
        }
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        finished_ = 0;
        ++generation_;
    }
    wake_.notify_all();
    const std::size_t done = Drain(&job, count);
    std::unique_lock lock(mutex_);
    finished_ += done;
    // A worker that took its copy of the job keeps it until it is no longer active.
    done_.wait(lock, [&] { return finished_ == count_ && active_ == 0; });
    job_ = nullptr;
}

}  // namespace os

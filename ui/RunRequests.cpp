#include "ui/RunRequests.h"

#include <cstddef>
#include <exception>
#include <utility>

namespace verzano::ui {

void RunRequests::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    if (cancelled_) {
        return;
    }
    requests_.push_back({std::move(call), nullptr});
    WakeLocked();
}

void RunRequests::Call(const std::function<void()>& call) {
    Waiter waiter;
    std::unique_lock lock(mutex_);
    if (cancelled_) {
        return;
    }
    requests_.push_back({call, &waiter});
    WakeLocked();
    // A call the window has begun to serve is waited for even once cancelled: it writes to what
    // this frame holds.
    changed_.wait(lock, [&] { return waiter.done || (cancelled_ && !waiter.started); });
    if (waiter.error) {
        std::rethrow_exception(waiter.error);
    }
}

void RunRequests::Hold() {
    held_ = true;
}

void RunRequests::Release() {
    held_ = false;
    const std::lock_guard lock(mutex_);
    if (!requests_.empty() && !cancelled_) {
        WakeLocked();
    }
}

void RunRequests::Cancel() {
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
        requests_.clear();
    }
    changed_.notify_all();
}

void RunRequests::WakeLocked() {
    // The window's thread wakes once for all the calls made until it comes round, not once per
    // call: a run tells its progress line by line.
    if (std::exchange(woken_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Serve(); }, Qt::QueuedConnection);
}

void RunRequests::Serve() {
    std::size_t count = 0;
    {
        const std::lock_guard lock(mutex_);
        woken_ = false;
        count = requests_.size();
    }
    // A call being served may run an event loop of its own (a dialog's): the calls after it wait
    // until it has returned instead of opening inside it.
    if (serving_ || held_) {
        return;
    }
    serving_ = true;
    // Whatever is left, by the limit below, a hold or an exception, has an event on its way.
    struct Resume {
        RunRequests& requests;
        ~Resume() {
            requests.serving_ = false;
            const std::lock_guard lock(requests.mutex_);
            if (!requests.requests_.empty() && !requests.cancelled_ && !requests.held_) {
                requests.WakeLocked();
            }
        }
    } resume{*this};
    // Only the calls already made: a run that keeps calling cannot keep the window from its other
    // events.
    for (; count > 0 && !held_; --count) {
        Request request;
        {
            const std::lock_guard lock(mutex_);
            if (cancelled_ || requests_.empty()) {
                return;
            }
            request = std::move(requests_.front());
            requests_.pop_front();
            if (request.waiter) {
                request.waiter->started = true;
            }
        }
        ServeOne(request);
    }
}

void RunRequests::ServeOne(Request& request) {
    if (!request.waiter) {
        request.call();
        return;
    }
    std::exception_ptr error;
    try {
        request.call();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::lock_guard lock(mutex_);
        request.waiter->error = error;
        request.waiter->done = true;
    }
    changed_.notify_all();
}

}  // namespace verzano::ui

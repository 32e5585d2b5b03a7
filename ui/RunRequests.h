#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

namespace verzano::ui {

// The calls a run on other threads makes to the window: each is served on the window's thread, from
// its event loop, one at a time and in the order they were made, so that a question of the run
// never opens inside another dialog's loop ahead of what came before it. The window may hold them
// while it asks a question of its own: a call that comes meanwhile waits its turn until the
// question is answered. Once cancelled, nothing more is served and no caller is left waiting.
// Post and Call come from any thread; the rest belongs to the window's thread.
class RunRequests : public QObject {
  public:
    // Serves `call` after every call made before it; dropped once cancelled.
    void Post(std::function<void()> call);
    // Posts `call` and waits until it has been served; an exception it threw is thrown here. Once
    // the calls are cancelled it returns at once, `call` left unserved unless its serving had
    // begun. Never from the window's thread, which would wait for itself.
    void Call(const std::function<void()>& call);

    void Hold();
    // Serving goes on from the event loop, not from here.
    void Release();
    void Cancel();

  private:
    // What a caller waiting in Call knows of its call.
    struct Waiter {
        bool started = false;
        bool done = false;
        std::exception_ptr error;
    };
    struct Request {
        std::function<void()> call;
        Waiter* waiter = nullptr;  // none for a posted call
    };

    // Under mutex_: one event on its way to Serve whenever calls wait and none is.
    void WakeLocked();
    void Serve();
    void ServeOne(Request& request);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> requests_;
    bool woken_ = false;
    bool cancelled_ = false;
    bool held_ = false;     // the window's thread's alone
    bool serving_ = false;  // the window's thread's alone
};

}  // namespace verzano::ui

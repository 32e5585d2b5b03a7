#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace os {

// How a run over many folders spreads its calls, set once by the front end (the window, the
// command line, a test) and handed down to everything that goes wide.
struct WorkOptions {
    // Calls kept in flight: 0 lets the run decide by timing its first calls (WidthDecision),
    // 1 holds it to one call at a time, N makes it go N wide from the start.
    int workers = 0;
};

// The width a front end reads from its setting (VERZANO_WORKERS): a whole number from 1 on,
// at most kMaxWorkers; anything else (unset, empty, no number) leaves the run to decide.
WorkOptions WorkOptionsFrom(const char* setting);

// The width used where calls turned out slow, and what counts as slow: a local disk answers a
// folder call in tens of microseconds, a file server on a LAN in a millisecond or more.
inline constexpr int kShareWorkers = 32;
inline constexpr int kMaxWorkers = 256;
inline constexpr std::chrono::microseconds kSlowCall{250};
// The first calls a run times before it decides, by their median, so that the odd slow one (a
// sync, a busy disk) does not decide alone; on a share each costs a round trip one at a time.
inline constexpr std::size_t kTimedCalls = 9;

// One timed step: how long each of its calls took, and whether the step gave up the processor
// of its own accord (it waited for a server or a disk).
struct TimedStep {
    std::chrono::steady_clock::duration perCall;
    bool waited;
};

// The rule: calls are slow when the median of the steps is kSlowCall or more and most of the
// steps waited. A call that was only held up by other programs on a busy machine did not wait,
// and more calls in flight would not make it faster. Never slow before kTimedCalls steps.
bool SlowCalls(std::vector<TimedStep> steps);

// The one decision of how wide a run goes. With options.workers 0 it starts at one call at a
// time and times the first steps; once kTimedCalls are timed it stays at one, or goes
// kShareWorkers wide when SlowCalls says so. Otherwise the width is the options' from the start.
class WidthDecision {
  public:
    explicit WidthDecision(WorkOptions options);

    int Workers() const { return workers_; }
    // Whether the next step is to be timed.
    bool Measuring() const { return measuring_; }
    // Around one timed step of `calls` calls (only while Measuring()).
    void Begin();
    void End(std::size_t calls = 1);

  private:
    int workers_;
    bool measuring_;
    std::vector<TimedStep> steps_;
    std::chrono::steady_clock::time_point start_;
    long switches_ = 0;
};

}  // namespace os

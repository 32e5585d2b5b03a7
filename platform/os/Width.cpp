/*
 * Settles how many folder calls run at once, from a setting or by timing. While Measuring(), the
 * caller puts Begin and End around each step on one thread, since the switch count is per thread.
 * The ninth End lets SlowCalls pick the width and stops the timing.
 */
#include "platform/os/Width.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace os {

namespace {

long VoluntarySwitches() {
    struct rusage usage {};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

}  // namespace

WorkOptions WorkOptionsFrom(const char* setting) {
    if (!setting) {
        return {};
    }
    const char* end = setting + std::strlen(setting);
    int workers = 0;
    const auto [stop, error] = std::from_chars(setting, end, workers);
    // The whole string must be a number: "8x" stops early and "0" is too small, so both leave the
    // choice to timing.
    if (error != std::errc() || stop != end || workers < 1) {
        return {};
    }
    return {.workers = std::min(workers, kMaxWorkers)};
}

bool SlowCalls(std::vector<TimedStep> steps) {
    if (steps.size() < kTimedCalls) {
        return false;
    }
    const auto middle = steps.begin() + static_cast<long>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end(),
                     [](const TimedStep& a, const TimedStep& b) { return a.perCall < b.perCall; });
    const auto waited = static_cast<std::size_t>(
        std::count_if(steps.begin(), steps.end(), [](const TimedStep& s) { return s.waited; }));
    // Of nine steps the median is the fifth smallest, and five must have waited, as 4 * 2 is not
    // above 9.
    return middle->perCall >= kSlowCall && waited * 2 > steps.size();
}

WidthDecision::WidthDecision(WorkOptions options)
    : workers_(options.workers > 0 ? options.workers : 1), measuring_(options.workers <= 0) {}

void WidthDecision::Begin() {
    switches_ = VoluntarySwitches();
    start_ = std::chrono::steady_clock::now();
}

void WidthDecision::End(std::size_t calls) {
    const auto took = std::chrono::steady_clock::now() - start_;
    // A step of zero calls counts as one, which avoids dividing by zero.
    steps_.push_back({took / static_cast<long>(std::max<std::size_t>(calls, 1)),
                      VoluntarySwitches() > switches_});
    if (steps_.size() >= kTimedCalls) {
        measuring_ = false;
        workers_ = SlowCalls(std::move(steps_)) ? kShareWorkers : 1;
        steps_ = {};
    }
}

}  // namespace os

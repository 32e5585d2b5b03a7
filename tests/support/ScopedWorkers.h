#pragma once

#include <cstdlib>
#include <string>

namespace verzano::test {

// VERZANO_WORKERS for the scope of one run; empty unsets it (the run measures its calls).
class ScopedWorkers {
  public:
    explicit ScopedWorkers(const std::string& workers) {
        if (workers.empty()) {
            ::unsetenv("VERZANO_WORKERS");
        } else {
            ::setenv("VERZANO_WORKERS", workers.c_str(), 1);
        }
    }
    ~ScopedWorkers() { ::unsetenv("VERZANO_WORKERS"); }
    ScopedWorkers(const ScopedWorkers&) = delete;
    ScopedWorkers& operator=(const ScopedWorkers&) = delete;
};

}  // namespace verzano::test

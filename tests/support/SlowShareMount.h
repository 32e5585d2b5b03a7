#pragma once

#include <sys/types.h>
#include <string>

namespace verzano::test {

// A share stand-in mounted for a test: the slow_share program serving folder `folder`/source at
// `folder`/share, each request held `latencyUs` microseconds, letter case folded when `foldCase`.
// The program runs in the foreground as a child of the test; it is unmounted (lazily when busy)
// and the child reaped when this goes out of scope, also when a test fails.
class SlowShareMount {
  public:
    SlowShareMount(const std::string& program, const std::string& folder, unsigned latencyUs,
                   bool foldCase);
    ~SlowShareMount();
    SlowShareMount(const SlowShareMount&) = delete;
    SlowShareMount& operator=(const SlowShareMount&) = delete;

    // Empty when it could not be mounted; Error() says why.
    const std::string& Path() const { return mounted_ ? mountPoint_ : empty_; }
    const std::string& Error() const { return error_; }
    // The folder behind the share, as the server sees it.
    const std::string& Source() const { return source_; }

  private:
    std::string source_;
    std::string mountPoint_;
    std::string error_;
    std::string empty_;
    pid_t server_ = -1;
    bool mounted_ = false;
};

}  // namespace verzano::test

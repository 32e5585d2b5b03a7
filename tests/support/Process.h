#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace verzano::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// How a child process is started.
struct ProcessOptions {
    bool unprivileged = false;         // give up root (to the user and group "nobody") first
    std::optional<std::string> input;  // what standard input reads; closed without it
    // Variables set (with a value) or removed (without) in the child's environment.
    std::map<std::string, std::optional<std::string>> environment;
};

// Runs `argv` to its end, collecting standard output and error.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options);
inline ProcessResult RunProcess(const std::vector<std::string>& argv, bool unprivileged = false) {
    ProcessOptions options;
    options.unprivileged = unprivileged;
    return RunProcess(argv, options);
}

// Runs `body` in a child process that has given up root; its return value is the child's exit
// status (0 for success). Lets a test see the system refuse access even when tests run as root.
int RunUnprivileged(const std::function<int()>& body);

}  // namespace verzano::test

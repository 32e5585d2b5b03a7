#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verzano::test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

// Runs `argv` to its end, collecting standard output and error. With `unprivileged` the child
// gives up root (to the user and group "nobody") before it starts the program.
ProcessResult RunProcess(const std::vector<std::string>& argv, bool unprivileged = false);

// Runs `body` in a child process that has given up root; its return value is the child's exit
// status (0 for success). Lets a test see the system refuse access even when tests run as root.
int RunUnprivileged(const std::function<int()>& body);

}  // namespace verzano::test

#pragma once

#include <functional>
#include <string>

namespace verzano::test {

// Runs `check` in a child process that has given up root's privilege for the user and group
// nobody (65534), where a folder without permissions really cannot be listed. `check` returns
// what went wrong, empty when all held; the child reports it by its exit status and passes the
// text back. Returns the failure text, empty when the child succeeded. Folders the child must
// reach have to be open to others (a TempDir is 0700 until the test widens it).
std::string RunAsNobody(const std::function<std::string()>& check);

}  // namespace verzano::test

/*
 * Forks a child that drops to an unprivileged user, runs a check there and sends the failure text
 * back through a pipe. The parent reads the pipe to its end before it waits for the child, so a
 * text longer than the pipe holds cannot leave both waiting for each other. A failing exit status
 * that comes without text is turned into a message of its own.
 */
#include "AsNobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace verzano::test {

namespace {

constexpr uid_t kNobody = 65534;

std::string ChildCheck(const std::function<std::string()>& check) {
    // Groups have to go first: once setuid has given up root, the process may no longer change
    // them.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        return "could not become nobody";
    }
    try {
        return check();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
}

}  // namespace

std::string RunAsNobody(const std::function<std::string()>& check) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return "pipe failed";
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        return "fork failed";
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        const std::string failure = ChildCheck(check);
        const ssize_t written = ::write(pipeFds[1], failure.data(), failure.size());
        ::_exit(failure.empty() ? 0 : (written >= 0 ? 1 : 2));
    }
    ::close(pipeFds[1]);
    std::string failure;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
        failure.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) {
        return "child ended abnormally: " + failure;
    }
    if (WEXITSTATUS(status) != 0 && failure.empty()) {
        return "child exited with status " + std::to_string(WEXITSTATUS(status));
    }
    return failure;
}

}  // namespace verzano::test

/*
 * Runs a program or a function in a forked child and returns how it ended. For a program, the
 * pipes, input, environment and argument array are all built before the fork; the parent then
 * drains both output pipes and only afterwards waits for the child. For a function, the child
 * gives up root first, and the function's return value becomes the exit status.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace verzano::test {

namespace {

constexpr uid_t kNobody = 65534;

void DropPrivileges() {
    // Groups go before the user, since setuid takes away the right to change them. A child that
    // cannot drop root ends here with 125, apart from the 127 of a failed execve.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(125);
    }
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads whichever pipe has data until both are at end of file, so a child that fills one while the
// other is silent does not block. Closes both descriptors.
void Drain(int outFd, int errFd, ProcessResult& result) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            throw std::runtime_error("poll failed");
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) {
                continue;
            }
            const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[k]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[k].fd);
                // poll passes over negative descriptors, so a finished pipe is no longer watched.
                fds[k].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // The input waits in a memory file, so that no pipe fills up while the child writes.
    int in = -1;
    if (options.input) {
        in = ::memfd_create("stdin", MFD_CLOEXEC);
        const std::string& input = *options.input;
        if (in < 0 ||
            ::write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size()) ||
            ::lseek(in, 0, SEEK_SET) != 0) {
            throw std::runtime_error("cannot keep the input");
        }
    }
    // The child's environment is made here: after fork it may only exec.
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // A variable named in the options is left out here whether it gets a new value or none:
        // "LANG=C" gives the key "LANG", and the loop below adds it back only with a value.
        if (!options.environment.count(entry.substr(0, entry.find('=')))) {
            environment.push_back(entry);
        }
    }
    for (const auto& [name, value] : options.environment) {
        if (value) {
            environment.push_back(name + "=" + *value);
        }
    }
    std::vector<char*> envp;
    // The pointer arrays refer to the strings in environment and argv, so neither may change
    // before execve.
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (in >= 0) {
            ::dup2(in, STDIN_FILENO);
        } else {
            ::close(STDIN_FILENO);
        }
        if (options.unprivileged) {
            DropPrivileges();
        }
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (in >= 0) {
        ::close(in);
    }
    ProcessResult result;
    // The parent has closed its own write ends by now; otherwise end of file would not come and
    // this would wait forever.
    Drain(out[0], err[0], result);
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

int RunUnprivileged(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        DropPrivileges();
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return ExitCodeOf(status);
}

}  // namespace verzano::test

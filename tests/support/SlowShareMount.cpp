/*
 * Starts a FUSE server as a child process and polls until its mount shows up; the destructor
 * unmounts it and reaps the child. server_ is positive as long as there is a child left to reap,
 * and mounted_ is set once the mount point reports the FUSE type. A start that fails leaves its
 * reason in error_, and the object can still be destroyed as usual.
 */
#include "tests/support/SlowShareMount.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

namespace verzano::test {

namespace {

constexpr long kFuseMagic = 0x65735546;

// Before the server has mounted, statfs succeeds too and describes the file system that holds the
// folder, so the type has to be compared as well.
bool IsFuseMount(const std::string& path) {
    struct statfs st {};
    return ::statfs(path.c_str(), &st) == 0 && st.f_type == kFuseMagic;
}

// Runs fusermount3 with `flags` on `path`; true when it exits 0.
bool Unmount(const char* flags, const std::string& path) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("fusermount3", "fusermount3", flags, path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    // A failed fork must not reach waitpid: given -1, it would wait for any child, the server
    // among them.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Waits for the server to end by itself after the unmount; ends it when it does not.
void Reap(pid_t pid) {
    // 200 rounds of 10 ms give the server about two seconds to end before it is killed.
    for (int i = 0; i < 200; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

SlowShareMount::SlowShareMount(const std::string& program, const std::string& folder,
                               unsigned latencyUs, bool foldCase)
    : source_(folder + "/source"), mountPoint_(folder + "/share") {
    ::mkdir(source_.c_str(), 0777);
    ::mkdir(mountPoint_.c_str(), 0777);
    std::vector<std::string> args = {program, source_, mountPoint_, "-f",
                                     "--latency-us=" + std::to_string(latencyUs)};
    if (foldCase) {
        args.push_back("--fold-case");
    }
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    server_ = ::fork();
    if (server_ == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (server_ < 0) {
        error_ = std::string("fork: ") + std::strerror(errno);
        return;
    }
    // 1000 rounds of 10 ms make the ten seconds named in the message below.
    for (int i = 0; i < 1000 && !mounted_; ++i) {
        int status = 0;
        if (::waitpid(server_, &status, WNOHANG) == server_) {
            error_ = program + " ended before it mounted (status " + std::to_string(status) +
                     "): is /dev/fuse there and may this machine mount FUSE file systems?";
            // The waitpid above has already reaped the child, so its pid may be reused; -1 keeps
            // the destructor from waiting for it or killing it.
            server_ = -1;
            return;
        }
        mounted_ = IsFuseMount(mountPoint_);
        if (!mounted_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!mounted_) {
        error_ = program + " did not mount " + mountPoint_ + " within 10 seconds";
    }
}

SlowShareMount::~SlowShareMount() {
    if (server_ > 0) {
        // Asks the system rather than mounted_, because a server too slow for the constructor may
        // have mounted since.
        if (IsFuseMount(mountPoint_) && !Unmount("-u", mountPoint_)) {
            Unmount("-uz", mountPoint_);
        }
        Reap(server_);
    }
    ::rmdir(mountPoint_.c_str());
}

}  // namespace verzano::test

/*
 * Makes device nodes and small memory file systems through system calls, and turns a failed node
 * or mount call into an exception that carries the errno text. A mounted disk belongs to its
 * object, whose destructor detaches it even while files in it are open.
 */
#include "tests/support/DeviceStandIns.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace verzano::test {

namespace {

[[noreturn]] void Failed(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

void MakeCharDevice(const std::string& path, unsigned major, unsigned minor) {
    // The mode given to mknod is cut by the umask (0666 under 022 becomes 0644), so chmod sets it
    // again in full.
    if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0 ||
        ::chmod(path.c_str(), 0666) != 0) {
        Failed("mknod " + path);
    }
}

SmallDisk::SmallDisk(const std::string& path, std::size_t bytes) : path_(path) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("verzano-test", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                options.c_str()) != 0) {
        Failed("mount tmpfs on " + path);
    }
}

SmallDisk::~SmallDisk() {
    ::umount2(path_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Failed("open " + path);
    }
    const std::string zeros(4096, '\0');
    // A short write still counts as progress; the first write that returns 0 or -1 ends the loop.
    while (::write(fd, zeros.data(), zeros.size()) > 0) {
    }
    // The last pages: a write smaller than a page may still fit.
    while (::write(fd, zeros.data(), 1) > 0) {
    }
    ::close(fd);
}

}  // namespace verzano::test

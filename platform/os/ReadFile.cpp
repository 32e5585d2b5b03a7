/*
 * Reads a file in 64 KiB chunks until read reports its end, appending each to the caller's string.
 */
#include "platform/os/ReadFile.h"

#include "platform/os/ErrorCode.h"
#include "platform/os/FileHandle.h"
#include "platform/os/HugePages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace os {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::error_code* error) {
    const FileHandle handle(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!handle) {
        return Fail(error, errno);
    }
    const int fd = handle.Get();
    struct stat st {};
    // A failure found here leaves the caller's bytes as they were; one during reading leaves the
    // part read so far.
    int failure = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (failure == 0) {
        bytes.clear();
        // Room is made before the advice, so that appending up to this size does not move the text
        // out of the advised memory.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        AdviseHugePages(bytes.data(), bytes.capacity());
        char chunk[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                failure = n < 0 ? errno : 0;
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
    }
    return failure == 0 || Fail(error, failure);
}

}  // namespace os

#include "platform/os/FileHandle.h"

#include <unistd.h>

#include <cerrno>

namespace os {

void FileHandle::Reset(int fd) {
    if (fd_ >= 0 && fd_ != fd) {
        ::close(fd_);
    }
    fd_ = fd;
}

int FileHandle::Close() {
    if (fd_ < 0) {
        return 0;
    }
    // The descriptor is gone whatever close says: it is never closed twice.
    return ::close(Release()) == 0 ? 0 : errno;
}

}  // namespace os

#include "platform/rtl/FileHandle.h"

#include <unistd.h>

#include <cerrno>

namespace rtl {

void TFileHandle::Reset(int fd) {
    if (fd_ >= 0 && fd_ != fd) {
        ::close(fd_);
    }
    fd_ = fd;
}

int TFileHandle::Close() {
    if (fd_ < 0) {
        return 0;
    }
    // The descriptor is gone whatever close says: it is never closed twice.
    return ::close(Release()) == 0 ? 0 : errno;
}

}  // namespace rtl

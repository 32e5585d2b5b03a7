#include "platform/os/SyncedFile.h"

#include "platform/os/ErrorCode.h"
#include "platform/os/Folders.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace os {

namespace {

// A step of the file's growth: about 600 journal lines, and what a nearly full disk must still
// have room for.
constexpr std::size_t kStep = std::size_t{64} << 10;
// The steps are written through a mapping of several at once: each unmapping costs the other
// processors a flush of their address caches.
constexpr std::size_t kWindow = 16 * kStep;

bool SyncFolderOf(const std::string& path) {
    const std::string folder(SplitPath(path).folder);
    const FileHandle fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && ::fsync(fd.Get()) == 0;
}

}  // namespace

bool SyncedFile::Create(const std::string& path, std::error_code* error) {
    Close();
    // Read as well as write: a shared mapping asks for both.
    fd_.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd_) {
        return Fail(error, errno);
    }
    if (!SyncFolderOf(path)) {
        return Fail(error, errno);
    }
    return true;
}

SyncedFile::~SyncedFile() {
    Close();
}

bool SyncedFile::Write(std::string_view bytes, std::error_code* error) {
    if (!fd_) {
        return Fail(error, EBADF);
    }
    if (bytes.empty()) {
        return true;
    }
    const char last = bytes.back();
    bytes.remove_suffix(1);
    while (!bytes.empty()) {
        if (!HasRoom() && !MakeRoom(error)) {
            return false;
        }
        const std::size_t at = end_ - windowStart_;
        const std::size_t n = std::min<std::uint64_t>(bytes.size(), reserved_ - end_);
        std::memcpy(window_ + at, bytes.data(), n);
        end_ += n;
        bytes.remove_prefix(n);
    }
    if (!HasRoom() && !MakeRoom(error)) {
        return false;
    }
    // Neither the compiler nor the processor stores it before the bytes copied above.
    std::atomic_ref<char>(window_[end_ - windowStart_]).store(last, std::memory_order_release);
    ++end_;
    return true;
}

bool SyncedFile::HasRoom() const {
    return window_ != nullptr && end_ < reserved_;
}

bool SyncedFile::MakeRoom(std::error_code* error) {
    if (window_ == nullptr || end_ - windowStart_ >= kWindow) {
        if (const int err = Unmap(); err != 0) {
            return Fail(error, err);
        }
        // Mapped beyond the file's end: only the steps reserved below are ever touched.
        const std::uint64_t start = end_ - end_ % kWindow;
        void* window = ::mmap(nullptr, kWindow, PROT_READ | PROT_WRITE, MAP_SHARED, fd_.Get(),
                              static_cast<off_t>(start));
        if (window == MAP_FAILED) {
            return Fail(error, errno);
        }
        window_ = static_cast<char*>(window);
        windowStart_ = start;
    }
    const std::uint64_t step = end_ - end_ % kStep;
    if (const int err = ::posix_fallocate(fd_.Get(), static_cast<off_t>(step), kStep); err != 0) {
        return Fail(error, err);
    }
    grown_ = true;
    reserved_ = step + kStep;
    // The step's pages in one call rather than a fault each; where the system cannot, the
    // faults come as the lines are copied.
    ::madvise(window_ + (step - windowStart_), kStep, MADV_POPULATE_WRITE);
    return true;
}

int SyncedFile::Unmap() {
    if (window_ == nullptr) {
        return 0;
    }
    const int err = ::munmap(window_, kWindow) == 0 ? 0 : errno;
    window_ = nullptr;
    return err;
}

bool SyncedFile::Sync(std::error_code* error) {
    if (!fd_) {
        return Fail(error, EBADF);
    }
    return ::fdatasync(fd_.Get()) == 0 || Fail(error, errno);
}

bool SyncedFile::Close(std::error_code* error) {
    if (!fd_) {
        return true;
    }
    int err = Unmap();
    // The reserved rest of the last step goes.
    if (grown_ && ::ftruncate(fd_.Get(), static_cast<off_t>(end_)) != 0 && err == 0) {
        err = errno;
    }
    grown_ = false;
    end_ = 0;
    reserved_ = 0;
    const bool synced = Sync(error);
    if (const int closed = fd_.Close(); err == 0) {
        err = closed;
    }
    return synced && (err == 0 || Fail(error, err));
}

bool MakePrivateFolder(const std::string& path, std::error_code* error) {
    const int err = MakeFolders(path, {}, 0700);
    return err == 0 || Fail(error, err);
}

}  // namespace os

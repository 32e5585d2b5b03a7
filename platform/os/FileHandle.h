#pragma once
// The owner of an open file descriptor: closes it on every way out.

#include <utility>

namespace os {

class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { Reset(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    // Closes the descriptor held, if any, and holds `fd`.
    void Reset(int fd = -1);
    // Closes the descriptor held: 0, or the error close gave (the data may not have reached the
    // file). 0 when none is held.
    int Close();

  private:
    int fd_ = -1;
};

}  // namespace os

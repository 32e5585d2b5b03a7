#pragma once
// A file written in appended pieces that reach the disk as they go: what was synced survives a
// crash or a power cut, and a piece cut off by one is at most the last, unfinished line.

#include <string>
#include <string_view>
#include <system_error>

namespace rtl {

class TSyncedFile {
  public:
    // Creates `path`, which must not exist yet (false with EEXIST then), and syncs its folder so
    // that the new name is kept too.
    bool Create(const std::string& path, std::error_code* error = nullptr);
    ~TSyncedFile();

    // Keeps `bytes` to be written by the next Sync (or by Write itself when much is waiting).
    bool Write(std::string_view bytes, std::error_code* error = nullptr);
    // Writes what is waiting and waits until the disk holds it.
    bool Sync(std::error_code* error = nullptr);
    bool Close(std::error_code* error = nullptr);

  private:
    bool Flush(std::error_code* error);

    int fd_ = -1;
    std::string pending_;
};

// Makes `path` and its missing parents, each with mode 0700: a user's own state folder.
bool MakePrivateFolder(const std::string& path, std::error_code* error = nullptr);

}  // namespace rtl

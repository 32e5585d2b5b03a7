#pragma once
// A file written in appended pieces, each handed to the system at once (so that it survives the
// program being killed) and brought to the disk by Sync (so that it survives a power cut); a piece
// cut off by a crash is at most the last, unfinished line.

#include "platform/rtl/FileHandle.h"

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

    // Appends `bytes` with one write, unless the system takes them in parts.
    bool Write(std::string_view bytes, std::error_code* error = nullptr);
    // Waits until the disk holds what was written.
    bool Sync(std::error_code* error = nullptr);
    bool Close(std::error_code* error = nullptr);

  private:
    TFileHandle fd_;
};

// Makes `path` and its missing parents, each with mode 0700: a user's own state folder.
bool MakePrivateFolder(const std::string& path, std::error_code* error = nullptr);

}  // namespace rtl

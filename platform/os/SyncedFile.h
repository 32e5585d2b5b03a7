#pragma once
// A file written in appended pieces, each in the system's hands as soon as Write returns (so that
// it survives the program being killed) and brought to the disk by Sync (so that it survives a
// power cut); a piece cut off by a crash is at most the last, unfinished line.

#include "platform/os/FileHandle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace os {

// The pieces are copied into a shared mapping of the file's end rather than written: the copy is
// in the system's page cache at once, without a system call per piece (a journal writes a line
// for every folder a run makes). The file grows by steps reserved on the disk beforehand, so a
// full disk is an error of Write rather than a fault when the page is touched, and Close cuts it
// to what was written; a file whose program was killed ends in zero bytes after its last piece.
// The last byte of each piece is stored after the others: a reader that takes only pieces ended
// by their last byte (lines ended by LF) never sees one in part.
class SyncedFile {
  public:
    // Creates `path`, which must not exist yet (false with EEXIST then), and syncs its folder so
    // that the new name is kept too.
    bool Create(const std::string& path, std::error_code* error = nullptr);
    ~SyncedFile();

    bool Write(std::string_view bytes, std::error_code* error = nullptr);
    // Waits until the disk holds what was written. Another thread may sync while one writes.
    bool Sync(std::error_code* error = nullptr);
    bool Close(std::error_code* error = nullptr);

  private:
    bool HasRoom() const;
    // Reserves the step of the file that holds end_, mapped.
    bool MakeRoom(std::error_code* error);
    int Unmap();

    FileHandle fd_;
    std::uint64_t end_ = 0;   // bytes written
    char* window_ = nullptr;  // the mapped part of the file that holds end_, from windowStart_ on
    std::uint64_t windowStart_ = 0;
    std::uint64_t reserved_ = 0;  // the file's room on the disk reaches this far
    bool grown_ = false;          // the file is longer than what was written
};

// Makes `path` and its missing parents, each with mode 0700: a user's own state folder.
bool MakePrivateFolder(const std::string& path, std::error_code* error = nullptr);

}  // namespace os

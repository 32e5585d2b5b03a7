#pragma once
// The one way the programs write a whole file (a list, a result, a picture), so that what it
// replaces stays the same thing to everyone else who knows it:
// - a target that is no regular file (a device, a FIFO, a socket) is opened and written as it is,
//   never replaced; a standard stream's name (/dev/stdout, /dev/fd/N) is written to the stream
//   itself, whatever it is, as the caller opened it;
// - a regular file is replaced atomically (a new file beside it, synced, renamed over it) only
//   when the new file can be made indistinguishable from it: the same owner and group, the same
//   permission bits, the same extended attributes (ACLs among them);
// - otherwise (a folder that may not be written, a second hard link, an owner that cannot be
//   kept) it is overwritten in place: the new length is reserved first, so that a full disk is
//   found before a byte of the old content changes, then written, cut to length and synced;
// - a symbolic link is written through to the file it names; a new file is made as a new file.
// A writer dropped before Commit leaves the old file as it was (in place: untouched, since the
// bytes wait in memory until Commit).

#include "platform/os/FileHandle.h"

#include <string>
#include <string_view>
#include <system_error>

namespace os {

class FileWriter {
  public:
    enum class TWay {
        Replace,  // a new file renamed over the target (also for a target that does not exist)
        InPlace,  // the regular file itself, overwritten at Commit
        Stream,   // a device, FIFO, socket or standard stream, written as the bytes come
    };

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Finds how `path` is to be written and makes ready for it. Fails when the target cannot be
    // written at all: a folder, no access to the file, a folder missing.
    bool Open(const std::string& path, std::error_code* error = nullptr);
    TWay Way() const { return way_; }
    bool Write(std::string_view bytes, std::error_code* error = nullptr);
    // Puts the bytes in their place and waits until the disk holds them.
    bool Commit(std::error_code* error = nullptr);

  private:
    bool OpenRegular(const std::string& path, std::error_code* error);
    // Makes the new file beside `target`; 0 or the system's error number.
    int MakeReplacement(const std::string& target, bool exists);
    bool CommitInPlace(std::error_code* error);
    void Abandon();

    TWay way_ = TWay::Replace;
    FileHandle fd_;          // what Write writes to: the new file, or the target
    FileHandle targetFd_;    // the existing regular file, open for writing
    std::string target_;     // the file the new one is renamed over
    std::string temporary_;  // the new file's name while it is written
    std::string pending_;    // in place: every byte, until Commit
};

// Writes `bytes` to `path` with a FileWriter.
bool WriteWholeFile(const std::string& path, std::string_view bytes,
                    std::error_code* error = nullptr);

}  // namespace os

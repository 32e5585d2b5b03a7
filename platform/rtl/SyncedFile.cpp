/*
 * Appends bytes to a newly created file and brings them to the disk on request. Create opens the
 * file and syncs the folder that holds it, Write loops until the system has taken everything, and
 * Sync flushes the data. Close, which the destructor also calls, syncs before it closes. Write and
 * Sync fail with EBADF while no file is open.
 */
#include "platform/rtl/SyncedFile.h"

#include "platform/rtl/ErrorCode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rtl {

namespace {

bool SyncFolderOf(const std::string& path) {
    const auto cut = path.find_last_of('/');
    // A slash at 0 means the root, for which substr(0, 0) would give an empty path.
    const std::string folder = cut == std::string::npos ? "."
                               : cut == 0               ? "/"
                                                        : path.substr(0, cut);
    const TFileHandle fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd && ::fsync(fd.Get()) == 0;
}

}  // namespace

bool TSyncedFile::Create(const std::string& path, std::error_code* error) {
    Close();
    fd_.Reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600));
    if (!fd_) {
        return Fail(error, errno);
    }
    if (!SyncFolderOf(path)) {
        return Fail(error, errno);
    }
    return true;
}

TSyncedFile::~TSyncedFile() {
    Close();
}

bool TSyncedFile::Write(std::string_view bytes, std::error_code* error) {
    if (!fd_) {
        return Fail(error, EBADF);
    }
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_.Get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(error, errno);
        }
        // After a short write the loop goes on with the rest: 6 of 10 bytes taken leaves 4.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool TSyncedFile::Sync(std::error_code* error) {
    if (!fd_) {
        return Fail(error, EBADF);
    }
    return ::fdatasync(fd_.Get()) == 0 || Fail(error, errno);
}

bool TSyncedFile::Close(std::error_code* error) {
    if (!fd_) {
        return true;
    }
    const bool synced = Sync(error);
    const int err = fd_.Close();
    // When the sync failed, its error is the one reported, though the file is closed all the same.
    return synced && (err == 0 || Fail(error, err));
}

bool MakePrivateFolder(const std::string& path, std::error_code* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode) || Fail(error, ENOTDIR);
    }
    const auto cut = path.find_last_of('/');
    if (cut != std::string::npos && cut > 0 && !MakePrivateFolder(path.substr(0, cut), error)) {
        return false;
    }
    // EEXIST is no failure: another process may have made the folder since the stat.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return Fail(error, errno);
    }
    return true;
}

}  // namespace rtl

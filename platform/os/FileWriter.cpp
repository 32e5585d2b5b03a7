#include "platform/os/FileWriter.h"

#include "platform/os/ErrorCode.h"
#include "platform/os/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <set>

namespace os {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel follows them
// Room in a name for the new file's own: "." before and "." and eight digits after.
constexpr std::size_t kNameKept = 200;

std::string FolderOf(const std::string& path) {
    return std::string(SplitPath(path).folder);
}

// Where the chain of symbolic links starting at `path` ends (`path` itself when it is no link);
// the end need not exist, so a link to a file not made yet leads to where it is to be made.
bool FollowLinks(std::string path, std::string& end, int& err) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            end = path;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            err = n < 0 ? errno : EAGAIN;  // changed while being read
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
    }
    err = ELOOP;
    return false;
}

// The descriptor a standard stream's name stands for (/dev/stdout, /dev/fd/N, /proc/self/fd/N),
// or -1. Such a name means the file the caller was given already open, at its own offset and
// with its own append mode, as a shell's ">>" gives it.
int StreamNamed(const std::string& path) {
    if (path == "/dev/stdin") {
        return 0;
    }
    if (path == "/dev/stdout") {
        return 1;
    }
    if (path == "/dev/stderr") {
        return 2;
    }
    const std::string prefixes[] = {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/",
                                    "/proc/" + std::to_string(::getpid()) + "/fd/"};
    for (const std::string& prefix : prefixes) {
        if (path.size() > prefix.size() && path.starts_with(prefix) &&
            path.find_first_not_of("0123456789", prefix.size()) == std::string::npos &&
            path.size() - prefix.size() < 10) {
            return std::stoi(path.substr(prefix.size()));
        }
    }
    return -1;
}

// The standard stream that `path`, or a link on its way, names; -1 when none does.
int StreamOnTheWay(std::string path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        if (const int fd = StreamNamed(path); fd >= 0) {
            return fd;
        }
        char link[4096];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) {
            return -1;
        }
        const std::string target(link, static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

// The names of a file's extended attributes; nothing where the file system has none.
bool AttributeNames(int fd, std::set<std::string>& names) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) {
        return errno == ENOTSUP;
    }
    std::string list(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::flistxattr(fd, list.data(), list.size());
    if (got < 0) {
        return false;
    }
    list.resize(static_cast<std::size_t>(got));
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\0', at);
        names.insert(list.substr(at, end - at));
        at = end == std::string::npos ? list.size() : end + 1;
    }
    return true;
}

// Gives `to` exactly the extended attributes of `from` (ACLs are some of them): the folder's
// default ACL may have given the new file some of its own.
bool CopyAttributes(int from, int to) {
    std::set<std::string> names;
    std::set<std::string> given;
    if (!AttributeNames(from, names) || !AttributeNames(to, given)) {
        return false;
    }
    for (const std::string& name : given) {
        if (!names.count(name) && ::fremovexattr(to, name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : names) {
        const ssize_t size = ::fgetxattr(from, name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(from, name.c_str(), value.data(), value.size());
        if (got < 0 ||
            ::fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0) {
            return false;
        }
    }
    return true;
}

// Makes the new file `to` what `old` is to everyone else: owner, group, attributes, mode. The
// mode comes last, since a change of owner clears the set-user-ID bits and an ACL sets the group
// bits.
bool TakeIdentity(int from, int to, const struct stat& old) {
    struct stat made {};
    if (::fstat(to, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(to, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    return CopyAttributes(from, to) && ::fchmod(to, old.st_mode & 07777) == 0;
}

// Closes `fd`, failing with close's error: a file whose close fails may not hold its data.
bool CloseChecked(FileHandle& fd, std::error_code* error) {
    const int err = fd.Close();
    return err == 0 || Fail(error, err);
}

}  // namespace

FileWriter::~FileWriter() {
    Abandon();
}

bool FileWriter::Open(const std::string& path, std::error_code* error) {
    Abandon();
    if (path.empty()) {
        return Fail(error, ENOENT);
    }
    if (const int stream = StreamOnTheWay(path); stream >= 0) {
        way_ = TWay::Stream;
        fd_.Reset(::fcntl(stream, F_DUPFD_CLOEXEC, 0));
        return fd_ || Fail(error, errno);
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            return Fail(error, errno);
        }
        int err = 0;
        std::string end;
        if (!FollowLinks(path, end, err)) {
            return Fail(error, err);
        }
        way_ = TWay::Replace;
        const int made = MakeReplacement(end, false);
        return made == 0 || Fail(error, made);
    }
    if (S_ISDIR(st.st_mode)) {
        return Fail(error, EISDIR);
    }
    if (!S_ISREG(st.st_mode)) {
        way_ = TWay::Stream;
        fd_.Reset(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        return fd_ || Fail(error, errno);
    }
    return OpenRegular(path, error);
}

bool FileWriter::OpenRegular(const std::string& path, std::error_code* error) {
    // Open for writing even when it is to be replaced: a file the user may not write is not
    // written by replacing it either.
    targetFd_.Reset(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!targetFd_ || ::fstat(targetFd_.Get(), &st) != 0) {
        const int err = errno;
        Abandon();
        return Fail(error, err);
    }
    way_ = TWay::InPlace;
    if (st.st_nlink != 1) {
        return true;
    }
    // The name the links lead to must be this file's: a standard stream's /proc link to a file
    // since deleted names none.
    int err = 0;
    std::string end;
    struct stat named {};
    if (!FollowLinks(path, end, err) || ::lstat(end.c_str(), &named) != 0 ||
        named.st_dev != st.st_dev || named.st_ino != st.st_ino) {
        return true;
    }
    if (MakeReplacement(end, true) != 0) {
        return true;
    }
    if (!TakeIdentity(targetFd_.Get(), fd_.Get(), st)) {
        fd_.Reset();
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return true;
    }
    way_ = TWay::Replace;
    return true;
}

int FileWriter::MakeReplacement(const std::string& target, bool exists) {
    const std::string stem =
        FolderOf(target) + "/." + std::string(SplitPath(target).name.substr(0, kNameKept)) + ".";
    // Private until it has the old file's identity; a new file is made as any new file is.
    const mode_t mode = exists ? 0600 : 0666;
    std::random_device random;
    for (int tries = 0; tries < 100; ++tries) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", random());
        const std::string name = stem + suffix;
        fd_.Reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (fd_) {
            temporary_ = name;
            target_ = target;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

bool FileWriter::Write(std::string_view bytes, std::error_code* error) {
    if (way_ == TWay::InPlace && targetFd_) {
        pending_.append(bytes);
        return true;
    }
    if (!fd_) {
        return Fail(error, EBADF);
    }
    return WriteAll(fd_.Get(), bytes) || Fail(error, errno);
}

bool FileWriter::CommitInPlace(std::error_code* error) {
    const int fd = targetFd_.Get();
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return Fail(error, errno);
    }
    const std::string_view bytes(pending_);
    const off_t length = static_cast<off_t>(bytes.size());
    const off_t old = st.st_size;
    // Room for every new byte first: while it cannot be had, the old content stays untouched.
    if (length > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        const int err = errno;
        [[maybe_unused]] const int trimmed = ::ftruncate(fd, old);
        return Fail(error, err);
    }
    // Without a way to reserve, the bytes beyond the old end go first, and are cut off again
    // when they do not fit.
    if (length > old && !WriteAllAt(fd, bytes.substr(static_cast<std::size_t>(old)), old)) {
        const int err = errno;
        [[maybe_unused]] const int trimmed = ::ftruncate(fd, old);
        return Fail(error, err);
    }
    if (!WriteAllAt(fd, bytes.substr(0, static_cast<std::size_t>(std::min(old, length))), 0) ||
        (length < old && ::ftruncate(fd, length) != 0) || ::fsync(fd) != 0) {
        return Fail(error, errno);
    }
    return true;
}

bool FileWriter::Commit(std::error_code* error) {
    bool done = false;
    switch (way_) {
        case TWay::InPlace:
            done = targetFd_ ? CommitInPlace(error) : Fail(error, EBADF);
            break;
        case TWay::Stream:
            // Devices and pipes that cannot be synced say EINVAL; what they took is taken.
            done = fd_ ? (::fsync(fd_.Get()) == 0 || errno == EINVAL || Fail(error, errno)) &&
                             CloseChecked(fd_, error)
                       : Fail(error, EBADF);
            break;
        case TWay::Replace:
            done = fd_ ? (::fsync(fd_.Get()) == 0 || Fail(error, errno)) && CloseChecked(fd_, error)
                       : Fail(error, EBADF);
            if (done && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
                done = Fail(error, errno);
            }
            if (done) {
                temporary_.clear();
            }
            break;
    }
    Abandon();
    return done;
}

void FileWriter::Abandon() {
    fd_.Reset();
    targetFd_.Reset();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
    }
    temporary_.clear();
    target_.clear();
    std::string().swap(pending_);
    way_ = TWay::Replace;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::error_code* error) {
    FileWriter file;
    return file.Open(path, error) && file.Write(bytes, error) && file.Commit(error);
}

}  // namespace os

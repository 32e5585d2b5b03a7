// A file server stand-in for the benchmarks and tests: a FUSE file system that passes through to
// a folder and holds every request for a fixed time before it answers, as a share on a network
// does, while serving many requests at once. Optionally it folds letter case as SMB shares do:
// a name is found in any case, and a new name that differs from an existing one only in case is
// taken as that one.
//
//   slow_share SOURCE MOUNTPOINT [--latency-us=N] [--fold-case] [FUSE options...]
//
// Runs in the background unless -f is given; unmount with fusermount3 -u MOUNTPOINT.
#define FUSE_USE_VERSION 31
#include <fuse.h>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

struct Options {
    unsigned latencyUs = 1000;
    int foldCase = 0;
    const char* source = nullptr;
};

Options options;
int sourceFd = -1;

void Wait() {
    if (options.latencyUs > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(options.latencyUs));
    }
}

// The name in folder `dirPath` (relative to the source, "." for its top) that equals `name`
// but for ASCII letter case; empty when there is none.
std::string FoldedName(const std::string& dirPath, const char* name) {
    const int fd = ::openat(sourceFd, dirPath.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return {};
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    std::string found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// The source's path for `path` ("/a/b"), relative to the source folder. With case folding each
// level is the existing name in any case, the last one too, so that making "A" beside "a" finds
// "a" there; a level no name matches is kept as given.
std::string Source(const char* path) {
    std::string relative = ".";
    const std::string whole(path);
    std::size_t start = 1;
    while (start < whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos) {
            end = whole.size();
        }
        std::string name = whole.substr(start, end - start);
        if (options.foldCase) {
            struct stat st {};
            const std::string exact = relative + '/' + name;
            if (::fstatat(sourceFd, exact.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (std::string folded = FoldedName(relative, name.c_str()); !folded.empty()) {
                    name = std::move(folded);
                }
            }
        }
        relative += '/';
        relative += name;
        start = end + 1;
    }
    return relative;
}

int Result(int rc) {
    return rc == 0 ? 0 : -errno;
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
    Wait();
    return Result(::fstatat(sourceFd, Source(path).c_str(), st, AT_SYMLINK_NOFOLLOW));
}

int Access(const char* path, int mask) {
    Wait();
    return Result(::faccessat(sourceFd, Source(path).c_str(), mask, AT_SYMLINK_NOFOLLOW));
}

int ReadLink(const char* path, char* buffer, std::size_t size) {
    Wait();
    const ssize_t n = ::readlinkat(sourceFd, Source(path).c_str(), buffer, size - 1);
    if (n < 0) {
        return -errno;
    }
    buffer[n] = '\0';
    return 0;
}

int MkDir(const char* path, mode_t mode) {
    Wait();
    // Finding a name in another case and making it are one step on a share that folds case:
    // two requests for "A" and "a" at once must not both find neither and make both.
    static std::mutex making;
    std::unique_lock<std::mutex> lock(making, std::defer_lock);
    if (options.foldCase) {
        lock.lock();
    }
    return Result(::mkdirat(sourceFd, Source(path).c_str(), mode));
}

int Unlink(const char* path) {
    Wait();
    return Result(::unlinkat(sourceFd, Source(path).c_str(), 0));
}

int RmDir(const char* path) {
    Wait();
    return Result(::unlinkat(sourceFd, Source(path).c_str(), AT_REMOVEDIR));
}

int SymLink(const char* target, const char* path) {
    Wait();
    return Result(::symlinkat(target, sourceFd, Source(path).c_str()));
}

int Rename(const char* from, const char* to, unsigned int flags) {
    Wait();
    return Result(::renameat2(sourceFd, Source(from).c_str(), sourceFd, Source(to).c_str(), flags));
}

int ChMod(const char* path, mode_t mode, fuse_file_info*) {
    Wait();
    return Result(::fchmodat(sourceFd, Source(path).c_str(), mode, 0));
}

int ChOwn(const char* path, uid_t uid, gid_t gid, fuse_file_info*) {
    Wait();
    return Result(::fchownat(sourceFd, Source(path).c_str(), uid, gid, AT_SYMLINK_NOFOLLOW));
}

int Truncate(const char* path, off_t size, fuse_file_info* fi) {
    Wait();
    if (fi) {
        return Result(::ftruncate(static_cast<int>(fi->fh), size));
    }
    const int fd = ::openat(sourceFd, Source(path).c_str(), O_WRONLY);
    if (fd < 0) {
        return -errno;
    }
    const int rc = Result(::ftruncate(fd, size));
    ::close(fd);
    return rc;
}

int UTimens(const char* path, const timespec times[2], fuse_file_info*) {
    Wait();
    return Result(::utimensat(sourceFd, Source(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

int Open(const char* path, fuse_file_info* fi) {
    Wait();
    const int fd = ::openat(sourceFd, Source(path).c_str(), fi->flags);
    if (fd < 0) {
        return -errno;
    }
    fi->fh = static_cast<std::uint64_t>(fd);
    return 0;
}

int Create(const char* path, mode_t mode, fuse_file_info* fi) {
    Wait();
    const int fd = ::openat(sourceFd, Source(path).c_str(), fi->flags | O_CREAT, mode);
    if (fd < 0) {
        return -errno;
    }
    fi->fh = static_cast<std::uint64_t>(fd);
    return 0;
}

int Read(const char*, char* buffer, std::size_t size, off_t offset, fuse_file_info* fi) {
    Wait();
    const ssize_t n = ::pread(static_cast<int>(fi->fh), buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int Write(const char*, const char* buffer, std::size_t size, off_t offset, fuse_file_info* fi) {
    Wait();
    const ssize_t n = ::pwrite(static_cast<int>(fi->fh), buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int Release(const char*, fuse_file_info* fi) {
    ::close(static_cast<int>(fi->fh));
    return 0;
}

int Fsync(const char*, int, fuse_file_info* fi) {
    Wait();
    return Result(::fsync(static_cast<int>(fi->fh)));
}

int StatFs(const char*, struct statvfs* st) {
    Wait();
    return Result(::fstatvfs(sourceFd, st));
}

int OpenDir(const char* path, fuse_file_info* fi) {
    Wait();
    const int fd = ::openat(sourceFd, Source(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return -errno;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        return -err;
    }
    fi->fh = reinterpret_cast<std::uint64_t>(dir);
    return 0;
}

int ReadDir(const char*, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info* fi,
            fuse_readdir_flags) {
    Wait();
    DIR* dir = reinterpret_cast<DIR*>(fi->fh);
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat st {};
        st.st_ino = entry->d_ino;
        st.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
        if (fill(buffer, entry->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0)) != 0) {
            break;
        }
    }
    return 0;
}

int ReleaseDir(const char*, fuse_file_info* fi) {
    ::closedir(reinterpret_cast<DIR*>(fi->fh));
    return 0;
}

void* Init(fuse_conn_info*, fuse_config* config) {
    config->use_ino = 1;
    return nullptr;
}

const fuse_opt kOptions[] = {
    {"--latency-us=%u", offsetof(Options, latencyUs), 0},
    {"--fold-case", offsetof(Options, foldCase), 1},
    FUSE_OPT_END,
};

int TakeSource(void*, const char* arg, int key, fuse_args*) {
    if (key == FUSE_OPT_KEY_NONOPT && !options.source) {
        options.source = arg;
        return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    fuse_args args = FUSE_ARGS_INIT(argc, argv);
    if (fuse_opt_parse(&args, &options, kOptions, TakeSource) != 0 || !options.source) {
        std::fprintf(stderr,
                     "usage: %s SOURCE MOUNTPOINT [--latency-us=N] [--fold-case] [options]\n",
                     argv[0]);
        return 2;
    }
    sourceFd = ::open(options.source, O_RDONLY | O_DIRECTORY);
    if (sourceFd < 0) {
        std::perror(options.source);
        return 2;
    }
    // Many requests in flight, as a server takes them; libfuse's default allows ten threads.
    fuse_opt_add_arg(&args, "-omax_threads=256,max_idle_threads=64,default_permissions");
    fuse_operations ops{};
    ops.getattr = GetAttr;
    ops.readlink = ReadLink;
    ops.mkdir = MkDir;
    ops.unlink = Unlink;
    ops.rmdir = RmDir;
    ops.symlink = SymLink;
    ops.rename = Rename;
    ops.chmod = ChMod;
    ops.chown = ChOwn;
    ops.truncate = Truncate;
    ops.utimens = UTimens;
    ops.open = Open;
    ops.create = Create;
    ops.read = Read;
    ops.write = Write;
    ops.release = Release;
    ops.fsync = Fsync;
    ops.statfs = StatFs;
    ops.opendir = OpenDir;
    ops.readdir = ReadDir;
    ops.releasedir = ReleaseDir;
    ops.access = Access;
    ops.init = Init;
    const int rc = fuse_main(args.argc, args.argv, &ops, nullptr);
    fuse_opt_free_args(&args);
    return rc;
}

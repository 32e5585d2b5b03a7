#include "platform/os/Folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace os {

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

PathParts SplitPath(std::string_view path) {
    const auto cut = path.rfind('/');
    if (cut == std::string_view::npos) {
        return {".", path};
    }
    return {cut == 0 ? std::string_view("/") : path.substr(0, cut), path.substr(cut + 1)};
}

int MakeFolder(const std::string& path, bool* made, mode_t mode) {
    // A folder there already counts: the line may name one, or another process (or another
    // worker of the same run) may have made it in between.
    if (::mkdir(path.c_str(), mode) == 0) {
        if (made) {
            *made = true;
        }
        return 0;
    }
    const int err = errno;
    if (err == EEXIST && IsDirectory(path)) {
        return 0;
    }
    return err;
}

int MakeFolderBeneath(const std::string& path, int above, bool* made, mode_t mode) {
    if (above == 0) {
        return MakeFolder(path, made, mode);
    }
    if (above != EEXIST) {
        return above;
    }
    const int error = MakeFolder(path, made, mode);
    return error == ENOENT ? above : error;
}

int MakeFolders(std::string_view path, const MadeNote& made, mode_t mode) {
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    std::string p(path == "/" ? std::string_view() : path);
    if (p.empty()) {
        return 0;  // the root always exists
    }
    // Walk up while the parent is missing, remembering the levels still to be made.
    std::vector<std::string> missing;
    for (;;) {
        bool madeNow = false;
        const int err = MakeFolder(p, &madeNow, mode);
        if (err == 0) {
            if (madeNow && made) {
                made(p);
            }
            break;
        }
        const std::string_view above = SplitPath(p).folder;
        if (err != ENOENT || above == "." || above == "/") {
            return err;
        }
        std::string parent(above);
        missing.push_back(std::move(p));
        p = std::move(parent);
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        bool madeNow = false;
        if (const int err = MakeFolder(*it, &madeNow, mode); err != 0) {
            return err;
        }
        if (madeNow && made) {
            made(*it);
        }
    }
    return 0;
}

}  // namespace os

#include "engine/FolderLevels.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace verzano {

namespace {

struct Folder {
    std::string path;
    int parent = -1;  // the folder above, among those of the batch; -1 for the top level
    int error = 0;
};

// The error ForceDirectories gives for `path` when the level above it failed with `above`: the
// same, unless something not a folder stands there; then its own mkdir tells what the path's
// lookup meets there (a file: ENOTDIR; a loop of links: ELOOP), and where it meets nothing (a
// link to nothing), the walk up ends at the level above.
int BeneathFailure(const std::string& path, int above, const rtl::MadeNote& made) {
    if (above != EEXIST) {
        return above;
    }
    const int error = rtl::MakeFolder(path, made);
    return error == ENOENT ? above : error;
}

}  // namespace

std::vector<std::error_code> MakeFolderLevels(const std::string& destination,
                                              const std::vector<std::string>& relatives,
                                              os::WorkerPool& pool, const rtl::MadeNote& made) {
    std::vector<Folder> folders;
    std::vector<std::vector<int>> children;           // of each folder
    std::unordered_map<std::string_view, int> known;  // a relative path's folder
    std::vector<int> folderOf(relatives.size());
    std::vector<int> top;
    for (std::size_t i = 0; i < relatives.size(); ++i) {
        const std::string_view relative = relatives[i];
        int parent = -1;
        // Each prefix ending before a separator, then the whole path, in order.
        for (std::size_t end = 0;;) {
            end = std::min(relative.find('/', end), relative.size());
            const std::string_view prefix = relative.substr(0, end);
            auto [it, added] = known.try_emplace(prefix, static_cast<int>(folders.size()));
            if (added) {
                std::string path = destination + rtl::PathDelim;
                path.append(prefix);
                folders.push_back({rtl::ExcludeTrailingBackslash(path), parent, 0});
                children.emplace_back();
                (parent >= 0 ? children[parent] : top).push_back(it->second);
            }
            parent = it->second;
            if (end == relative.size()) {
                break;
            }
            ++end;
        }
        folderOf[i] = parent;
    }

    // A folder is made as soon as the one above it is there: waiting for a whole level would
    // wait for its slowest call, and a share takes the calls in one folder one after another.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<int> ready(top.begin(), top.end());
    std::size_t left = folders.size();
    pool.ForEach(static_cast<std::size_t>(pool.Size()), [&](std::size_t) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return !ready.empty() || left == 0; });
            if (left == 0) {
                return;
            }
            Folder& folder = folders[ready.front()];
            const int index = ready.front();
            ready.pop_front();
            lock.unlock();
            if (folder.parent >= 0 && folders[folder.parent].error != 0) {
                folder.error = BeneathFailure(folder.path, folders[folder.parent].error, made);
            } else if (folder.path.empty()) {
                folder.error = 0;  // the root, the destination "/" without its separator
            } else {
                folder.error = rtl::MakeFolder(folder.path, made);
            }
            lock.lock();
            --left;
            ready.insert(ready.end(), children[index].begin(), children[index].end());
            changed.notify_all();
        }
    });

    std::vector<std::error_code> errors(relatives.size());
    for (std::size_t i = 0; i < relatives.size(); ++i) {
        if (const int error = folders[folderOf[i]].error; error != 0) {
            errors[i] = std::error_code(error, std::generic_category());
        }
    }
    return errors;
}

}  // namespace verzano

#include "FolderLevels.h"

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

}  // namespace

std::vector<std::error_code> MakeFolderLevels(const std::string& destination,
                                              const std::vector<std::string>& relatives,
                                              WorkerPool& pool, const rtl::MadeNote& made) {
    std::vector<Folder> folders;
    std::vector<std::vector<int>> levels;
    std::unordered_map<std::string_view, int> known;  // a relative path's folder
    std::vector<int> folderOf(relatives.size());
    for (std::size_t i = 0; i < relatives.size(); ++i) {
        const std::string_view relative = relatives[i];
        int parent = -1;
        std::size_t depth = 0;
        // Each prefix ending before a separator, then the whole path, in order.
        for (std::size_t end = 0;; ++depth) {
            end = std::min(relative.find('/', end), relative.size());
            const std::string_view prefix = relative.substr(0, end);
            auto [it, added] = known.try_emplace(prefix, static_cast<int>(folders.size()));
            if (added) {
                std::string path = destination + rtl::PathDelim;
                path.append(prefix);
                folders.push_back({rtl::ExcludeTrailingBackslash(path), parent, 0});
                if (levels.size() <= depth) {
                    levels.resize(depth + 1);
                }
                levels[depth].push_back(it->second);
            }
            parent = it->second;
            if (end == relative.size()) {
                break;
            }
            ++end;
        }
        folderOf[i] = parent;
    }

    std::mutex noteMutex;
    const rtl::MadeNote note = [&](const std::string& path) {
        if (made) {
            std::lock_guard lock(noteMutex);
            made(path);
        }
    };
    for (const std::vector<int>& level : levels) {
        pool.ForEach(level.size(), [&](std::size_t i) {
            Folder& folder = folders[level[i]];
            if (folder.parent >= 0 && folders[folder.parent].error != 0) {
                folder.error = folders[folder.parent].error;
            } else if (folder.path.empty()) {
                folder.error = 0;  // the root, the destination "/" without its separator
            } else {
                folder.error = rtl::MakeFolder(folder.path, note);
            }
        });
    }

    std::vector<std::error_code> errors(relatives.size());
    for (std::size_t i = 0; i < relatives.size(); ++i) {
        if (const int error = folders[folderOf[i]].error; error != 0) {
            errors[i] = std::error_code(error, std::generic_category());
        }
    }
    return errors;
}

}  // namespace verzano

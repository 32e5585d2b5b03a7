#include "Settle.h"

#include "rtl/FolderStamp.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

namespace verzano::test {

namespace {

bool Settled(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const auto stamp = rtl::ListingStamp(fd);
    const bool settled = stamp && stamp->Proves;
    ::close(fd);
    return settled;
}

}  // namespace

bool WaitUntilSettled(const std::string& root) {
    std::vector<std::string> folders{root};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path().string());
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (const std::string& folder : folders) {
        while (!Settled(folder)) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return true;
}

}  // namespace verzano::test

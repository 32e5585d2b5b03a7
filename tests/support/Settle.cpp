/*
 * Collects a folder and those beneath it once, then probes each in turn until opening a listing of
 * it yields a stamp. A single deadline of five seconds covers the whole tree, and folders made
 * after the walk are not waited for.
 */
#include "Settle.h"

#include "rtl/Find.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace verzano::test {

namespace {

bool Settled(const std::string& folder) {
    rtl::TFindData data;
    std::optional<rtl::TFolderStamp> stamp;
    const rtl::THandle search =
        rtl::FindFirstFile(folder + "/*.*", data, nullptr, {.Stamp = &stamp});
    rtl::FindClose(search);
    return stamp.has_value();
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
            // Looked at only after a failed probe, so folders that have already settled pass even
            // when the time is up.
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return true;
}

}  // namespace verzano::test

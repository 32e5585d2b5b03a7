#include "tests/support/LoopMount.h"

#include "tests/support/Process.h"

#include <filesystem>
#include <fstream>

namespace verzano::test {

namespace {

constexpr std::size_t kImageBytes = 16 * 1024 * 1024;

}  // namespace

LoopMount::LoopMount(const std::string& folder, const std::vector<std::string>& mkfs)
    : image_(folder + "/fs.img"), mountPoint_(folder + "/mnt") {
    std::filesystem::create_directories(mountPoint_);
    std::ofstream(image_, std::ios::binary).close();
    std::filesystem::resize_file(image_, kImageBytes);
    std::vector<std::string> make = mkfs;
    make.insert(make.end(), {"-q", "-F", image_});
    if (const ProcessResult r = RunProcess(make); r.exitCode != 0) {
        error_ = "mkfs: " + r.err;
        return;
    }
    // "-o loop" takes a free loop device and lets it go again when the file system is unmounted.
    if (const ProcessResult r = RunProcess({"/bin/mount", "-o", "loop", image_, mountPoint_});
        r.exitCode != 0) {
        error_ = "mount: " + r.err;
        return;
    }
    mounted_ = true;
}

LoopMount::~LoopMount() {
    // Something still open in it keeps it busy: it is then let go as soon as that closes.
    if (mounted_ && RunProcess({"/bin/umount", mountPoint_}).exitCode != 0) {
        RunProcess({"/bin/umount", "-l", mountPoint_});
    }
}

}  // namespace verzano::test

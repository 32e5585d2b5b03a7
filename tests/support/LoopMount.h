#pragma once

#include <string>
#include <vector>

namespace verzano::test {

// A small file system of its own, made in an image file and mounted through a loop device at
// `mountPoint` (made when missing): for what only some file systems do. Unmounted, with its loop
// device let go, when it goes out of scope, also when a test fails. Needs root.
class LoopMount {
  public:
    // `mkfs` is the command, by its whole path, and its options ("/sbin/mkfs.ext2", "-I", "128");
    // the image and the
    // mount point live in `folder`.
    LoopMount(const std::string& folder, const std::vector<std::string>& mkfs);
    ~LoopMount();
    LoopMount(const LoopMount&) = delete;
    LoopMount& operator=(const LoopMount&) = delete;

    // Empty when the file system could not be made or mounted; Error() says why.
    const std::string& Path() const { return mounted_ ? mountPoint_ : empty_; }
    const std::string& Error() const { return error_; }

  private:
    std::string image_;
    std::string mountPoint_;
    std::string error_;
    std::string empty_;
    bool mounted_ = false;
};

}  // namespace verzano::test

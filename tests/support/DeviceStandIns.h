#pragma once
// Stand-ins for the system's special files, made inside a test's own folder: a test never
// writes to the real /dev/null or /dev/full, nor fills the real disk.

#include <sys/types.h>
#include <string>

namespace verzano::test {

// A character device node at `path` with the numbers of a system device: (1, 3) acts as the
// null device, (1, 7) as the full device. Mode 0666, so that any user may write it.
void MakeCharDevice(const std::string& path, unsigned major, unsigned minor);

// A memory file system of `bytes` mounted on the folder `path` for the fixture's life: a disk
// that fills up.
class SmallDisk {
  public:
    SmallDisk(const std::string& path, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Writes a file of zeros at `path` until the disk is full.
    static void Fill(const std::string& path);

  private:
    std::string path_;
};

}  // namespace verzano::test

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace verzano::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }

    // Writes `bytes` to the file at `relative`, making its folders.
    std::string WriteFile(const std::string& relative, const std::string& bytes) const;
    void MakeDirs(const std::string& relative) const;
    // The folder T holding "locked/below" and "open/below", where "locked" has no permissions at
    // all and this folder is opened to every user, so that a process without root's privilege
    // reaches T but cannot list "locked". Returns T's path.
    std::string MakeLockedTree() const;
    // Every folder beneath the root, as sorted relative paths with '/' between levels.
    std::string Tree() const;

  private:
    std::filesystem::path path_;
};

// While it lives, XDG_STATE_HOME and XDG_DATA_HOME name a temporary folder of its own: creation
// runs journal into the user's state folder, which neither a test program nor the programs it
// starts may write to. Every test program's main holds one.
class PrivateStateFolders {
  public:
    PrivateStateFolders();

  private:
    TempDir dir_;
};

std::string ReadFile(const std::string& path);

// The names of the entries of a folder, sorted (to see, say, that no temporary file was left).
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

}  // namespace verzano::test

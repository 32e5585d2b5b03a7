/*
 * Gives a test a folder of its own, with helpers to fill, list and read it, and removes it with
 * its contents at the end. Listings are sorted, since directory iteration has no fixed order and
 * tests compare them with fixed text. The same kind of folder also holds the XDG state and data
 * paths, which are set for the whole process.
 */
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace verzano::test {

TempDir::TempDir() {
    // mkdtemp writes the name it chose over the six X, so the string must be writable and holds
    // the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "verzano-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Tests may leave folders without permissions behind; give them back before removing.
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Done before the increment that would descend into this folder, so that it can be opened
        // by then.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
}

std::string TempDir::WriteFile(const std::string& relative, const std::string& bytes) const {
    // An absolute name would replace path_ in this join, so callers must pass a relative one.
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

void TempDir::MakeDirs(const std::string& relative) const {
    fs::create_directories(path_ / relative);
}

std::string TempDir::MakeLockedTree() const {
    MakeDirs("T/locked/below");
    MakeDirs("T/open/below");
    fs::permissions(path_, fs::perms::all);
    // Comes last, because "below" could not be made inside a locked folder without root.
    fs::permissions(path_ / "T/locked", fs::perms::none);
    return (path_ / "T").string();
}

// One line for each folder, files left out: "b/c" and "a" give "a", "b" and "b/c", each followed
// by a newline.
std::string TempDir::Tree() const {
    std::vector<std::string> dirs;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        std::error_code notFollowed;  // a loop of links is no folder
        if (entry.is_directory(notFollowed)) {
            dirs.push_back(fs::relative(entry.path(), path_).string());
        }
    }
    std::sort(dirs.begin(), dirs.end());
    std::string tree;
    for (const auto& d : dirs) {
        tree += d + "\n";
    }
    return tree;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

PrivateStateFolders::PrivateStateFolders() {
    ::setenv("XDG_STATE_HOME", (dir_.Path() / "state").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir_.Path() / "data").c_str(), 1);
}

}  // namespace verzano::test

#pragma once

#include "engine/FolderList.h"
#include "engine/LineLevels.h"

#include <QHash>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// The folders the lines of a list name beneath a destination, each once, beneath the folder
// above it: every line's levels resolved once, in line order, so that a folder comes after the
// folder above it. Two lines that spell one path alike ("a/b", "a//b/.") share its folder. The
// tree keeps views of the list's text, which must stay unchanged while the tree is used.
class FolderTree {
  public:
    // What a line that names no folder is.
    static constexpr int kEmpty = -1;      // an empty line
    static constexpr int kHoldsNul = -2;   // refused: the system takes a path up to its first NUL
    static constexpr int kClimbsOut = -3;  // refused: its ".." levels climb above the destination

    FolderTree(const FolderList& lines, Separators separators);

    int Lines() const { return static_cast<int>(lineFolder_.size()); }
    // The folder line `line` names, or one of the kinds above.
    int FolderOf(int line) const { return lineFolder_[line]; }

    int Count() const { return static_cast<int>(parents_.size()); }
    // The folder above each folder, -1 for a folder right beneath the destination and for the
    // destination itself (which is a folder of the tree when a line names it).
    std::span<const int> Parents() const { return parents_; }
    int Parent(int folder) const { return parents_[folder]; }
    // The folder's path from the destination, its levels joined by '/'; empty for the
    // destination itself.
    std::string_view Relative(int folder) const { return paths_[folder]; }
    // The folder's path beneath `destination` (which has no trailing separator), written into
    // `path`; empty for the destination itself when it is the root.
    void Absolute(int folder, std::string_view destination, std::string& path) const;

  private:
    // Each folder by its path while the tree is built: a line's folder is most often beneath an
    // earlier line's, so a line finds the deepest folder it shares in one or two searches,
    // deepest first.
    using Index = QHash<QByteArrayView, int>;

    // A line's levels from `known` on, which no earlier line reached: each a folder beneath the
    // one before, its path the first levels of `path`, which end at `ends`. `path` is the list's
    // own text when the line was written as it resolves, which outlives the tree; else it is
    // kept in a block of the tree's own.
    int AddLevels(int parent, std::size_t known, std::string_view path, bool asWritten,
                  const std::vector<std::size_t>& ends, Index& index);
    std::string_view Keep(std::string_view path);

    std::vector<int> lineFolder_;
    std::vector<int> parents_;
    std::vector<std::string_view> paths_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0;
    std::size_t blockLeft_ = 0;
    int destination_ = -1;  // the destination's own folder, once a line names it
};

}  // namespace verzano

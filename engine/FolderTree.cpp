/*
 * Every line is turned, in one pass of the constructor, into a folder number or a negative kind.
 * Its levels are put into a '/'-joined path, which is searched from its full length upwards for a
 * folder already known, and the levels below that one are appended. A folder's number is its
 * position in `parents_` and `paths_`, so the two must grow together. The index only serves the
 * building; afterwards the tree is read by number.
 */
#include "engine/FolderTree.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace verzano {

namespace {

// The blocks of resolved paths: few lines need one (those written otherwise than they resolve).
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

QByteArrayView View(std::string_view text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FolderTree::FolderTree(const FolderList& lines, Separators separators) {
    // A list names about one new folder a line: sized for that, the index is never rehashed.
    lineFolder_.reserve(static_cast<std::size_t>(lines.Count()));
    parents_.reserve(static_cast<std::size_t>(lines.Count()));
    paths_.reserve(static_cast<std::size_t>(lines.Count()));
    Index index;
    index.reserve(lines.Count());
    std::vector<std::string_view> levels;
    std::vector<std::size_t> ends;  // where the path of a line's first n levels ends
    std::string resolved;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            lineFolder_.push_back(kEmpty);
            continue;
        }
        if (line.find('\0') != std::string_view::npos) {
            lineFolder_.push_back(kHoldsNul);
            continue;
        }
        if (!ResolveLevels(line, separators, levels)) {
            lineFolder_.push_back(kClimbsOut);
            continue;
        }
        // The destination gets its number at the first line that names it and is not put into the
        // index: top folders keep -1 as their parent whether or not it is in the tree.
        if (levels.empty()) {
            if (destination_ < 0) {
                destination_ = Count();
                parents_.push_back(-1);
                paths_.emplace_back();
            }
            lineFolder_.push_back(destination_);
            continue;
        }
        // Most lines are written as they resolve: their levels one '/' apart from the line's
        // start to its end. Their new folders' paths are then the list's own text.
        ends.assign(1, 0);
        bool asWritten = levels.front().data() == line.data() &&
                         levels.back().data() + levels.back().size() == line.data() + line.size();
        // For "a//b" the first level ends at 1 and the next starts at 3, not 2, so the line has to
        // be rewritten. A separator other than '/' fails the test too.
        for (std::size_t k = 0; k < levels.size() && asWritten; ++k) {
            const std::size_t start = static_cast<std::size_t>(levels[k].data() - line.data());
            asWritten = k == 0 || (start == ends.back() + 1 && line[ends.back()] == '/');
            ends.push_back(start + levels[k].size());
        }
        if (!asWritten) {
            resolved.clear();
            // The check above may have filled part of `ends` with offsets into the line; those for
            // the rewritten path start afresh.
            ends.assign(1, 0);
            for (const std::string_view name : levels) {
                if (!resolved.empty()) {
                    resolved += '/';
                }
                resolved.append(name);
                ends.push_back(resolved.size());
            }
        }
        const std::string_view path = asWritten ? line : std::string_view(resolved);
        // The deepest level an earlier line reached.
        std::size_t known = levels.size();
        int folder = -1;
        // With "a/b" known, "a/b/c" has `ends` {0, 1, 3, 5}: length 5 misses, length 3 hits, and
        // `known` is 2. If nothing hits, `known` is 0 and `folder` stays -1, the parent of a top
        // folder.
        for (; known > 0; --known) {
            if (const auto found = index.constFind(View(path.substr(0, ends[known])));
                found != index.cend()) {
                folder = found.value();
                break;
            }
        }
        lineFolder_.push_back(known == levels.size()
                                  ? folder
                                  : AddLevels(folder, known, path, asWritten, ends, index));
    }
}

int FolderTree::AddLevels(int parent, std::size_t known, std::string_view path, bool asWritten,
                          const std::vector<std::size_t>& ends, Index& index) {
    // The paths and the index keys are views, and the caller's buffer is overwritten by the next
    // rewritten line, so such a path is copied before any view of it is stored.
    const std::string_view kept = asWritten ? path : Keep(path);
    for (std::size_t n = known + 1; n < ends.size(); ++n) {
        const std::string_view prefix = kept.substr(0, ends[n]);
        const int folder = Count();
        parents_.push_back(parent);
        paths_.push_back(prefix);
        index.insert(View(prefix), folder);
        parent = folder;
    }
    return parent;
}

std::string_view FolderTree::Keep(std::string_view path) {
    // What is left of the previous block is given up. Earlier views stay valid, since growing
    // `blocks_` moves the pointers and not the characters.
    if (blockLeft_ < path.size()) {
        blockLeft_ = std::max(kBlockBytes, path.size());
        blocks_.push_back(std::make_unique<char[]>(blockLeft_));
        blockUsed_ = 0;
    }
    char* const at = blocks_.back().get() + blockUsed_;
    std::memcpy(at, path.data(), path.size());
    blockUsed_ += path.size();
    blockLeft_ -= path.size();
    return {at, path.size()};
}

void FolderTree::Absolute(int folder, std::string_view destination, std::string& path) const {
    const std::string_view relative = Relative(folder);
    // An empty `destination` stands for the root: "a" then becomes "/a".
    path.assign(destination);
    if (!relative.empty()) {
        path.push_back('/');
        path.append(relative);
    }
}

}  // namespace verzano

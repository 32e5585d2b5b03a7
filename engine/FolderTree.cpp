#include "engine/FolderTree.h"

#include <QByteArrayView>

#include <cstring>

namespace verzano {

std::size_t qHash(const FolderTree::Key& key, std::size_t seed) {
    return qHashMulti(seed, key.parent,
                      QByteArrayView(key.name.data(), static_cast<qsizetype>(key.name.size())));
}

FolderTree::FolderTree(const FolderList& lines, Separators separators) {
    // A list names about one new folder a line: sized for that, the table is never rehashed.
    lineFolder_.reserve(static_cast<std::size_t>(lines.Count()));
    parents_.reserve(static_cast<std::size_t>(lines.Count()));
    spans_.reserve(static_cast<std::size_t>(lines.Count()));
    paths_.reserve(lines.TextBytes());
    children_.reserve(lines.Count());
    std::vector<std::string_view> levels;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            lineFolder_.push_back(kEmpty);
        } else if (line.find('\0') != std::string_view::npos) {
            lineFolder_.push_back(kHoldsNul);
        } else if (!ResolveLevels(line, separators, levels)) {
            lineFolder_.push_back(kClimbsOut);
        } else if (levels.empty()) {
            if (destination_ < 0) {
                destination_ = Count();
                parents_.push_back(-1);
                spans_.push_back({paths_.size(), 0});
            }
            lineFolder_.push_back(destination_);
        } else {
            int folder = -1;
            for (const std::string_view name : levels) {
                folder = Add(folder, name);
            }
            lineFolder_.push_back(folder);
        }
    }
}

int FolderTree::Add(int parent, std::string_view name) {
    // One lookup for both: a new entry holds 0, a folder is held as its index plus one.
    int& held = children_[Key{parent, name}];
    if (held != 0) {
        return held - 1;
    }
    const int folder = Count();
    held = folder + 1;
    const std::size_t offset = paths_.size();
    if (parent >= 0) {
        // The parent's path is copied from the text itself, which may move as it grows.
        const Span above = spans_[parent];
        paths_.resize(offset + above.length);
        std::memcpy(paths_.data() + offset, paths_.data() + above.offset, above.length);
        paths_.push_back('/');
    }
    paths_.append(name);
    parents_.push_back(parent);
    spans_.push_back({offset, paths_.size() - offset});
    return folder;
}

void FolderTree::Absolute(int folder, std::string_view destination, std::string& path) const {
    const std::string_view relative = Relative(folder);
    path.assign(destination);
    if (!relative.empty()) {
        path.push_back('/');
        path.append(relative);
    }
}

}  // namespace verzano

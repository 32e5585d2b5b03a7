#include "engine/CheckLines.h"

#include "engine/CreateFolders.h"
#include "engine/FolderTree.h"
#include "engine/LookAlikes.h"
#include "engine/NameRules.h"
#include "engine/ProbeAhead.h"

#include "platform/os/Folders.h"
#include "platform/os/HugePages.h"
#include "platform/os/PathProbe.h"
#include "platform/rtl/Paths.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>

namespace verzano {

namespace {

// A name beneath a parent: the key of a case-folded spelling beneath its parent's, and of a place
// that is no folder beneath its parent's place; null stands for the destination. The name is a
// view of the list's own text (or of a spelling's folding), which outlives the check.
struct ChildRef {
    const void* parent;
    std::string_view name;
};
bool operator==(const ChildRef& a, const ChildRef& b) {
    return a.parent == b.parent && a.name == b.name;
}
// The tables are QHash's open ones, which find an entry with a probe of their own slots, where a
// chained table also visits the node after the one found.
std::size_t qHash(const ChildRef& key, std::size_t seed) {
    return qHashMulti(seed, reinterpret_cast<quintptr>(key.parent),
                      QByteArrayView(key.name.data(), static_cast<qsizetype>(key.name.size())));
}

// The check's picture of the destination: every level of every line met so far, and every place
// those levels land, as it is on disk and as the run would leave it. Two paths may land in one
// place (through a link, or a link back up): the place is the folder, and what the run makes
// there it makes once.
class Checker {
  public:
    Checker(const std::string& destination, const FolderTree& tree, os::WorkOptions work)
        : tree_(tree),
          destination_(rtl::ExcludeTrailingBackslash(destination)),
          base_(destination_.empty() ? "/" : destination_),
          ahead_(tree, base_, work),
          levels_(static_cast<std::size_t>(tree.Count())),
          refusedFirst_(static_cast<std::size_t>(tree.Count()), 0) {
        // A list names about one new level a line: sized for that at once, the table is never
        // rehashed, each rehash visiting every node again.
        spellings_.reserve(tree.Count());
        os::EntryProbe probe = os::ProbeEntry(destination_.empty() ? "/" : destination_);
        probe.mountRoot = false;  // every path of the list passes through the destination
        Place top;
        top.kind = probe.kind == os::EntryKind::Missing ? Kind::Missing : Kind::Folder;
        destinationPlace_ = &PlaceOf(probe, nullptr, {}, top);
    }

    // Line `index` of the list the tree was made of.
    CheckedLine Check(int index, std::string_view line);
    long long FoldersToMake() const { return foldersToMake_; }

  private:
    enum class Kind { Folder, Missing, Blocked };
    // One place on disk, whatever the path that leads to it.
    struct Place {
        Kind kind = Kind::Missing;
        bool planned = false;  // missing now, made by an earlier line of the run
        int error = 0;         // Blocked: why the run cannot make this level
        int throughError = 0;  // Blocked: why it cannot pass it to a deeper one, when else
        int creatable = -1;    // Folder: 0 when the run may make entries in it; -1 unknown
        int firstLine = 0;     // the first line whose folder this is
        bool onDisk = false;   // a folder there now, known by its device and inode
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };
    // A level's name case-folded beneath its parent's: the first line that spelt it.
    struct Spelling {
        int firstLine = 0;
        std::string folded;  // when it differs from the name
    };
    // One level of a path as a line spells it.
    struct Level {
        Place* place = nullptr;
        Level* parent = nullptr;  // null for a level right beneath the destination
        const Spelling* spelling = nullptr;
        bool throughLink = false;  // a level down to this one is a link
        bool met = false;
    };

    std::string Absolute(std::string_view relative) const {
        return destination_ + rtl::PathDelim + std::string(relative);
    }
    // The first `n` levels of the line being checked.
    std::string_view Prefix(std::size_t n) const {
        return n == 0 ? std::string_view() : tree_.Relative(chain_[n - 1]);
    }
    // The place a level lands: a folder there is known by its device and inode, anything else
    // by the place of its parent and its name. `fresh` is what a place not met before is like.
    // Two paths lead to one folder only through a link, a mount or two spellings of a name on a
    // file system that folds case; until one is met, every folder is a place of its own, and the
    // folders met are indexed only then.
    Place& PlaceOf(const os::EntryProbe& probe, const Place* parent, std::string_view name,
                   const Place& fresh);
    // From now on every folder met is found by its device and inode: two paths may lead to one.
    void IndexFolders();
    // The levels of the line as the run would meet them; the line's own level when the run
    // would make it or find it there, null when it refuses the line.
    Level* Walk(int lineNumber, CheckedLine& out);
    // The deepest level of the line met before, and how deep it is (0 and null when none).
    std::pair<std::size_t, Level*> DeepestKnown();
    // The level `index` of the line beneath `parent`, not met before: looked at on disk now
    // unless a level above it is missing.
    Level& NewLevel(Level* parent, std::size_t index, int lineNumber, CheckedLine& out);
    int Creatable(Level* level, std::string_view key);
    void Refuse(CheckedLine& out, int error) const {
        out.status = LineStatus::Refused;
        out.error = std::error_code(error, std::generic_category());
        out.reason = ReasonFor(out.error);
    }

    const FolderTree& tree_;
    std::string destination_;
    os::ProbeBase base_;
    const ProbeAhead ahead_;
    int destinationCreatable_ = -1;
    // Each folder of the tree as a level, met once all the levels above it passed.
    std::vector<Level> levels_;
    std::deque<Place> placeStore_;
    bool aliases_ = false;  // a link to a folder, a mount or a case twin met: folders_ is kept
    QHash<std::pair<std::uint64_t, std::uint64_t>, Place*> folders_;  // by device and inode
    QHash<ChildRef, Place*> otherPlaces_;
    Place* destinationPlace_ = nullptr;
    std::deque<Spelling> spellingStore_;
    QHash<ChildRef, Spelling*> spellings_;  // beneath the parent's spelling
    // Lines the run refuses reach no level of their own: their folders of the tree meet here
    // instead, the first line of each.
    std::vector<int> refusedFirst_;
    long long foldersToMake_ = 0;
    // The line being checked: its folders of the tree from the top, their names, and the path
    // they make with '/' between them (views of the tree). Kept to spare each line allocations
    // of its own.
    std::vector<int> chain_;
    std::vector<std::string_view> names_;
    std::string_view relative_;
    std::string folded_;
    std::string probePath_;
};

Checker::Place& Checker::PlaceOf(const os::EntryProbe& probe, const Place* parent,
                                 std::string_view name, const Place& fresh) {
    if (probe.kind != os::EntryKind::Folder && probe.kind != os::EntryKind::LinkToFolder) {
        Place*& place = otherPlaces_[{parent, name}];
        if (!place) {
            place = &placeStore_.emplace_back(fresh);
        }
        return *place;
    }
    if (probe.kind == os::EntryKind::LinkToFolder || probe.mountRoot) {
        IndexFolders();
    }
    Place* found = aliases_ ? folders_.value({probe.device, probe.inode}) : nullptr;
    if (!found) {
        found = &placeStore_.emplace_back(fresh);
        found->onDisk = true;
        found->device = probe.device;
        found->inode = probe.inode;
        if (aliases_) {
            folders_.insert({probe.device, probe.inode}, found);
        }
    }
    return *found;
}

void Checker::IndexFolders() {
    if (aliases_) {
        return;
    }
    aliases_ = true;
    folders_.reserve(static_cast<qsizetype>(placeStore_.size()) * 2);
    for (Place& met : placeStore_) {
        if (met.onDisk) {
            folders_.insert({met.device, met.inode}, &met);
        }
    }
}

std::pair<std::size_t, Checker::Level*> Checker::DeepestKnown() {
    // A line's parent is most often the line of an earlier one: searched from the deepest level
    // up, a line finds it in one or two searches where a search per level took one per level.
    for (std::size_t n = chain_.size(); n > 0; --n) {
        if (Level& level = levels_[chain_[n - 1]]; level.met) {
            return {n, &level};
        }
    }
    return {0, nullptr};
}

Checker::Level& Checker::NewLevel(Level* parent, std::size_t index, int lineNumber,
                                  CheckedLine& out) {
    const std::string_view name = names_[index];
    Level& level = levels_[chain_[index]];
    level.met = true;
    level.parent = parent;
    const std::string_view folded = CaseFolded(name, folded_);
    // Is it a second spelling of a level met before?
    const void* const parentSpelling = parent ? parent->spelling : nullptr;
    Spelling* spelling = spellings_.value(ChildRef{parentSpelling, folded});
    if (!spelling) {
        spelling = &spellingStore_.emplace_back();
        spelling->firstLine = lineNumber;
        std::string_view key = name;
        if (folded.data() != name.data()) {
            spelling->folded = folded;  // the key must see the folding where it stays
            key = spelling->folded;
        }
        spellings_.insert(ChildRef{parentSpelling, key}, spelling);
    } else {
        // On a file system that folds case the two spellings are one folder.
        IndexFolders();
        if ((out.warnings & lwCaseTwin) == 0) {
            out.warnings |= lwCaseTwin;
            out.caseTwinOf = spelling->firstLine;
        }
    }
    level.spelling = spelling;

    level.throughLink = parent && parent->throughLink;
    Place fresh;
    os::EntryProbe probe{os::EntryKind::Missing};
    // Beneath a missing level nothing can be there: only the others are looked at.
    if (!parent || parent->place->kind != Kind::Missing) {
        const os::EntryProbe* seen = ahead_.Find(chain_[index]);
        if (!seen) {
            probePath_.assign(Prefix(index + 1));
        }
        probe = seen ? *seen : base_.Probe(probePath_);
        switch (probe.kind) {
            case os::EntryKind::Folder:
            case os::EntryKind::LinkToFolder:
                fresh.kind = Kind::Folder;
                level.throughLink |= probe.kind == os::EntryKind::LinkToFolder;
                break;
            case os::EntryKind::Other:
                // The run's mkdir finds the name taken; below it, a loop of links stops the
                // path's lookup before that.
                fresh.kind = Kind::Blocked;
                fresh.error = EEXIST;
                fresh.throughError = probe.error == ELOOP ? ELOOP : 0;
                break;
            case os::EntryKind::Missing:
                break;
            case os::EntryKind::Unreachable:
                // A name too long to look up is a name no folder has yet; the run refuses it
                // when it comes to make it.
                if (probe.error != ENAMETOOLONG) {
                    fresh.kind = Kind::Blocked;
                    fresh.error = probe.error;
                }
                break;
        }
    }
    level.place = &PlaceOf(probe, parent ? parent->place : destinationPlace_, name, fresh);
    return level;
}

int Checker::Creatable(Level* level, std::string_view key) {
    int& creatable = level ? level->place->creatable : destinationCreatable_;
    if (level && level->place->planned) {
        return 0;  // the run made it, writable by its maker
    }
    if (creatable < 0) {
        std::string folder =
            key.empty() ? (destination_.empty() ? "/" : destination_) : Absolute(key);
        creatable = os::CreatableIn(folder);
        // A destination still to be made (verzano-cli create -p): its nearest existing parent
        // decides.
        while (!level && creatable == ENOENT && folder.size() > 1) {
            folder = std::string(os::SplitPath(folder).folder);
            creatable = os::CreatableIn(folder);
        }
    }
    return creatable;
}

CheckedLine Checker::Check(int index, std::string_view line) {
    const int lineNumber = index + 1;
    CheckedLine out;
    out.lineNumber = lineNumber;
    out.line = line;
    out.status = LineStatus::Exists;
    // The same tests in the same order as the run.
    const int folder = tree_.FolderOf(index);
    if (folder == FolderTree::kHoldsNul) {
        Refuse(out, EINVAL);
        return out;
    }
    if (folder == FolderTree::kClimbsOut) {
        out.status = LineStatus::Refused;
        out.reason = FailureReason::OutsideDestination;
        return out;
    }
    relative_ = tree_.Relative(folder);
    chain_.clear();
    names_.clear();
    if (!relative_.empty()) {
        for (int f = folder; f >= 0; f = tree_.Parent(f)) {
            chain_.push_back(f);
        }
        std::reverse(chain_.begin(), chain_.end());
        std::size_t start = 0;
        for (const int f : chain_) {
            const std::size_t end = tree_.Relative(f).size();
            names_.push_back(relative_.substr(start, end - start));
            start = end + 1;
        }
    }
    out.warnings = NameWarnings(names_);
    Level* const own = Walk(lineNumber, out);
    if (relative_.empty()) {
        return out;
    }
    // The same path met again. Lines of one path meet the same fate: those that get as far as
    // their own level note it there, the refused ones apart.
    int& first = own ? own->place->firstLine : refusedFirst_[folder];
    if (first == 0) {
        first = lineNumber;
    } else {
        out.warnings |= lwDuplicate;
        out.sameAs = first;
    }
    return out;
}

Checker::Level* Checker::Walk(int lineNumber, CheckedLine& out) {
    if (destination_.size() + 1 + relative_.size() > os::MaxPathBytes()) {
        Refuse(out, ENAMETOOLONG);
        return nullptr;
    }
    const std::vector<std::string_view>& names = names_;
    // A level is met only beneath levels that are there (on disk or made by an earlier line), and
    // they stay so: the walk starts at the deepest level met before.
    const std::pair<std::size_t, Level*> deepestKnown = DeepestKnown();
    const std::size_t known = deepestKnown.first;
    Level* const deepest = deepestKnown.second;
    const auto levelAt = [&](std::size_t i, Level* parent) -> Level& {
        return i + 1 == known ? *deepest : NewLevel(parent, i, lineNumber, out);
    };
    Level* last = deepest ? deepest->parent : nullptr;  // the deepest level that is there
    Level* level = nullptr;
    std::size_t index = known > 0 ? known - 1 : 0;
    // Down the levels while they are there (on disk or made by an earlier line).
    for (; index < names.size(); ++index) {
        level = &levelAt(index, last);
        const Place& place = *level->place;
        if (place.kind == Kind::Blocked) {
            const bool deeper = index + 1 < names.size() && place.throughError != 0;
            Refuse(out, deeper ? place.throughError : place.error);
            return nullptr;
        }
        if (place.kind == Kind::Missing && !place.planned) {
            break;
        }
        last = level;
    }
    if (last && last->throughLink) {
        // Where the deepest folder on disk really is, and the rest of the line beneath it.
        std::size_t onDisk = index;
        for (const Level* l = last; l && l->place->kind != Kind::Folder; l = l->parent) {
            --onDisk;
        }
        const std::string_view existingKey = Prefix(onDisk);
        out.warnings |= lwThroughLink;
        out.landsAt =
            os::RealPath(Absolute(existingKey)) + std::string(relative_.substr(existingKey.size()));
    }
    if (index == names.size()) {
        return last;  // Exists
    }

    // The run makes the missing levels from the top: the first one fails on a name too long to
    // look up before any permission is asked; a later one only after those above it were made.
    const std::size_t firstMissing = index;
    if (names[firstMissing].size() > os::MaxNameBytes()) {
        Refuse(out, ENAMETOOLONG);
        return nullptr;
    }
    if (const int error = Creatable(last, Prefix(firstMissing)); error != 0) {
        Refuse(out, error);
        return nullptr;
    }
    out.status = LineStatus::New;
    for (; index < names.size(); ++index) {
        if (names[index].size() > os::MaxNameBytes()) {
            Refuse(out, ENAMETOOLONG);
            return nullptr;
        }
        if (index > firstMissing) {
            level = &levelAt(index, last);
        }
        level->place->planned = true;
        ++foldersToMake_;
        last = level;
    }
    return last;
}

}  // namespace

CheckResult CheckLines(const FolderList& lines, const std::string& destination,
                       ListEncoding listEncoding, Separators separators, os::WorkOptions work) {
    CheckResult result;
    result.lines.reserve(static_cast<std::size_t>(lines.Count()));
    os::AdviseHugePages(result.lines.data(), result.lines.capacity() * sizeof(CheckedLine));
    const FolderTree tree(lines, separators);
    Checker checker(destination, tree, work);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        CheckedLine checked = checker.Check(i, line);
        switch (checked.status) {
            case LineStatus::New:
                ++result.totals.newLines;
                break;
            case LineStatus::Exists:
                ++result.totals.existing;
                break;
            case LineStatus::Refused:
                ++result.totals.refused;
                break;
        }
        if (checked.warnings != 0) {
            ++result.totals.warned;
        }
        result.lines.push_back(std::move(checked));
    }
    result.totals.foldersToMake = checker.FoldersToMake();
    AddLookAlikeWarnings(result, listEncoding);
    return result;
}

}  // namespace verzano

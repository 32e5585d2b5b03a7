#include "CheckLines.h"

#include "CreateFolders.h"
#include "LookAlikes.h"
#include "Messages.h"
#include "ProbeAhead.h"

#include "rtl/PathProbe.h"
#include "rtl/Paths.h"

#include <QString>

#include <array>
#include <cerrno>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace verzano {

namespace {

constexpr std::size_t kWindowsMaxName = 255;
// MAX_PATH counts the terminating NUL.
constexpr std::size_t kWindowsMaxPath = 259;

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string CaseFolded(std::string_view name) {
    if (IsAscii(name)) {
        std::string folded(name);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
        .toCaseFolded()
        .toStdString();
}

std::size_t Utf16Units(std::string_view text) {
    return IsAscii(text)
               ? text.size()
               : static_cast<std::size_t>(
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

// A blank at `pos`: its length in bytes, 0 when none (space, tab, no-break and ideographic space).
std::size_t BlankAt(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with(' ') || rest.starts_with('\t')) {
        return 1;
    }
    if (rest.starts_with("\u00A0")) {
        return 2;
    }
    if (rest.starts_with("\u3000")) {
        return 3;
    }
    return 0;
}

bool EndsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t') || text.ends_with("\u00A0") ||
           text.ends_with("\u3000");
}

bool OnlyBlanks(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t blank = BlankAt(text, pos);
        if (blank == 0) {
            return false;
        }
        pos += blank;
    }
    return true;
}

bool ReservedOnWindows(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (stem.ends_with(' ')) {
        stem.remove_suffix(1);
    }
    if (stem.size() != 3 && stem.size() != 4) {
        return false;
    }
    std::string base(stem);
    for (char& c : base) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") {
        return true;
    }
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

// The bytes Windows takes in no name: control characters and <>:"|?*.
constexpr std::array<bool, 256> kBadOnWindows = [] {
    std::array<bool, 256> bad{};
    for (int c = 0; c < 0x20; ++c) {
        bad[c] = true;
    }
    for (const char c : std::string_view("<>:\"|?*")) {
        bad[static_cast<unsigned char>(c)] = true;
    }
    return bad;
}();

bool BadOnWindows(std::string_view name) {
    for (const char c : name) {
        if (kBadOnWindows[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return name.ends_with('.') || name.ends_with(' ') || ReservedOnWindows(name);
}

void SplitLevels(std::string_view relative, std::vector<std::string_view>& levels) {
    levels.clear();
    std::size_t start = 0;
    while (start < relative.size()) {
        const std::size_t end = std::min(relative.find(rtl::PathDelim, start), relative.size());
        levels.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
}

unsigned NameWarnings(const std::vector<std::string_view>& levels, std::size_t relativeSize) {
    unsigned warnings = 0;
    for (const std::string_view name : levels) {
        if (BadOnWindows(name)) {
            warnings |= lwWindowsName;
        }
        if (name.size() > kWindowsMaxName && Utf16Units(name) > kWindowsMaxName) {
            warnings |= lwWindowsLength;
        }
        if (OnlyBlanks(name)) {
            warnings |= lwBlankName;
        } else if (BlankAt(name, 0) > 0 || EndsWithBlank(name)) {
            warnings |= lwEdgeBlanks;
        }
    }
    if (relativeSize > kWindowsMaxPath) {
        std::size_t units = levels.empty() ? 0 : levels.size() - 1;
        for (const std::string_view name : levels) {
            units += Utf16Units(name);
        }
        if (units > kWindowsMaxPath) {
            warnings |= lwWindowsLength;
        }
    }
    return warnings;
}

// Lets the tables below be searched with a part of a path, without a copy.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
        return std::hash<std::string_view>{}(path);
    }
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// The tables live as long as one check and grow to a node per level of the list: they take their
// memory from one arena, which is handed back at once at the end.
template <typename Value>
using PathTable = std::pmr::unordered_map<std::pmr::string, Value, PathHash, PathHash>;

// The check's picture of the destination: every level of every line met so far, by its path
// beneath the destination, and every place those levels land, as it is on disk and as the run
// would leave it. Two paths may land in one place (through a link, or a link back up): the
// place is the folder, and what the run makes there it makes once.
class Checker {
  public:
    Checker(const std::string& destination, const FolderList& lines)
        : destination_(rtl::ExcludeTrailingBackslash(destination)),
          base_(destination_.empty() ? "/" : destination_),
          ahead_(lines, base_),
          levels_(&arena_),
          places_(&arena_),
          spellings_(&arena_),
          refusedFirst_(&arena_) {
        const auto expected = static_cast<std::size_t>(lines.Count()) * 2;
        levels_.reserve(expected);
        places_.reserve(expected);
        spellings_.reserve(expected);
        const rtl::EntryProbe probe = rtl::ProbeEntry(destination_.empty() ? "/" : destination_);
        Place top;
        top.kind = probe.kind == rtl::EntryKind::Missing ? Kind::Missing : Kind::Folder;
        destinationPlace_ = &PlaceOf(probe, nullptr, {}, top);
    }

    CheckedLine Check(int lineNumber, std::string_view line);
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
    };
    // One level of a path as a line spells it.
    struct Level {
        Place* place = nullptr;
        bool throughLink = false;                  // a level down to this one is a link
        Level* parent = nullptr;                   // null for a level right beneath the destination
        const std::pmr::string* folded = nullptr;  // the path case-folded, a key of spellings_
    };

    // A key for the tables, in the arena.
    std::pmr::string Keep(std::string_view key) { return std::pmr::string(key, &arena_); }
    std::string Absolute(std::string_view relative) const {
        return destination_ + rtl::PathDelim + std::string(relative);
    }
    // The place a level lands: a folder there is known by its device and inode, anything else
    // by the place of its parent and its name. `fresh` is what a place not met before is like.
    Place& PlaceOf(const rtl::EntryProbe& probe, const Place* parent, std::string_view name,
                   const Place& fresh);
    // The levels of `relative` (split into names_) as the run would meet them; the line's own
    // level when the run would make it or find it there, null when it refuses the line.
    Level* Walk(const std::string& relative, int lineNumber, CheckedLine& out);
    // A level not met before, looked at on disk unless a level above it is missing.
    Level& Meet(std::string_view key, Level* parent, int lineNumber, CheckedLine& out);
    int Creatable(Level* level, std::string_view key);
    void Refuse(CheckedLine& out, int error) const {
        out.status = LineStatus::Refused;
        out.error = std::error_code(error, std::generic_category());
        out.reason = ReasonFor(out.error);
    }

    std::string destination_;
    rtl::TProbeBase base_;
    const ProbeAhead ahead_;
    int destinationCreatable_ = -1;
    // Every level met, with all the levels above it, which passed (folders, or made by the run).
    std::pmr::monotonic_buffer_resource arena_;
    PathTable<Level> levels_;
    PathTable<Place> places_;
    Place* destinationPlace_ = nullptr;
    PathTable<int> spellings_;             // case-folded path -> the first line
    PathTable<int> refusedFirst_;          // path of a refused line -> the first line naming it
    std::vector<std::string_view> names_;  // reused: the levels of the line being checked
    std::string probePath_;                // reused, as folded_ and placeKey_
    std::string folded_;                   // reused, to spare an allocation per level
    std::string placeKey_;
    long long foldersToMake_ = 0;
};

Checker::Place& Checker::PlaceOf(const rtl::EntryProbe& probe, const Place* parent,
                                 std::string_view name, const Place& fresh) {
    placeKey_.clear();
    if (probe.kind == rtl::EntryKind::Folder || probe.kind == rtl::EntryKind::LinkToFolder) {
        placeKey_ += '#';
        placeKey_.append(reinterpret_cast<const char*>(&probe.device), sizeof probe.device);
        placeKey_.append(reinterpret_cast<const char*>(&probe.inode), sizeof probe.inode);
    } else {
        placeKey_ += '@';
        placeKey_.append(reinterpret_cast<const char*>(&parent), sizeof parent);
        placeKey_.append(name);
    }
    return places_.try_emplace(Keep(placeKey_), fresh).first->second;
}

Checker::Level& Checker::Meet(std::string_view key, Level* parent, int lineNumber,
                              CheckedLine& out) {
    // Is it a second spelling of a level met before?
    const std::size_t cut = key.find_last_of(rtl::PathDelim);
    const std::string_view name = cut == std::string_view::npos ? key : key.substr(cut + 1);
    Level level;
    level.parent = parent;
    folded_.clear();
    if (parent) {
        folded_.assign(*parent->folded);
        folded_ += '/';
    }
    folded_ += CaseFolded(name);
    // A new spelling is the common case: its key is made in the arena before the search.
    const auto [spelling, added] = spellings_.try_emplace(Keep(folded_), lineNumber);
    if (!added && (out.warnings & lwCaseTwin) == 0) {
        out.warnings |= lwCaseTwin;
        out.caseTwinOf = spelling->second;
    }
    level.folded = &spelling->first;

    level.throughLink = parent && parent->throughLink;
    Place fresh;
    rtl::EntryProbe probe{rtl::EntryKind::Missing};
    // Beneath a missing level nothing can be there: only the others are looked at.
    if (!parent || parent->place->kind != Kind::Missing) {
        probePath_.assign(key);
        const rtl::EntryProbe* seen = ahead_.Find(key);
        probe = seen ? *seen : base_.Probe(probePath_);
        switch (probe.kind) {
            case rtl::EntryKind::Folder:
            case rtl::EntryKind::LinkToFolder:
                fresh.kind = Kind::Folder;
                level.throughLink |= probe.kind == rtl::EntryKind::LinkToFolder;
                break;
            case rtl::EntryKind::Other:
                // The run's mkdir finds the name taken; below it, a loop of links stops the
                // path's lookup before that.
                fresh.kind = Kind::Blocked;
                fresh.error = EEXIST;
                fresh.throughError = probe.error == ELOOP ? ELOOP : 0;
                break;
            case rtl::EntryKind::Missing:
                break;
            case rtl::EntryKind::Unreachable:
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
    return levels_.try_emplace(Keep(key), level).first->second;
}

int Checker::Creatable(Level* level, std::string_view key) {
    int& creatable = level ? level->place->creatable : destinationCreatable_;
    if (level && level->place->planned) {
        return 0;  // the run made it, writable by its maker
    }
    if (creatable < 0) {
        std::string folder =
            key.empty() ? (destination_.empty() ? "/" : destination_) : Absolute(key);
        creatable = rtl::CreatableIn(folder);
        // A destination still to be made (verzano-cli create -p): its nearest existing parent
        // decides.
        while (!level && creatable == ENOENT && folder.size() > 1) {
            folder = folder.substr(0, std::max<std::size_t>(folder.find_last_of('/'), 1));
            creatable = rtl::CreatableIn(folder);
        }
    }
    return creatable;
}

CheckedLine Checker::Check(int lineNumber, std::string_view line) {
    CheckedLine out;
    out.lineNumber = lineNumber;
    out.line = line;
    out.status = LineStatus::Exists;
    // The same tests in the same order as the run.
    if (line.find('\0') != std::string_view::npos) {
        Refuse(out, EINVAL);
        return out;
    }
    const std::optional<std::string> relative = ResolveLine(line);
    if (!relative) {
        out.status = LineStatus::Refused;
        out.reason = FailureReason::OutsideDestination;
        return out;
    }
    SplitLevels(*relative, names_);
    out.warnings = NameWarnings(names_, relative->size());
    Level* const own = Walk(*relative, lineNumber, out);
    if (relative->empty()) {
        return out;
    }
    // The same path met again. Lines of one path meet the same fate: those that get as far as
    // their own level note it there, the refused ones in a table of their own.
    int* firstLine = own ? &own->place->firstLine : nullptr;
    if (!own) {
        auto found = refusedFirst_.find(*relative);
        if (found == refusedFirst_.end()) {
            found = refusedFirst_.try_emplace(Keep(*relative), 0).first;
        }
        firstLine = &found->second;
    }
    int& first = *firstLine;
    if (first == 0) {
        first = lineNumber;
    } else {
        out.warnings |= lwDuplicate;
        out.sameAs = first;
    }
    return out;
}

Checker::Level* Checker::Walk(const std::string& relative, int lineNumber, CheckedLine& out) {
    const std::vector<std::string_view>& names = names_;
    if (Absolute(relative).size() > rtl::MaxPathBytes()) {
        Refuse(out, ENAMETOOLONG);
        return nullptr;
    }

    // The first `n` levels of the line, as a key of the tables.
    const auto prefix = [&](std::size_t n) {
        return n == 0 ? std::string_view()
                      : std::string_view(relative).substr(
                            0, static_cast<std::size_t>(names[n - 1].data() - relative.data()) +
                                   names[n - 1].size());
    };
    // Lists name a folder's parent before it: the search starts from the deepest level met
    // before, since every level above one met passed already.
    std::size_t index = names.size();
    Level* level = nullptr;
    for (; index > 0; --index) {
        if (const auto found = levels_.find(prefix(index)); found != levels_.end()) {
            level = &found->second;
            break;
        }
    }
    Level* last = level ? level->parent : nullptr;  // the deepest level that is there
    index = level ? index - 1 : 0;
    // Down the levels while they are there (on disk or made by an earlier line).
    for (; index < names.size(); ++index) {
        if (!level) {
            level = &Meet(prefix(index + 1), last, lineNumber, out);
        }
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
        level = nullptr;
    }
    if (last && last->throughLink) {
        // Where the deepest folder on disk really is, and the rest of the line beneath it.
        std::size_t onDisk = index;
        for (const Level* l = last; l && l->place->kind != Kind::Folder; l = l->parent) {
            --onDisk;
        }
        const std::string_view existingKey = prefix(onDisk);
        out.warnings |= lwThroughLink;
        out.landsAt = rtl::RealPath(Absolute(existingKey)) + relative.substr(existingKey.size());
    }
    if (index == names.size()) {
        return last;  // Exists
    }

    // The run makes the missing levels from the top: the first one fails on a name too long to
    // look up before any permission is asked; a later one only after those above it were made.
    const std::size_t firstMissing = index;
    if (names[firstMissing].size() > rtl::MaxNameBytes()) {
        Refuse(out, ENAMETOOLONG);
        return nullptr;
    }
    if (const int error = Creatable(last, prefix(firstMissing)); error != 0) {
        Refuse(out, error);
        return nullptr;
    }
    out.status = LineStatus::New;
    for (; index < names.size(); ++index) {
        if (names[index].size() > rtl::MaxNameBytes()) {
            Refuse(out, ENAMETOOLONG);
            return nullptr;
        }
        if (index > firstMissing) {
            level = &Meet(prefix(index + 1), last, lineNumber, out);
        }
        level->place->planned = true;
        ++foldersToMake_;
        last = level;
    }
    return last;
}

}  // namespace

CheckResult CheckLines(const FolderList& lines, const std::string& destination,
                       ListEncoding listEncoding) {
    CheckResult result;
    result.lines.reserve(static_cast<std::size_t>(lines.Count()));
    Checker checker(destination, lines);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        CheckedLine checked = checker.Check(i + 1, line);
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

const char* StatusWord(LineStatus status) {
    switch (status) {
        case LineStatus::New:
            return "new";
        case LineStatus::Exists:
            return "exists";
        case LineStatus::Refused:
            break;
    }
    return "refused";
}

const char* ReasonWord(FailureReason reason) {
    switch (reason) {
        case FailureReason::FileInTheWay:
            return "file-in-the-way";
        case FailureReason::NoAccess:
            return "no-access";
        case FailureReason::InvalidName:
            return "invalid-name";
        case FailureReason::OutsideDestination:
            return "outside";
        case FailureReason::SystemError:
            break;
    }
    return "system-error";
}

std::string WarningWords(const CheckedLine& line) {
    std::string words;
    const auto add = [&words](const std::string& word) {
        if (!words.empty()) {
            words += ',';
        }
        words += word;
    };
    if (line.warnings & lwWindowsName) {
        add("windows-name");
    }
    if (line.warnings & lwWindowsLength) {
        add("windows-length");
    }
    if (line.warnings & lwBlankName) {
        add("blank-name");
    }
    if (line.warnings & lwEdgeBlanks) {
        add("edge-blanks");
    }
    if (line.warnings & lwDuplicate) {
        add("duplicate:" + std::to_string(line.sameAs));
    }
    if (line.warnings & lwCaseTwin) {
        add("case:" + std::to_string(line.caseTwinOf));
    }
    if (line.warnings & lwThroughLink) {
        add("link");
    }
    for (const std::string& word : LookAlikeWords(line)) {
        add(word);
    }
    return words.empty() ? "-" : words;
}

std::string StatusText(LineStatus status) {
    switch (status) {
        case LineStatus::New:
            return i18n::Tr("engine", "new");
        case LineStatus::Exists:
            return i18n::Tr("engine", "exists");
        case LineStatus::Refused:
            break;
    }
    return i18n::Tr("engine", "refused");
}

std::vector<std::string> WarningTexts(const CheckedLine& line) {
    std::vector<std::string> texts;
    if (line.warnings & lwWindowsName) {
        texts.push_back(i18n::Tr("engine", "a name Windows cannot hold"));
    }
    if (line.warnings & lwWindowsLength) {
        texts.push_back(i18n::Tr("engine", "a name or path too long for Windows"));
    }
    if (line.warnings & lwBlankName) {
        texts.push_back(i18n::Tr("engine", "a name made only of blanks"));
    }
    if (line.warnings & lwEdgeBlanks) {
        texts.push_back(i18n::Tr("engine", "blanks at the start or end of a name"));
    }
    if (line.warnings & lwDuplicate) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "the same folder as line %1"),
                                     {std::to_string(line.sameAs)}));
    }
    if (line.warnings & lwCaseTwin) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "differs only in letter case from line %1"),
                                     {std::to_string(line.caseTwinOf)}));
    }
    if (line.warnings & lwThroughLink) {
        texts.push_back(i18n::Format(i18n::Tr("engine", "passes through a symbolic link to %1"),
                                     {line.landsAt}));
    }
    for (std::string& text : LookAlikeTexts(line)) {
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string CheckSummary(const CheckTotals& totals) {
    return i18n::Format(i18n::Tr("engine",
                                 "%1 new, %2 existing, %3 refused, %4 with warnings; the run would "
                                 "make %5 folders"),
                        {std::to_string(totals.newLines), std::to_string(totals.existing),
                         std::to_string(totals.refused), std::to_string(totals.warned),
                         std::to_string(totals.foldersToMake)});
}

}  // namespace verzano

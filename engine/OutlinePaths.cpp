#include "engine/OutlinePaths.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <optional>

// The outline is read as bytes, a line at a time, and each path is handed on as soon as it is
// made: an outline of a million lines is read at the speed of its input and never held twice.
// The lines are UTF-8 (as lists are decoded); a byte that is not is taken as a character of its
// own that is neither a blank nor a branch.

namespace verzano {

namespace {

using Kind = ListProblem::Kind;

struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint Decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || at + length > text.size()) {
        return {0xFFFD, 1};
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return {0xFFFD, 1};
        }
        value = (value << 6) | (next & 0x3F);
    }
    return {value, length};
}

// Without the white space (as Unicode counts it) at either end.
std::string_view Trimmed(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const CodePoint c = Decode(text, begin);
        if (!QChar::isSpace(c.value)) {
            break;
        }
        begin += c.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        const CodePoint c = Decode(text, start);
        if (c.length != end - start || !QChar::isSpace(c.value)) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

// Whether the line is white space only (or empty), as Trimmed would find it; most lines show
// at their first character that they are not.
bool IsBlank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte > ' ' && byte < 0x80) {
            return false;
        }
        const CodePoint c = Decode(text, at);
        if (!QChar::isSpace(c.value)) {
            return false;
        }
        at += c.length;
    }
    return true;
}

// `tree` draws each level as four characters; some versions put no-break spaces in them.
using Unit = std::array<char32_t, 4>;
constexpr Unit kTreeBranches[] = {{U'├', U'─', U'─', U' '},
                                  {U'└', U'─', U'─', U' '},
                                  {U'|', U'-', U'-', U' '},
                                  {U'`', U'-', U'-', U' '}};
constexpr Unit kTreeRails[] = {
    {U'│', U' ', U' ', U' '}, {U'|', U' ', U' ', U' '}, {U' ', U' ', U' ', U' '}};

// The bytes `unit` takes at `at`, or 0 when it is not there.
std::size_t Match(std::string_view text, std::size_t at, const Unit& unit) {
    const std::size_t start = at;
    if (at >= text.size()) {
        return 0;
    }
    // Every unit starts with one of these bytes: a box-drawing character's first, '|', '`', a
    // blank, or a no-break space's first.
    const char first = text[at];
    if (first != '\xE2' && first != '|' && first != '`' && first != ' ' && first != '\xC2') {
        return 0;
    }
    for (const char32_t wanted : unit) {
        if (at >= text.size()) {
            return 0;
        }
        const CodePoint c = Decode(text, at);
        if ((c.value == 0xA0 ? U' ' : c.value) != wanted) {
            return 0;
        }
        at += c.length;
    }
    return at - start;
}

template <std::size_t N>
std::size_t MatchAny(std::string_view text, std::size_t at, const Unit (&units)[N]) {
    for (const Unit& unit : units) {
        if (const std::size_t length = Match(text, at, unit)) {
            return length;
        }
    }
    return 0;
}

struct Branch {
    int depth;
    std::size_t name;  // where the name starts
};

// The depth of a `tree` line and where its name starts, or nothing when the line has no branch.
std::optional<Branch> TreeLine(std::string_view text) {
    int depth = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t branch = MatchAny(text, at, kTreeBranches)) {
            return Branch{depth, at + branch};
        }
        const std::size_t rail = MatchAny(text, at, kTreeRails);
        if (rail == 0) {
            return std::nullopt;
        }
        ++depth;
        at += rail;
    }
    return std::nullopt;
}

// "2027/" marks a folder, as `tree -F` and many sketches write it.
std::string_view WithoutFolderMark(std::string_view name) {
    return name.size() > 1 && name.ends_with('/') ? name.substr(0, name.size() - 1) : name;
}

// A tree entry's name, with no-break spaces as the blanks they stand for.
std::string_view TreeName(std::string_view name, std::string& scratch) {
    if (name.find("\xC2\xA0") == std::string_view::npos) {
        return WithoutFolderMark(name);
    }
    scratch.clear();
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name.substr(at, 2) == "\xC2\xA0") {
            scratch.push_back(' ');
            ++at;
        } else {
            scratch.push_back(name[at]);
        }
    }
    return WithoutFolderMark(scratch);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The closing count of `tree`: "3 directories", "1 directory, 2 files".
bool IsTreeSummary(std::string_view text) {
    text = Trimmed(text);
    const auto number = [&text] {
        std::size_t digits = 0;
        while (digits < text.size() && IsDigit(text[digits])) {
            ++digits;
        }
        text.remove_prefix(digits);
        return digits > 0;
    };
    const auto word = [&text](std::string_view w) {
        if (!text.starts_with(w)) {
            return false;
        }
        text.remove_prefix(w.size());
        return true;
    };
    if (!number() || !word(" director") || !(word("y") || word("ies"))) {
        return false;
    }
    if (text.empty()) {
        return true;
    }
    if (!word(", ") || !number() || !word(" file")) {
        return false;
    }
    word("s");
    return text.empty();
}

bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

constexpr std::string_view kIdeographicSpace = "\u3000";

// The indent of an indented outline: tabs, blanks and full-width blanks.
std::size_t IndentBytes(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsBlankOrTab(text[at])) {
            ++at;
        } else if (text[at] == kIdeographicSpace[0] &&
                   text.substr(at, kIdeographicSpace.size()) == kIdeographicSpace) {
            at += kIdeographicSpace.size();
        } else {
            break;
        }
    }
    return at;
}

struct Item {
    std::size_t indent;  // bytes
    std::size_t name;    // where the name starts
};

// A Markdown list item: an indent of tabs and blanks, "-", "*", "+", "1." or "1)", at least one
// tab or blank, and the name.
std::optional<Item> MarkdownItem(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsBlankOrTab(text[at])) {
        ++at;
    }
    const std::size_t indent = at;
    if (at < text.size() && (text[at] == '-' || text[at] == '*' || text[at] == '+')) {
        ++at;
    } else {
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        if (at == indent || at == text.size() || (text[at] != '.' && text[at] != ')')) {
            return std::nullopt;
        }
        ++at;
    }
    const std::size_t marker = at;
    while (at < text.size() && IsBlankOrTab(text[at])) {
        ++at;
    }
    if (at == marker) {
        return std::nullopt;
    }
    return Item{indent, at};
}

// Reads indents of one kind (tab, blank or full-width blank) in whole units of the first indent.
class IndentReader {
  public:
    explicit IndentReader(std::vector<ListProblem>& problems) : problems_(problems) {}

    // The depth of a line whose text starts after `indent`, or nothing when it does not fit.
    std::optional<int> Depth(int number, std::string_view indent, std::string_view line) {
        if (indent.empty()) {
            return 0;
        }
        const std::string_view kind = indent[0] == '\t'  ? std::string_view("\t")
                                      : indent[0] == ' ' ? std::string_view(" ")
                                                         : kIdeographicSpace;
        std::size_t count = 0;
        for (std::size_t at = 0; at < indent.size(); at += kind.size(), ++count) {
            if (indent[at] != kind[0] || indent.substr(at, kind.size()) != kind) {
                return Problem(number, Kind::MixedIndent, line);
            }
        }
        if (!kind_.empty() && kind != kind_) {
            return Problem(number, Kind::MixedIndent, line);
        }
        kind_ = kind;
        if (unit_ == 0) {
            unit_ = count;
        }
        if (count % unit_ != 0) {
            return Problem(number, Kind::UnevenIndent, line);
        }
        return static_cast<int>(count / unit_);
    }

  private:
    std::nullopt_t Problem(int number, Kind kind, std::string_view line) {
        problems_.push_back({number, kind, std::string(line)});
        return std::nullopt;
    }

    std::vector<ListProblem>& problems_;
    std::string_view kind_;
    std::size_t unit_ = 0;
};

// A name that would not stay one folder beneath its parent: "." and ".." would land elsewhere,
// a separator would make more levels than the outline shows.
bool IsBadLevel(std::string_view name, bool path) {
    const auto bad = [](std::string_view level) {
        return level.empty() || level == "." || level == ".." ||
               level.find('\\') != std::string_view::npos;
    };
    if (!path) {
        return bad(name) || name.find('/') != std::string_view::npos;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (bad(name.substr(start, end - start))) {
            return true;
        }
        if (end == name.size()) {
            return false;
        }
        start = end + 1;
    }
}

// The paths of the nodes as they come, each its parent's path, a separator and its name.
class PathBuilder {
  public:
    PathBuilder(const FolderList& lines, const OutlinePathSink& sink,
                std::vector<ListProblem>& problems)
        : lines_(lines), sink_(sink), problems_(problems) {}

    // Node of line `number` (from 1) at `depth`; `root` is a tree's first line, which may name
    // several levels ("2027/企画").
    void Add(int number, int depth, std::string_view name, bool root = false) {
        if (depth > static_cast<int>(ends_.size())) {
            Problem(number, Kind::IndentTooDeep);
            return;
        }
        name = WithoutFolderMark(name);
        if (IsBadLevel(name, root)) {
            Problem(number, Kind::BadLevel);
        }
        ends_.resize(static_cast<std::size_t>(depth));
        path_.resize(ends_.empty() ? 0 : ends_.back());
        if (!ends_.empty()) {
            path_.push_back('/');
        }
        path_.append(name);
        ends_.push_back(path_.size());
        if (problems_.empty()) {
            sink_(path_);
        }
    }

  private:
    void Problem(int number, Kind kind) {
        problems_.push_back({number, kind, std::string(lines_.Line(number - 1))});
    }

    const FolderList& lines_;
    const OutlinePathSink& sink_;
    std::vector<ListProblem>& problems_;
    std::string path_;
    std::vector<std::size_t> ends_;  // where each level of the path ends
};

void ReadTree(const FolderList& lines, PathBuilder& paths, std::vector<ListProblem>& problems) {
    bool rooted = false;
    bool first = true;
    // `tree -f` writes each entry as its parent's entry, a separator and its name ("./a/b"); the
    // drawn entries by depth, the root first, let that prefix come off.
    std::vector<std::string> drawn{"."};
    std::size_t drawnCount = 1;
    std::string scratch;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view text = lines.Line(i);
        if (IsBlank(text)) {
            continue;
        }
        if (const std::optional<Branch> branch = TreeLine(text)) {
            const auto depth = static_cast<std::size_t>(branch->depth);
            const std::string_view entry = TreeName(text.substr(branch->name), scratch);
            std::string_view name = entry;
            if (depth < drawnCount) {
                const std::string& parent = drawn[depth];
                if (name.size() > parent.size() && name.starts_with(parent) &&
                    name[parent.size()] == '/') {
                    name.remove_prefix(parent.size() + 1);
                }
                // The slots beyond are kept for their storage, not their text.
                drawnCount = depth + 2;
                if (drawn.size() < drawnCount) {
                    drawn.resize(drawnCount);
                }
                drawn[depth + 1].assign(entry);
            }
            paths.Add(i + 1, branch->depth + (rooted ? 1 : 0), name);
        } else if (first) {
            drawn[0].assign(Trimmed(text));
            drawnCount = 1;
            if (drawn[0] != ".") {
                paths.Add(i + 1, 0, text, true);
                rooted = true;
            }
        } else if (!IsTreeSummary(text)) {
            problems.push_back({i + 1, Kind::UnevenIndent, std::string(text)});
        }
        first = false;
    }
}

void ReadIndented(const FolderList& lines, bool markdown, PathBuilder& paths,
                  std::vector<ListProblem>& problems) {
    IndentReader indents(problems);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view text = lines.Line(i);
        if (IsBlank(text)) {
            continue;
        }
        Item item{};
        if (markdown) {
            item = *MarkdownItem(text);
        } else {
            item.indent = IndentBytes(text);
            item.name = item.indent;
        }
        if (const std::optional<int> depth =
                indents.Depth(i + 1, text.substr(0, item.indent), text)) {
            paths.Add(i + 1, *depth, text.substr(item.name));
        }
    }
}

}  // namespace

std::vector<ListProblem> WalkOutline(const FolderList& lines, const OutlinePathSink& sink) {
    bool tree = false;
    bool markdown = false;
    bool any = false;
    bool allItems = true;
    for (int i = 0; i < lines.Count() && !tree; ++i) {
        const std::string_view text = lines.Line(i);
        if (IsBlank(text)) {
            continue;
        }
        any = true;
        tree = TreeLine(text).has_value();
        allItems = allItems && MarkdownItem(text).has_value();
    }
    markdown = any && allItems;

    std::vector<ListProblem> problems;
    PathBuilder paths(lines, sink, problems);
    if (tree) {
        ReadTree(lines, paths, problems);
    } else {
        ReadIndented(lines, markdown, paths, problems);
    }
    return problems;
}

OutlineResult OutlineToPaths(const FolderList& lines) {
    OutlineResult result;
    result.problems =
        WalkOutline(lines, [&result](std::string_view path) { result.paths.Append(path); });
    if (!result.problems.empty()) {
        result.paths.Clear();
    }
    return result;
}

}  // namespace verzano

#include "OutlinePaths.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace verzano {

namespace {

using Kind = ListProblem::Kind;

// One node of the outline: its depth and its name.
struct Node {
    int line;  // from 1
    int depth;
    QString name;
    bool path = false;  // a tree's root, which may name several levels ("2027/企画")
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// `tree` draws each level as four characters; some versions put no-break spaces in them.
const QStringList kTreeBranches = {QStringLiteral("├── "), QStringLiteral("└── "),
                                   QStringLiteral("|-- "), QStringLiteral("`-- ")};
const QStringList kTreeRails = {QStringLiteral("│   "), QStringLiteral("|   "),
                                QStringLiteral("    ")};

// The depth of a `tree` line and its name, or nothing when the line has no branch.
std::optional<std::pair<int, QString>> TreeLine(QString text) {
    text.replace(QChar(0x00A0), u' ');
    int depth = 0;
    qsizetype at = 0;
    while (at + 4 <= text.size()) {
        const QString unit = text.mid(at, 4);
        if (kTreeBranches.contains(unit)) {
            QString name = text.mid(at + 4);
            if (name.size() > 1 && name.endsWith(u'/')) {
                name.chop(1);
            }
            return std::make_pair(depth, name);
        }
        if (!kTreeRails.contains(unit)) {
            return std::nullopt;
        }
        ++depth;
        at += 4;
    }
    return std::nullopt;
}

bool IsTreeSummary(const QString& text) {
    static const QRegularExpression summary(
        QStringLiteral("^\\d+ director(y|ies)(, \\d+ files?)?$"));
    return summary.match(text.trimmed()).hasMatch();
}

std::vector<Node> ReadTree(const std::vector<std::pair<int, QString>>& lines,
                           std::vector<ListProblem>& problems) {
    std::vector<Node> nodes;
    bool rooted = false;
    bool first = true;
    // `tree -f` writes each entry as its parent's entry, a separator and its name ("./a/b"); the
    // drawn entries by depth, the root first, let that prefix come off.
    QStringList drawn{QStringLiteral(".")};
    for (const auto& [number, text] : lines) {
        if (const auto branch = TreeLine(text)) {
            const int depth = branch->first;
            QString name = branch->second;
            if (depth < drawn.size()) {
                drawn.resize(depth + 1);
                if (name.startsWith(drawn[depth] + u'/')) {
                    name.remove(0, drawn[depth].size() + 1);
                }
                drawn.push_back(branch->second);
            }
            nodes.push_back({number, depth + (rooted ? 1 : 0), name});
        } else if (first) {
            drawn = {text.trimmed()};
            if (text.trimmed() != QStringLiteral(".")) {
                nodes.push_back({number, 0, text, true});
                rooted = true;
            }
        } else if (!IsTreeSummary(text)) {
            problems.push_back({number, Kind::UnevenIndent, text.toStdString()});
        }
        first = false;
    }
    return nodes;
}

// Reads indents of one kind (tab, blank or full-width blank) in whole units of the first indent.
class IndentReader {
  public:
    explicit IndentReader(std::vector<ListProblem>& problems) : problems_(problems) {}

    // The depth of a line whose text starts after `indent`, or nothing when it does not fit.
    std::optional<int> Depth(int number, const QString& indent, const QString& line) {
        if (indent.isEmpty()) {
            return 0;
        }
        const QChar kind = indent[0];
        if (indent.count(kind) != indent.size() || (kind_ != QChar() && kind != kind_)) {
            problems_.push_back({number, Kind::MixedIndent, line.toStdString()});
            return std::nullopt;
        }
        kind_ = kind;
        if (unit_ == 0) {
            unit_ = static_cast<int>(indent.size());
        }
        if (indent.size() % unit_ != 0) {
            problems_.push_back({number, Kind::UnevenIndent, line.toStdString()});
            return std::nullopt;
        }
        return static_cast<int>(indent.size() / unit_);
    }

  private:
    std::vector<ListProblem>& problems_;
    QChar kind_;
    int unit_ = 0;
};

const QRegularExpression kIndent(QStringLiteral("^([\\t \\x{3000}]*)(.*)$"));
const QRegularExpression kMarkdownItem(QStringLiteral("^([\\t ]*)(?:[-*+]|\\d+[.)])[\\t ]+(.*)$"));

std::vector<Node> ReadIndented(const std::vector<std::pair<int, QString>>& lines,
                               const QRegularExpression& pattern,
                               std::vector<ListProblem>& problems) {
    std::vector<Node> nodes;
    IndentReader indents(problems);
    for (const auto& [number, text] : lines) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (const std::optional<int> depth = indents.Depth(number, match.captured(1), text)) {
            nodes.push_back({number, *depth, match.captured(2)});
        }
    }
    return nodes;
}

// A name that would not stay one folder beneath its parent: "." and ".." would land elsewhere,
// a separator would make more levels than the outline shows.
bool IsBadLevel(const QString& name, bool path) {
    const auto bad = [](QStringView level) {
        return level.isEmpty() || level == u"." || level == u".." || level.contains(u'\\');
    };
    if (!path) {
        return bad(name) || name.contains(u'/');
    }
    const QStringList levels = name.split(u'/');
    return std::any_of(levels.begin(), levels.end(), bad);
}

}  // namespace

OutlineResult OutlineToPaths(const FolderList& lines) {
    std::vector<std::pair<int, QString>> text;
    for (int i = 0; i < lines.Count(); ++i) {
        QString line = Q(lines.Line(i));
        if (!IsBlank(line)) {
            text.emplace_back(i + 1, std::move(line));
        }
    }

    OutlineResult result;
    bool tree = false;
    bool markdown = !text.empty();
    for (const auto& [number, line] : text) {
        tree = tree || TreeLine(line).has_value();
        markdown = markdown && kMarkdownItem.match(line).hasMatch();
    }
    const std::vector<Node> nodes = tree       ? ReadTree(text, result.problems)
                                    : markdown ? ReadIndented(text, kMarkdownItem, result.problems)
                                               : ReadIndented(text, kIndent, result.problems);

    QStringList parents;
    for (const Node& node : nodes) {
        if (node.depth > static_cast<int>(parents.size())) {
            result.problems.push_back(
                {node.line, Kind::IndentTooDeep, Q(lines.Line(node.line - 1)).toStdString()});
            continue;
        }
        // "2027/" marks a folder, as `tree -F` and many sketches write it.
        QString name = node.name;
        if (name.size() > 1 && name.endsWith(u'/')) {
            name.chop(1);
        }
        if (IsBadLevel(name, node.path)) {
            result.problems.push_back(
                {node.line, Kind::BadLevel, Q(lines.Line(node.line - 1)).toStdString()});
        }
        parents.resize(node.depth);
        parents.push_back(name);
        result.paths.Append(parents.join(u'/').toStdString());
    }
    if (!result.problems.empty()) {
        std::sort(result.problems.begin(), result.problems.end(),
                  [](const ListProblem& a, const ListProblem& b) { return a.line < b.line; });
        result.paths.Clear();
    }
    return result;
}

}  // namespace verzano

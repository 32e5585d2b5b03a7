#include "engine/FindText.h"

#include <string>

namespace verzano {

namespace {

// Replaces each occurrence the line holds now once, left to right.
std::string ReplaceOnce(std::string_view line, std::string_view text,
                        std::string_view replacement) {
    std::string result;
    std::size_t done = 0;
    for (std::size_t at = line.find(text); at != std::string_view::npos;
         at = line.find(text, done)) {
        result.append(line.substr(done, at - done)).append(replacement);
        done = at + text.size();
    }
    return result.append(line.substr(done));
}

// A line that grows, or takes replacements, far beyond what its own length explains is taken to
// never end. Real lists never come near: a line needs about one step per occurrence.
constexpr std::size_t kRunawayFactor = 64;
constexpr std::size_t kRunawaySlack = 4096;

std::string ReplaceRepeatedly(std::string_view line, std::string_view text,
                              std::string_view replacement) {
    if (replacement.find(text) != std::string_view::npos) {
        return ReplaceOnce(line, text, replacement);
    }
    std::string result(line);
    // Before the last hit the line held no occurrence and is unchanged, so a new one can start no
    // earlier than text.size() - 1 bytes before the place of that hit.
    std::size_t from = 0;
    const std::size_t limit = kRunawaySlack + kRunawayFactor * line.size();
    for (std::size_t steps = 0;; ++steps) {
        const std::size_t at = result.find(text, from);
        if (at == std::string::npos) {
            return result;
        }
        if (steps > limit || result.size() > limit) {
            return ReplaceOnce(line, text, replacement);
        }
        result.replace(at, text.size(), replacement);
        from = at >= text.size() - 1 ? at - (text.size() - 1) : 0;
    }
}

}  // namespace

std::optional<TextHit> FindText(const FolderList& lines, std::string_view text, TextHit from) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (int i = from.line; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        const std::size_t start = i == from.line ? from.offset : 0;
        if (start > line.size()) {
            continue;
        }
        if (const std::size_t at = line.find(text, start); at != std::string_view::npos) {
            return TextHit{i, at};
        }
    }
    return std::nullopt;
}

std::optional<FolderList> ReplaceAll(const FolderList& lines, std::string_view text,
                                     std::string_view replacement) {
    if (text.empty()) {
        return std::nullopt;
    }
    int first = 0;
    while (first < lines.Count() && lines.Line(first).find(text) == std::string_view::npos) {
        ++first;
    }
    if (first == lines.Count()) {
        return std::nullopt;
    }
    FolderList result;
    result.Reserve(static_cast<std::size_t>(lines.Count()), lines.TextBytes());
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (i < first || line.find(text) == std::string_view::npos) {
            result.Append(line);
        } else {
            result.Append(ReplaceRepeatedly(line, text, replacement));
        }
    }
    return result;
}

}  // namespace verzano

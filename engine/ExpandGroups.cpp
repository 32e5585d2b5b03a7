/*
 * Expands lines holding groups such as "{01-10;x}" into one line per combination of values. The
 * constructor parses each list line into alternating plain and group pieces, records problems by
 * line number, and adds up how many lines and bytes the expansion would give. Those totals are
 * worked out without producing any text, so a caller can weigh them before asking for output. Emit
 * then walks the pieces recursively and hands each finished line to a sink; Lines collects them in
 * a FolderList. A faulty group is kept as plain text, so its line still comes out.
 */
#include "engine/ExpandGroups.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <optional>

namespace verzano {

namespace {

constexpr std::uint64_t kSaturated = Expansion::kSaturated;

// The division finds an overflow before the product is formed, and b is tested first because it
// may be zero. A saturated total means at least that much, not an exact figure.
std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    return b != 0 && a > kSaturated / b ? kSaturated : a * b;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    return a > kSaturated - b ? kSaturated : a + b;
}

// A backslash before any other character is an ordinary one, itself included. Escapes count only
// inside a group: in "A\{1-2}" the backslash is plain text and the group still opens, giving "A\1"
// and "A\2".
bool Escapable(char c) {
    return c == '{' || c == '}' || c == ';' || c == '-';
}

// The group's text with its escapes resolved.
std::string Unescape(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && Escapable(raw[i + 1])) {
            ++i;
        }
        out += raw[i];
    }
    return out;
}

// Splits at each unescaped `separator`.
std::vector<std::string_view> SplitUnescaped(std::string_view raw, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && Escapable(raw[i + 1])) {
            ++i;
        } else if (raw[i] == separator) {
            parts.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(raw.substr(start));
    return parts;
}

// One end of a range as written: a number (half- or full-width digits) or one letter.
struct End {
    enum class Kind { Number, Upper, Lower } kind;
    bool fullWidth;
    std::int64_t value;
    int digits;
    bool leadingZero;
};

constexpr char16_t kFullZero = u'\uFF10';
constexpr char16_t kFullUpperA = u'\uFF21';
constexpr char16_t kFullLowerA = u'\uFF41';

// Returns nothing for text that is neither a number nor a single letter, which makes the caller
// treat the part as a literal. The first character fixes the digit width, so a number mixing half-
// and full-width digits is refused by the digit test.
std::optional<End> ParseEnd(std::string_view text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (s.isEmpty()) {
        return std::nullopt;
    }
    if (s.size() == 1) {
        const char16_t c = s[0].unicode();
        if (c >= u'A' && c <= u'Z')
            return End{End::Kind::Upper, false, c - u'A', 1, false};
        if (c >= u'a' && c <= u'z')
            return End{End::Kind::Lower, false, c - u'a', 1, false};
        if (c >= kFullUpperA && c < kFullUpperA + 26) {
            return End{End::Kind::Upper, true, c - kFullUpperA, 1, false};
        }
        if (c >= kFullLowerA && c < kFullLowerA + 26) {
            return End{End::Kind::Lower, true, c - kFullLowerA, 1, false};
        }
    }
    const bool fullWidth = s[0].unicode() >= kFullZero && s[0].unicode() < kFullZero + 10;
    const char16_t zero = fullWidth ? kFullZero : u'0';
    // Eighteen digits keep every step of a range inside 64 bits; more are a number all the same,
    // one too large for a range (value -1).
    const bool tooLong = s.size() > 18;
    std::int64_t value = 0;
    for (const QChar ch : s) {
        const int digit = ch.unicode() - zero;
        if (digit < 0 || digit > 9) {
            return std::nullopt;
        }
        if (!tooLong) {
            value = value * 10 + digit;
        }
    }
    if (tooLong) {
        return End{End::Kind::Number, fullWidth, -1, static_cast<int>(s.size()), false};
    }
    // "01" has value 1, two digits and a leading zero; a lone "0" has none.
    return End{End::Kind::Number, fullWidth, value, static_cast<int>(s.size()),
               s.size() > 1 && s[0].unicode() == zero};
}

}  // namespace

// The step must be above zero, which ParseLine checks. For 1-9/3 the span is 8 and the size 8 / 3
// + 1 = 3: the values 1, 4 and 7, so the last end need not be reached.
std::uint64_t Expansion::Range::Size() const {
    const std::uint64_t span = first <= last ? static_cast<std::uint64_t>(last - first)
                                             : static_cast<std::uint64_t>(first - last);
    return span / static_cast<std::uint64_t>(step) + 1;
}

// Must agree with what Append writes. For 8-12/2 there is one term of one digit and two of two
// digits, 1 + 4 = 5 bytes for 8, 10 and 12. The work grows with the number of digits, not with the
// number of values.
std::uint64_t Expansion::Range::Bytes() const {
    const std::uint64_t size = Size();
    const std::uint64_t unit = fullWidth ? 3 : 1;
    if (letters) {
        return SaturatingMultiply(size, unit);
    }
    // The values as an ascending run from `low`, counted by how many digits they take.
    const auto s = static_cast<std::uint64_t>(step);
    // A descending range starts from the smallest value it reaches, which may differ from `last`:
    // 10-1/4 gives 10, 6 and 2, so this is 2.
    const std::uint64_t from = first <= last ? static_cast<std::uint64_t>(first)
                                             : static_cast<std::uint64_t>(first) - (size - 1) * s;
    const std::uint64_t to = from + (size - 1) * s;
    std::uint64_t bytes = 0;
    std::uint64_t bottom = 0;
    std::uint64_t top = 9;
    for (std::uint64_t digits = 1; bottom <= to; ++digits) {
        if (top >= from) {
            // The run's terms within [bottom, top].
            const std::uint64_t firstIndex = bottom <= from ? 0 : (bottom - from + s - 1) / s;
            const std::uint64_t lastIndex = std::min(size - 1, (top - from) / s);
            if (firstIndex <= lastIndex) {
                const std::uint64_t length = std::max<std::uint64_t>(digits, width) * unit;
                bytes =
                    SaturatingAdd(bytes, SaturatingMultiply(lastIndex - firstIndex + 1, length));
            }
        }
        bottom = top + 1;
        top = top * 10 + 9;
    }
    return bytes;
}

// The index must be below Size(), or the value runs past the range's end. Within it, index times
// step is at most the span, so it cannot overflow.
void Expansion::Range::Append(std::string& out, std::uint64_t index) const {
    const std::int64_t offset = static_cast<std::int64_t>(index) * step;
    const std::int64_t value = first <= last ? first + offset : first - offset;
    if (letters) {
        // The case is carried in `first`'s base: see ParseGroup.
        const char32_t c = static_cast<char32_t>(value);
        out += QString::fromUcs4(&c, 1).toStdString();
        return;
    }
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int count = static_cast<int>(end - digits);
    const auto put = [&](char digit) {
        if (fullWidth) {
            // U+FF10 + d is EF BC 90 + d.
            out += "\xEF\xBC";
            out += static_cast<char>(0x90 + (digit - '0'));
        } else {
            out += digit;
        }
    };
    // With width 2, 7 becomes "07" and 10 stays as it is; width 0 adds no zeros.
    for (int pad = count; pad < width; ++pad) {
        put('0');
    }
    for (int i = 0; i < count; ++i) {
        put(digits[i]);
    }
}

// Empty lines are parsed too: each gives one empty line, so positions in lines_ follow the list.
Expansion::Expansion(const FolderList& lines) {
    lines_.reserve(static_cast<std::size_t>(lines.Count()));
    for (int i = 0; i < lines.Count(); ++i) {
        ParseLine(i + 1, lines.Line(i));
    }
}

// Copies plain text until a '{', finds its '}', and reads what lies between as values. Every fault
// puts the text back into the literal as written.
void Expansion::ParseLine(int number, std::string_view text) {
    Line line;
    std::string literal;
    const auto problem = [&](ListProblem::Kind kind, std::string_view what) {
        problems_.push_back({number, kind, std::string(what)});
    };

    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '{') {
            literal += text[pos++];
            continue;
        }
        std::size_t close = pos + 1;
        bool nested = false;
        while (close < text.size() && text[close] != '}') {
            if (text[close] == '\\' && close + 1 < text.size() && Escapable(text[close + 1])) {
                ++close;
            } else if (text[close] == '{') {
                nested = true;
                break;
            }
            ++close;
        }
        if (nested) {
            // The inner pair may still be a group of its own.
            problem(ListProblem::Kind::Nested, text.substr(pos, close - pos + 1));
            // The text before the inner brace becomes literal and parsing restarts at that brace.
            // "{a{1-2}}" is reported, then gives "{a1}" and "{a2}".
            literal += text.substr(pos, close - pos);
            pos = close;
            continue;
        }
        if (close >= text.size()) {
            problem(ListProblem::Kind::Unclosed, text.substr(pos));
            literal += text.substr(pos);
            break;
        }
        const std::string_view whole = text.substr(pos, close - pos + 1);
        const std::string_view raw = text.substr(pos + 1, close - pos - 1);
        std::vector<Item> group;
        std::optional<ListProblem::Kind> fault;
        const std::vector<std::string_view> parts = SplitUnescaped(raw, ';');
        for (const std::string_view part : parts) {
            Item item;
            const std::vector<std::string_view> ends = SplitUnescaped(part, '-');
            std::optional<End> from;
            std::optional<End> to;
            std::int64_t step = 1;
            bool stepValid = true;
            // Exactly two ends make a range candidate; "a-b-c" stays a literal.
            if (ends.size() == 2) {
                std::string_view right = ends[1];
                if (const std::size_t slash = right.find('/'); slash != std::string_view::npos) {
                    const std::string_view stepText = right.substr(slash + 1);
                    const auto [end, error] =
                        std::from_chars(stepText.data(), stepText.data() + stepText.size(), step);
                    // The whole text after the slash must be a positive number. A bad step is a
                    // fault only if both ends parse; otherwise the part is a literal and the slash
                    // just a character in it.
                    stepValid = error == std::errc() && end == stepText.data() + stepText.size() &&
                                step > 0;
                    right = right.substr(0, slash);
                }
                from = ParseEnd(ends[0]);
                to = ParseEnd(right);
            }
            if (from && to) {
                // A negative value is ParseEnd's mark for too many digits, so this comes before
                // the comparison of kinds and widths.
                if (from->kind == End::Kind::Number && to->kind == End::Kind::Number &&
                    (from->value < 0 || to->value < 0)) {
                    fault = ListProblem::Kind::RangeTooLarge;
                    break;
                }
                if (from->kind != to->kind || from->fullWidth != to->fullWidth || !stepValid) {
                    fault = ListProblem::Kind::BadRange;
                    break;
                }
                Range& range = item.range;
                item.isRange = true;
                range.step = step;
                range.fullWidth = from->fullWidth;
                range.letters = from->kind != End::Kind::Number;
                if (range.letters) {
                    // Letters are kept as code points, so that a value is its character.
                    const char32_t base = from->kind == End::Kind::Upper
                                              ? (from->fullWidth ? kFullUpperA : U'A')
                                              : (from->fullWidth ? kFullLowerA : U'a');
                    range.first = base + from->value;
                    range.last = base + to->value;
                } else {
                    range.first = from->value;
                    range.last = to->value;
                    // 01-10 gives width 2; 1-10 gives 0.
                    range.width = from->leadingZero ? from->digits : 0;
                }
            } else {
                item.literal = Unescape(part);
            }
            group.push_back(std::move(item));
        }
        // The fault is tested first because a fault in the first part leaves the group empty, and
        // front() needs an element. "{abc}" has nothing to choose from, so it keeps its braces.
        if (!fault && parts.size() == 1 && !group.front().isRange) {
            fault = raw.empty() ? ListProblem::Kind::EmptyGroup : ListProblem::Kind::NotAGroup;
        }
        if (fault) {
            problem(*fault, whole);
            literal += whole;
        } else {
            line.pieces.push_back({std::move(literal), {}, false});
            // A moved-from string has no specified content, so it is cleared before it gathers the
            // text after the group.
            literal.clear();
            line.pieces.push_back({{}, std::move(group), true});
        }
        pos = close + 1;
    }
    line.pieces.push_back({std::move(literal), {}, false});

    // Each group's values appear in count / values of the lines; the plain text and the line
    // break in all of them.
    std::uint64_t count = 1;
    // Starts at 1 for the line break. "a{1-3}{x;yy}" gives 6 lines and 6 * 2 = 12 plain bytes; the
    // first group adds 3 * 2 = 6 and the second 3 * 3 = 9, so 27 in all.
    std::uint64_t plain = 1;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> groups;  // values, their bytes
    for (const Piece& piece : line.pieces) {
        if (piece.isGroup) {
            std::uint64_t values = 0;
            std::uint64_t bytes = 0;
            for (const Item& item : piece.group) {
                values = SaturatingAdd(values, item.Size());
                bytes = SaturatingAdd(bytes, item.Bytes());
            }
            count = SaturatingMultiply(count, values);
            groups.emplace_back(values, bytes);
        } else {
            plain += piece.text.size();
        }
    }
    std::uint64_t bytes = SaturatingMultiply(count, plain);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The other groups are multiplied afresh; count cannot be divided by this group's values,
        // since it may be saturated.
        std::uint64_t others = 1;
        for (std::size_t h = 0; h < groups.size(); ++h) {
            others = h == g ? others : SaturatingMultiply(others, groups[h].first);
        }
        bytes = SaturatingAdd(bytes, SaturatingMultiply(groups[g].second, others));
    }
    count_ = SaturatingAdd(count_, count);
    bytes_ = SaturatingAdd(bytes_, bytes);
    lines_.push_back(std::move(line));
}

// All levels of the recursion share `out`, and each call restores the length it found, so the
// caller's prefix is intact for the next value. The last group varies fastest: "{1-2}{a;b}" gives
// 1a, 1b, 2a, 2b.
void Expansion::EmitFrom(const Line& line, std::size_t piece, std::string& out,
                         const std::function<void(std::string_view)>& sink) const {
    // Plain pieces are added in a run, so only groups branch.
    const std::size_t mark = out.size();
    while (piece < line.pieces.size() && !line.pieces[piece].isGroup) {
        out += line.pieces[piece++].text;
    }
    if (piece == line.pieces.size()) {
        // The sink sees a view of the shared buffer, which the next value overwrites; it must copy
        // what it wants to keep.
        sink(out);
    } else {
        const std::size_t before = out.size();
        for (const Item& item : line.pieces[piece].group) {
            if (!item.isRange) {
                out += item.literal;
                EmitFrom(line, piece + 1, out, sink);
                out.resize(before);
                continue;
            }
            const std::uint64_t size = item.range.Size();
            for (std::uint64_t i = 0; i < size; ++i) {
                item.range.Append(out, i);
                EmitFrom(line, piece + 1, out, sink);
                out.resize(before);
            }
        }
    }
    out.resize(mark);
}

void Expansion::Emit(const std::function<void(std::string_view)>& sink) const {
    // One buffer serves all lines, as EmitFrom leaves it empty after each.
    std::string out;
    for (const Line& line : lines_) {
        EmitFrom(line, 0, out, sink);
    }
}

FolderList Expansion::Lines() const {
    FolderList result;
    // The caller has weighed Count() before; the reservation is only a head start.
    result.Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count_, 1u << 22)), 0);
    Emit([&](std::string_view line) { result.Append(line); });
    return result;
}

}  // namespace verzano

#pragma once

#include "engine/FolderList.h"
#include "engine/ListProblem.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace verzano {

// Expands the compact forms of a list into plain lines. A group in braces stands for each of its
// values in turn; a line with several groups gives every combination, the first group changing
// slowest:
//   {1-12} {01-12} {10-1} {0-100/10}   numbers: padded to the first value's width when it is
//                                      written with leading zeros; descending; with a step
//   {A-D} {a-z} {０１-１２} {Ａ-Ｃ}       letters; full-width digits and letters stay full-width
//   {企画;開発;試験} {1-3;7;10-12}       alternatives, each a value or a range
// Inside a group "\{", "\}", "\;" and "\-" stand for the character itself. A brace pair that is no
// valid group stays as typed and is reported; so does a "{" without its "}". Lines without groups
// are kept as they are, empty lines included.
class Expansion {
  public:
    explicit Expansion(const FolderList& lines);

    // How many lines the expansion gives, and how many bytes they hold with a line break each,
    // weighed without expanding; a figure that does not fit in 64 bits is kSaturated.
    static constexpr std::uint64_t kSaturated = UINT64_MAX;
    std::uint64_t Count() const { return count_; }
    std::uint64_t Bytes() const { return bytes_; }
    const std::vector<ListProblem>& Problems() const { return problems_; }

    // Hands every resulting line to `sink`, in order; the view lasts until the next call.
    void Emit(const std::function<void(std::string_view)>& sink) const;
    FolderList Lines() const;

  private:
    struct Range {
        std::int64_t first = 0;
        std::int64_t last = 0;
        std::int64_t step = 1;
        int width = 0;           // digits to pad to, 0 for none
        bool letters = false;    // values are letters, not numbers
        bool fullWidth = false;  // written with full-width characters
        std::uint64_t Size() const;
        std::uint64_t Bytes() const;  // of all its values together
        void Append(std::string& out, std::uint64_t index) const;
    };
    struct Item {
        std::string literal;  // used when `isRange` is false
        Range range;
        bool isRange = false;
        std::uint64_t Size() const { return isRange ? range.Size() : 1; }
        std::uint64_t Bytes() const { return isRange ? range.Bytes() : literal.size(); }
    };
    // A piece of a line: plain text, or a group of items.
    struct Piece {
        std::string text;
        std::vector<Item> group;
        bool isGroup = false;
    };
    struct Line {
        std::vector<Piece> pieces;
    };

    void ParseLine(int number, std::string_view text);
    void EmitFrom(const Line& line, std::size_t piece, std::string& out,
                  const std::function<void(std::string_view)>& sink) const;

    std::vector<Line> lines_;
    std::vector<ListProblem> problems_;
    std::uint64_t count_ = 0;
    std::uint64_t bytes_ = 0;
};

}  // namespace verzano

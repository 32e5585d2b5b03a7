#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verzano {

// The folder list: the lines of the editor's text, read and written by index.
//
// The text is split at each line break (LF, or CR LF); the count is the number of pieces, less one
// when the last piece is empty, so the empty piece after a final line break is never a line.
//
// Lines live in one buffer with an offset and length per line: a million-line list costs its text
// plus 16 bytes a line, and a command over it hands the editor one new text at the end instead of
// one edit per line. Views returned by Line() stay valid until the next change of the list.
class FolderList {
  public:
    FolderList() = default;
    explicit FolderList(std::string text);
    // The records of `bytes`, each ended by `terminator` (the last one may lack it), taken as they
    // are: names as find -print0 writes them, where a line break is part of a name.
    static FolderList FromRecords(std::string bytes, char terminator);

    int Count() const { return static_cast<int>(spans_.size()); }
    std::string_view Line(int i) const;
    void Replace(int i, std::string_view line);
    void Append(std::string_view line);
    // Inserts `lines` before line `i` (0 <= i <= Count()), moving the later lines' offsets once.
    void Insert(int i, std::span<const std::string_view> lines);
    void Insert(int i, std::string_view line) { Insert(i, std::span(&line, 1)); }
    // Removes `count` lines from line `first` on.
    void Erase(int first, int count);
    void Clear();
    // Puts the lines in the order given: line `order[i]` becomes line i; lines not named are
    // dropped. The text stays where it is, only the index moves.
    void Reorder(std::span<const std::uint32_t> order);
    void RemoveEmptyLines();
    // Room for `lines` more lines and `bytes` more bytes of line text, so that a pass that
    // rewrites or rebuilds every line grows the storage once.
    void Reserve(std::size_t lines, std::size_t bytes) {
        spans_.reserve(spans_.size() + lines);
        buffer_.reserve(buffer_.size() + bytes);
    }

    // Whether the text this list was made from ended in a line break.
    bool EndsWithBreak() const { return endsWithBreak_; }
    // Total bytes of all lines, line breaks not counted.
    std::size_t TextBytes() const { return live_; }

    // The lines joined with `eol`, followed by one more `eol` when `finalBreak` is set and the list
    // is not empty.
    std::string Text(std::string_view eol, bool finalBreak) const;

    // The index of the first of the longest lines (in bytes), or -1 when there is none.
    int LongestLine() const;

    // The same lines in the same order; how they came to be (final break, storage) is not compared.
    bool SameLines(const FolderList& other) const;

  private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    bool Owns(std::string_view line) const;
    Span Store(std::string_view line);
    void CompactIfWasteful();

    std::string buffer_;
    std::vector<Span> spans_;
    std::size_t live_ = 0;  // bytes of the buffer that belong to a line
    bool endsWithBreak_ = false;
};

}  // namespace verzano

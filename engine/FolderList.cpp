/*
 * Keeps a list of lines as offset and length pairs over one shared text buffer. Loading splits the
 * text without copying lines; later edits append new text at the end of the buffer and change the
 * pairs, so a line's place in the buffer says nothing about its index. A running total of the
 * bytes that belong to lines is kept in step by each edit, and shows how much of the buffer is
 * dead. Replacing, erasing and reordering end with a check of that total, which may rewrite the
 * buffer and all offsets.
 */
#include "engine/FolderList.h"

#include "platform/os/HugePages.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace verzano {

FolderList::FolderList(std::string text) : buffer_(std::move(text)) {
    // One allocation of the offsets instead of a doubling series: on a long list the series
    // touches twice the memory, and fresh memory costs more than the count.
    spans_.reserve(static_cast<std::size_t>(std::count(buffer_.begin(), buffer_.end(), '\n')) + 1);
    // Comes after the reserve, which fixes the address, and before the first span is written. The
    // reserved count is an upper bound, so the loop never reallocates away from this block.
    os::AdviseHugePages(spans_.data(), spans_.capacity() * sizeof(Span));
    std::size_t start = 0;
    const std::size_t size = buffer_.size();
    while (start < size) {
        const void* found = std::memchr(buffer_.data() + start, '\n', size - start);
        const std::size_t end = found ? static_cast<const char*>(found) - buffer_.data() : size;
        std::size_t length = end - start;
        // The length test keeps an empty line from looking at the byte before its own start.
        // "a\r\n\nb" gives the spans {0,1}, {3,0} and {4,1}. A '\r' at the end of a last line
        // without '\n' stays part of that line.
        if (found && length > 0 && buffer_[end - 1] == '\r') {
            --length;
        }
        spans_.push_back({start, length});
        live_ += length;
        start = end + 1;
    }
    endsWithBreak_ = size > 0 && buffer_.back() == '\n';
}

FolderList FolderList::FromRecords(std::string bytes, char terminator) {
    FolderList list;
    list.buffer_ = std::move(bytes);
    const std::string& buffer = list.buffer_;
    list.spans_.reserve(
        static_cast<std::size_t>(std::count(buffer.begin(), buffer.end(), terminator)) + 1);
    os::AdviseHugePages(list.spans_.data(), list.spans_.capacity() * sizeof(Span));
    std::size_t start = 0;
    while (start < buffer.size()) {
        const void* found = std::memchr(buffer.data() + start, terminator, buffer.size() - start);
        const std::size_t end =
            found ? static_cast<const char*>(found) - buffer.data() : buffer.size();
        // Unlike the constructor, this leaves a '\r' before the terminator in the record.
        list.spans_.push_back({start, end - start});
        list.live_ += end - start;
        start = end + 1;
    }
    list.endsWithBreak_ = !buffer.empty() && buffer.back() == terminator;
    return list;
}

std::string_view FolderList::Line(int i) const {
    // A negative index becomes a huge one in the cast, so at() throws for it too.
    const Span& s = spans_.at(static_cast<std::size_t>(i));
    return std::string_view(buffer_).substr(s.offset, s.length);
}

bool FolderList::Owns(std::string_view line) const {
    return !line.empty() && line.data() >= buffer_.data() &&
           line.data() < buffer_.data() + buffer_.size();
}

// Adds the bytes and counts them in live_, but makes no line: the caller has to put the returned
// span into spans_, or the total no longer matches.
FolderList::Span FolderList::Store(std::string_view line) {
    // `line` may be a view of this very buffer, which the append could move.
    if (Owns(line)) {
        const std::string copy(line);
        return Store(copy);
    }
    const Span span{buffer_.size(), line.size()};
    buffer_.append(line);
    live_ += line.size();
    return span;
}

void FolderList::Replace(int i, std::string_view line) {
    Span& old = spans_.at(static_cast<std::size_t>(i));
    const std::size_t oldLength = old.length;
    const Span fresh = Store(line);
    // The new span must be in place before the compaction, which keeps just the text that spans_
    // refers to.
    spans_[static_cast<std::size_t>(i)] = fresh;
    live_ -= oldLength;
    CompactIfWasteful();
}

void FolderList::Append(std::string_view line) {
    const Span span = Store(line);
    spans_.push_back(span);
}

void FolderList::Insert(int i, std::span<const std::string_view> lines) {
    if (i < 0 || i > Count()) {
        throw std::out_of_range("FolderList::Insert");
    }
    // Growing the buffer moves it under any view of it: such lines are copied out first.
    if (std::any_of(lines.begin(), lines.end(), [this](std::string_view l) { return Owns(l); })) {
        const std::vector<std::string> copies(lines.begin(), lines.end());
        const std::vector<std::string_view> views(copies.begin(), copies.end());
        // Recurses once at most, since the copies lie outside the buffer.
        Insert(i, views);
        return;
    }
    std::size_t bytes = 0;
    for (const std::string_view line : lines) {
        bytes += line.size();
    }
    buffer_.reserve(buffer_.size() + bytes);
    std::vector<Span> fresh;
    fresh.reserve(lines.size());
    for (const std::string_view line : lines) {
        fresh.push_back(Store(line));
    }
    // Inserting all spans in one call shifts the later ones a single time.
    spans_.insert(spans_.begin() + i, fresh.begin(), fresh.end());
}

void FolderList::Erase(int first, int count) {
    if (first < 0 || count < 0 || first + count > Count()) {
        throw std::out_of_range("FolderList::Erase");
    }
    const auto begin = spans_.begin() + first;
    for (auto s = begin; s != begin + count; ++s) {
        live_ -= s->length;
    }
    spans_.erase(begin, begin + count);
    CompactIfWasteful();
}

void FolderList::Clear() {
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::string().swap(buffer_);
    std::vector<Span>().swap(spans_);
    live_ = 0;
    endsWithBreak_ = false;
}

void FolderList::Reorder(std::span<const std::uint32_t> order) {
    std::vector<Span> reordered;
    reordered.reserve(order.size());
    std::size_t live = 0;
    for (const std::uint32_t from : order) {
        // An index named twice gives two spans over the same bytes, and live_ counts both.
        reordered.push_back(spans_.at(from));
        live += reordered.back().length;
    }
    spans_.swap(reordered);
    live_ = live;
    CompactIfWasteful();
}

void FolderList::RemoveEmptyLines() {
    // Empty spans add nothing to live_, so the total stays right without an update.
    std::erase_if(spans_, [](const Span& s) { return s.length == 0; });
}

// Replaced lines leave their old text behind; once that is most of the buffer, copy the live
// lines into a fresh one. Amortised, this keeps every change O(length of the line).
void FolderList::CompactIfWasteful() {
    // Small buffers are left alone. With 10000 bytes, 4000 of them live, the 6000 dead ones
    // outweigh the live and the copy runs; line breaks from the loaded text count as dead.
    if (buffer_.size() < 4096 || buffer_.size() - live_ <= live_) {
        return;
    }
    std::string fresh;
    fresh.reserve(live_ + live_ / 2);
    for (Span& s : spans_) {
        const std::size_t offset = fresh.size();
        fresh.append(buffer_, s.offset, s.length);
        s.offset = offset;
    }
    buffer_.swap(fresh);
}

std::string FolderList::Text(std::string_view eol, bool finalBreak) const {
    std::string text;
    if (spans_.empty()) {
        return text;
    }
    // Exact when a final break is asked for: "a" and "b" with a two-byte `eol` take 2 + 2 * 2 = 6
    // bytes.
    text.reserve(live_ + spans_.size() * eol.size());
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        if (i > 0) {
            text.append(eol);
        }
        text.append(buffer_, spans_[i].offset, spans_[i].length);
    }
    if (finalBreak) {
        text.append(eol);
    }
    return text;
}

int FolderList::LongestLine() const {
    const auto longest =
        std::max_element(spans_.begin(), spans_.end(),
                         [](const Span& a, const Span& b) { return a.length < b.length; });
    return longest == spans_.end() ? -1 : static_cast<int>(longest - spans_.begin());
}

bool FolderList::SameLines(const FolderList& other) const {
    // Comparing the byte totals first rejects many different lists without reading their text.
    if (Count() != other.Count() || live_ != other.live_) {
        return false;
    }
    for (int i = 0; i < Count(); ++i) {
        if (Line(i) != other.Line(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace verzano

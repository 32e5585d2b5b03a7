/*
 * Keeps added strings as one run of UTF-16 text plus a span, an offset and a length, for each
 * item. Spans hold offsets and not pointers, so they stay good when the buffer grows and moves.
 * Reads by sorted position go through Order(), which rebuilds only the index list order_; text and
 * spans stay as added. Those const reads may write order_ and ordered_, so threads that share a
 * list need a lock of their own.
 */
#include "engine/SortedList.h"

#include "engine/KeyedSort.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace verzano {

SortedList::SortedList(const QLocale& locale) : locale_(locale) {}

void SortedList::Clear() {
    // Swapping with an empty temporary gives the memory back, which clear() would not promise.
    std::u16string().swap(buffer_);
    std::vector<Span>().swap(spans_);
    std::vector<std::uint32_t>().swap(order_);
    ordered_ = true;
    SetNaturalOrder(false);
}

void SortedList::SetNaturalOrder(bool natural) {
    if (natural != natural_) {
        natural_ = natural;
        ordered_ = false;
    }
}

void SortedList::Reserve(std::size_t count, std::size_t utf8Bytes) {
    spans_.reserve(spans_.size() + count);
    // UTF-16 never needs more code units than UTF-8 has bytes.
    buffer_.reserve(buffer_.size() + utf8Bytes);
}

void SortedList::Add(std::string_view utf8) {
    // A U+FEFF that starts an item is part of its text, not a byte-order mark to drop.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QByteArrayView bytes(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const std::size_t offset = buffer_.size();
    // Takes room for the longest possible result, trimmed below to what was decoded: "資料2" is 7
    // bytes but 3 code units, so at offset 10 the buffer ends at 13.
    buffer_.resize(offset + static_cast<std::size_t>(decoder.requiredSpace(bytes.size())));
    // Taken after the resize, which may have moved the buffer.
    auto* start = reinterpret_cast<QChar*>(buffer_.data() + offset);
    const QChar* end = decoder.appendToBuffer(start, bytes);
    const auto length = static_cast<std::size_t>(end - start);
    buffer_.resize(offset + length);
    spans_.push_back({offset, length});
    ordered_ = false;
}

QStringView SortedList::View(const Span& s) const {
    return QStringView(buffer_.data() + s.offset, static_cast<qsizetype>(s.length));
}

void SortedList::Order() const {
    if (ordered_) {
        return;
    }
    // Frees the old order before sorting, so that it does not take up memory beside the new one.
    std::vector<std::uint32_t>().swap(order_);
    order_ = SortByCollationKeys(locale_, natural_, buffer_.data(), spans_);
    ordered_ = true;
}

const SortedList::Span& SortedList::Sorted(int i) const {
    Order();
    // An index out of range, a negative one too once cast, makes at() throw std::out_of_range.
    return spans_[order_.at(static_cast<std::size_t>(i))];
}

// The span looks into order_ itself: use it up before the next Clear(), or a read that follows a
// change.
std::span<const std::uint32_t> SortedList::AddedOrder() const {
    Order();
    return order_;
}

std::string SortedList::Item(int i) const {
    std::string utf8;
    ItemInto(i, utf8);
    return utf8;
}

void SortedList::ItemInto(int i, std::string& utf8) const {
    const QStringView item = View(Sorted(i));
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    utf8.resize(static_cast<std::size_t>(encoder.requiredSpace(item.size())));
    char* const end = encoder.appendToBuffer(utf8.data(), item);
    utf8.resize(static_cast<std::size_t>(end - utf8.data()));
}

bool SortedList::ItemIsEmpty(int i) const {
    return Sorted(i).length == 0;
}

}  // namespace verzano

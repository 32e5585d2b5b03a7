#include "SortedList.h"

#include "KeyedSort.h"
#include "LineCollation.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace verzano {

namespace {

// Below this many lines the pairwise comparison sorts faster than computing every line's key.
constexpr std::size_t kKeyedFrom = 100;

}  // namespace

SortedList::SortedList(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

void SortedList::Clear() {
    std::u16string().swap(buffer_);
    std::vector<Span>().swap(spans_);
    ordered_ = true;
    SetNaturalOrder(false);
}

void SortedList::SetNaturalOrder(bool natural) {
    if (natural != natural_) {
        natural_ = natural;
        collator_.setNumericMode(natural);
        ordered_ = spans_.size() < 2;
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
    buffer_.resize(offset + static_cast<std::size_t>(decoder.requiredSpace(bytes.size())));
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
    if (spans_.size() >= kKeyedFrom) {
        SortByCollationKeys(collator_, buffer_.data(), spans_);
    } else if (natural_ && collator_.locale().language() == QLocale::C) {
        std::stable_sort(spans_.begin(), spans_.end(), [this](const Span& a, const Span& b) {
            return CompareNaturalCodePoints(View(a), View(b)) < 0;
        });
    } else {
        std::stable_sort(spans_.begin(), spans_.end(), [this](const Span& a, const Span& b) {
            return collator_.compare(View(a), View(b)) < 0;
        });
    }
    ordered_ = true;
}

std::string SortedList::Item(int i) const {
    std::string utf8;
    ItemInto(i, utf8);
    return utf8;
}

void SortedList::ItemInto(int i, std::string& utf8) const {
    Order();
    const QStringView item = View(spans_.at(static_cast<std::size_t>(i)));
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    utf8.resize(static_cast<std::size_t>(encoder.requiredSpace(item.size())));
    char* const end = encoder.appendToBuffer(utf8.data(), item);
    utf8.resize(static_cast<std::size_t>(end - utf8.data()));
}

bool SortedList::ItemIsEmpty(int i) const {
    Order();
    return spans_.at(static_cast<std::size_t>(i)).length == 0;
}

}  // namespace verzano

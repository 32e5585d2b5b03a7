#include "SortedList.h"

#include <QStringDecoder>

#include <algorithm>

namespace verzano {

namespace {

// The value of a digit, half- or full-width, or -1.
int DigitValue(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9'             ? u - u'0'
           : u >= u'\uFF10' && u <= u'\uFF19' ? u - u'\uFF10'
                                              : -1;
}

// Natural order by code points, for the locales whose collation is the code points themselves
// ("C", "POSIX"), where the collator has no numeric mode of its own: letters as the collator
// compares them there (case folded), digit runs by value, the one with fewer leading zeros
// first among equal values.
int CompareNaturalCodePoints(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (DigitValue(a[i]) < 0 || DigitValue(b[j]) < 0) {
            const char32_t x = QChar::toCaseFolded(a[i].unicode());
            const char32_t y = QChar::toCaseFolded(b[j].unicode());
            if (x != y) {
                return x < y ? -1 : 1;
            }
            ++i;
            ++j;
            continue;
        }
        const auto run = [](QStringView s, qsizetype& at) {
            while (at < s.size() && DigitValue(s[at]) == 0) {
                ++at;
            }
            const qsizetype significant = at;
            while (at < s.size() && DigitValue(s[at]) >= 0) {
                ++at;
            }
            return significant;
        };
        const qsizetype fromA = run(a, i);
        const qsizetype fromB = run(b, j);
        if (i - fromA != j - fromB) {
            return i - fromA < j - fromB ? -1 : 1;
        }
        for (qsizetype k = 0; k < i - fromA; ++k) {
            const int d = DigitValue(a[fromA + k]) - DigitValue(b[fromB + k]);
            if (d != 0) {
                return d < 0 ? -1 : 1;
            }
        }
    }
    if (i < a.size() || j < b.size()) {
        return i < a.size() ? 1 : -1;
    }
    return 0;
}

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
    if (natural_ && collator_.locale().language() == QLocale::C) {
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
    Order();
    const QByteArray utf8 = View(spans_.at(static_cast<std::size_t>(i))).toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

bool SortedList::ItemIsEmpty(int i) const {
    Order();
    return spans_.at(static_cast<std::size_t>(i)).length == 0;
}

}  // namespace verzano

/*
 * Sorts small entries, a key prefix and a line's index, instead of the lines themselves, and
 * returns the indices in their sorted order. Prefixes are filled in first and then sorted, either
 * in one go or as two halves on two threads that are merged at the end. The text and the spans are
 * only read, and both must stay in place until the sort returns.
 */
#include "engine/KeyedSort.h"

#include "engine/LineCollation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>

namespace verzano {

namespace {

// From this many lines on, a second thread keys and sorts half of them; below it, starting the
// thread costs more than it saves.
constexpr std::size_t kTwoThreadsFrom = 5000;

struct Entry {
    LineCollation::Prefix prefix;
    std::uint32_t index;
};

// The keyed order: prefixes, then the full comparison, then the place in the list, which keeps
// equal lines in their order with an unstable sort.
class EntryLess {
  public:
    EntryLess(LineCollation& collation, const char16_t* text, const std::vector<TextSpan>& spans)
        : collation_(collation), text_(text), spans_(spans) {}
    bool operator()(const Entry& a, const Entry& b) const {
        // The bytes compare as unsigned values, so a prefix that differs must already give the
        // order `Compare` would give; otherwise the sort would have no consistent order.
        if (const int c = std::memcmp(a.prefix.data(), b.prefix.data(), a.prefix.size())) {
            return c < 0;
        }
        if (const int c = collation_.Compare(View(a.index), View(b.index))) {
            return c < 0;
        }
        return a.index < b.index;
    }
    QStringView View(std::uint32_t i) const {
        const TextSpan& s = spans_[i];
        return QStringView(text_ + s.offset, static_cast<qsizetype>(s.length));
    }

  private:
    LineCollation& collation_;
    const char16_t* text_;
    const std::vector<TextSpan>& spans_;
};

void KeyAndSort(LineCollation& collation, const char16_t* text, const std::vector<TextSpan>& spans,
                Entry* from, Entry* to) {
    const EntryLess less(collation, text, spans);
    // All prefixes of the range must be there before the sort starts, as the comparison reads them
    // from both entries.
    for (Entry* e = from; e != to; ++e) {
        e->prefix = collation.PrefixOf(less.View(e->index));
    }
    std::sort(from, to, less);
}

}  // namespace

std::vector<std::uint32_t> SortByCollationKeys(const QLocale& locale, bool natural,
                                               const char16_t* text,
                                               const std::vector<TextSpan>& spans) {
    std::vector<Entry> entries(spans.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].index = static_cast<std::uint32_t>(i);
    }
    Entry* const begin = entries.data();
    Entry* const end = begin + entries.size();
    LineCollation collation(locale, natural);
    if (entries.size() < kTwoThreadsFrom) {
        KeyAndSort(collation, text, spans, begin, end);
    } else {
        // With 5001 lines the second thread takes entries 0 to 2499 and this one 2500 to 5000. The
        // ranges do not overlap, so the entries need no lock, and each thread uses a collation of
        // its own.
        Entry* const middle = begin + entries.size() / 2;
        LineCollation secondCollation(locale, natural);
        std::thread second([&] { KeyAndSort(secondCollation, text, spans, begin, middle); });
        KeyAndSort(collation, text, spans, middle, end);
        // The merge reads both halves, so it has to wait for the other thread, which also holds
        // references to this function's locals.
        second.join();
        // Prefixes are kept from the sorting, so the merge computes none anew; equal lines from
        // the two halves still come out by index.
        std::inplace_merge(begin, middle, end, EntryLess(collation, text, spans));
    }
    std::vector<std::uint32_t> order(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        order[i] = entries[i].index;
    }
    return order;
}

}  // namespace verzano

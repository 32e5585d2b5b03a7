#include "platform/rtl/Wildcards.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <iterator>

namespace rtl {

namespace {

// Bytes that are not valid UTF-8 become lone surrogates, which no valid sequence decodes to.
constexpr char32_t kInvalidByteBase = 0xDC00;

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Passes the case-folded code points of `text`, in order, to `put`.
template <typename Put>
void DecodeFolded(std::string_view text, Put put) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            // Most names are ASCII, whose folding is plain lower case.
            put(static_cast<unsigned char>(AsciiLower(static_cast<char>(lead))));
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8 either.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && cp >= least[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (valid) {
            put(QChar::toCaseFolded(cp));
            i += length;
        } else {
            put(kInvalidByteBase + lead);
            ++i;
        }
    }
}

bool Match(std::u32string_view mask, std::u32string_view name) {
    // Greedy, going back only to the last '*': each star then tries every later start once.
    std::size_t m = 0;
    std::size_t n = 0;
    std::size_t star = std::u32string_view::npos;
    std::size_t resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == U'*') {
            star = m++;
            resume = n;
        } else if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (star != std::u32string_view::npos) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == U'*') {
        ++m;
    }
    return m == mask.size();
}

}  // namespace

bool HasWildcards(std::string_view mask) {
    return mask.find_first_of("*?") != std::string_view::npos;
}

TFileMask::TFileMask(std::string_view mask) : matchesAll_(mask == "*.*" || mask == "*") {
    if (matchesAll_) {
        return;
    }
    DecodeFolded(mask, [this](char32_t c) { folded_.push_back(c); });
    const std::string_view tail = mask.starts_with('*') ? mask.substr(1) : std::string_view();
    if (!tail.empty() && !HasWildcards(tail) &&
        std::all_of(tail.begin(), tail.end(), [](char c) { return IsAscii(c); })) {
        std::transform(tail.begin(), tail.end(), std::back_inserter(FAsciiTail), AsciiLower);
    }
}

bool TFileMask::Matches(std::string_view name) const {
    if (matchesAll_) {
        return true;
    }
    if (!FAsciiTail.empty()) {
        // Each of those bytes is one character, folded as its lower case; a name with fewer
        // bytes has fewer characters.
        if (name.size() < FAsciiTail.size()) {
            return false;
        }
        const std::string_view tail = name.substr(name.size() - FAsciiTail.size());
        if (std::all_of(tail.begin(), tail.end(), [](char c) { return IsAscii(c); })) {
            return std::equal(tail.begin(), tail.end(), FAsciiTail.begin(),
                              [](char c, char lower) { return AsciiLower(c) == lower; });
        }
    }
    // A file name has at most 255 bytes, so it fits the stack; longer text takes the heap.
    std::array<char32_t, 256> stack;
    std::u32string heap;
    std::size_t count = 0;
    if (name.size() <= stack.size()) {
        DecodeFolded(name, [&](char32_t c) { stack[count++] = c; });
        return Match(folded_, std::u32string_view(stack.data(), count));
    }
    DecodeFolded(name, [&](char32_t c) { heap.push_back(c); });
    return Match(folded_, heap);
}

}  // namespace rtl

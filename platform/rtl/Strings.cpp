/*
 * Two text helpers working on bytes: one returns a view into the caller's text, the other a new
 * string.
 */
#include "platform/rtl/Strings.h"

namespace rtl {

std::string_view AnsiLastChar(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    // Back over up to three continuation bytes to the lead byte, which must announce exactly the
    // bytes that follow it.
    const std::size_t last = text.size() - 1;
    std::size_t start = last;
    while (start > 0 && last - start < 3 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t announced = (lead & 0xE0) == 0xC0   ? 2
                                  : (lead & 0xF0) == 0xE0 ? 3
                                  : (lead & 0xF8) == 0xF0 ? 4
                                                          : 1;
    // For C3 A9 the lead C3 announces 2 bytes and 2 are there, so both are returned; a C3 at the
    // very end announces 2 but has 1, so it stands alone.
    return announced == text.size() - start ? text.substr(start) : text.substr(last);
}

std::string StringReplace(std::string_view text, std::string_view oldPattern,
                          std::string_view newPattern) {
    const std::size_t at = oldPattern.empty() ? std::string_view::npos : text.find(oldPattern);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    std::string replaced;
    // A match was found, so text is at least as long as oldPattern and the unsigned subtraction
    // cannot wrap.
    replaced.reserve(text.size() - oldPattern.size() + newPattern.size());
    replaced.append(text.substr(0, at))
        .append(newPattern)
        .append(text.substr(at + oldPattern.size()));
    return replaced;
}

}  // namespace rtl

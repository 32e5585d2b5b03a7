/*
 * Turns a number into decimal digits with to_chars, then puts the missing zeros before them: 7
 * becomes "0007".
 */
#include "platform/rtl/Format.h"

#include <charconv>

namespace rtl {

std::string FormatFloat0000(unsigned long long value) {
    // Room for all 20 digits of the largest 64-bit value.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    std::string text;
    if (length < 4) {
        text.assign(4 - length, '0');
    }
    text.append(digits, length);
    return text;
}

}  // namespace rtl

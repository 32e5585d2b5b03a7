/*
 * Walks a name, copying whole UTF-8 characters and escaping quotes, ASCII control characters and
 * stray bytes one at a time.
 */
#include "cli/Quote.h"

#include <QByteArrayView>

#include <cstdio>

namespace verzano::cli {

namespace {

// The length of the UTF-8 character that starts at `at`, or 0 when none does.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    // A character cut off by the end of the text counts as none, which also keeps the view below
    // inside the text.
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    const QByteArrayView character(text.data() + at, static_cast<qsizetype>(length));
    return character.isValidUtf8() ? length : 0;
}

}  // namespace

std::string Quote(std::string_view name) {
    std::string quoted = "'";
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const std::size_t length = CharacterLength(name, i);
        if (byte == '\'') {
            quoted += "'\\''";
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            // Room for four characters and the final NUL: byte 0x1B becomes \x1B.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        } else {
            quoted.append(name.substr(i, length));
            i += length;
            continue;
        }
        // Only one byte is passed, so a valid character right after a bad byte is still found.
        ++i;
    }
    return quoted + "'";
}

}  // namespace verzano::cli

/*
 * Judges folder names by what Windows accepts and by blanks at their edges, and folds letter case
 * for comparing names. The checks run over the levels of one line and gather their findings as
 * bits in one number, so a line can earn several at once. Names are UTF-8 while the length limits
 * count UTF-16 units, so both the length checks and the folding take a short way for ASCII and go
 * through QString only for the rest.
 */
#include "engine/NameRules.h"

#include "engine/CheckLines.h"

#include <QString>

#include <algorithm>
#include <array>

namespace verzano {

namespace {

constexpr std::size_t kWindowsMaxName = 255;
// MAX_PATH counts the terminating NUL.
constexpr std::size_t kWindowsMaxPath = 259;

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Three-byte kanji are one unit each, so "企画" has 6 bytes and 2 units; a four-byte character takes
// two units.
std::size_t Utf16Units(std::string_view text) {
    return IsAscii(text)
               ? text.size()
               : static_cast<std::size_t>(
                     QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

// A blank at `pos`: its length in bytes, 0 when none (space, tab, no-break and ideographic space).
std::size_t BlankAt(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with(' ') || rest.starts_with('\t')) {
        return 1;
    }
    if (rest.starts_with("\u00A0")) {
        return 2;
    }
    if (rest.starts_with("\u3000")) {
        return 3;
    }
    return 0;
}

bool EndsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t') || text.ends_with("\u00A0") ||
           text.ends_with("\u3000");
}

// True for an empty text as well, as the loop then finds nothing against it.
bool OnlyBlanks(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t blank = BlankAt(text, pos);
        if (blank == 0) {
            return false;
        }
        pos += blank;
    }
    return true;
}

// Windows reserves these names with any extension and in any letter case: "con.txt" is cut to
// "con", and "Com1 .log" to "Com1" once the space before the dot is gone. "COM0" and "COM10" pass.
bool ReservedOnWindows(std::string_view name) {
    std::string_view stem = name.substr(0, name.find('.'));
    while (stem.ends_with(' ')) {
        stem.remove_suffix(1);
    }
    if (stem.size() != 3 && stem.size() != 4) {
        return false;
    }
    std::string base(stem);
    for (char& c : base) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") {
        return true;
    }
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

// The bytes Windows takes in no name: control characters and <>:"|?*, and '\', which a name
// holds only where it is no separator.
constexpr std::array<bool, 256> kBadOnWindows = [] {
    std::array<bool, 256> bad{};
    for (int c = 0; c < 0x20; ++c) {
        bad[c] = true;
    }
    for (const char c : std::string_view("<>:\"|?*\\")) {
        // The cast keeps the index within 0 to 255 where char is signed; the lookup in
        // BadOnWindows does the same for bytes from 0x80 up.
        bad[static_cast<unsigned char>(c)] = true;
    }
    return bad;
}();

bool BadOnWindows(std::string_view name) {
    for (const char c : name) {
        if (kBadOnWindows[static_cast<unsigned char>(c)]) {
            return true;
        }
    }
    return name.ends_with('.') || name.ends_with(' ') || ReservedOnWindows(name);
}

}  // namespace

unsigned NameWarnings(const std::vector<std::string_view>& levels) {
    unsigned warnings = 0;
    // The levels of a line and a separator between each two.
    std::size_t relativeSize = levels.empty() ? 0 : levels.size() - 1;
    for (const std::string_view name : levels) {
        relativeSize += name.size();
    }
    for (const std::string_view name : levels) {
        if (BadOnWindows(name)) {
            warnings |= lwWindowsName;
        }
        // A name never has more UTF-16 units than bytes, so the cheap byte count settles most
        // names. 100 kanji make 300 bytes and pass the first test, but only 100 units, so there is
        // no warning.
        if (name.size() > kWindowsMaxName && Utf16Units(name) > kWindowsMaxName) {
            warnings |= lwWindowsLength;
        }
        // A name of blanks alone also starts and ends with one; testing it first gives it the one
        // warning, not both.
        if (OnlyBlanks(name)) {
            warnings |= lwBlankName;
        } else if (BlankAt(name, 0) > 0 || EndsWithBlank(name)) {
            warnings |= lwEdgeBlanks;
        }
    }
    // Again bytes first, units only when the bytes exceed the limit. The sum covers the line's own
    // levels and separators, not the destination they go beneath.
    if (relativeSize > kWindowsMaxPath) {
        std::size_t units = levels.empty() ? 0 : levels.size() - 1;
        for (const std::string_view name : levels) {
            units += Utf16Units(name);
        }
        if (units > kWindowsMaxPath) {
            warnings |= lwWindowsLength;
        }
    }
    return warnings;
}

// The result may point into `name` or `buffer`, so it holds only while both stay unchanged;
// reusing the buffer for another name can spoil an earlier result.
std::string_view CaseFolded(std::string_view name, std::string& buffer) {
    if (!IsAscii(name)) {
        buffer = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                     .toCaseFolded()
                     .toStdString();
        // Returning `name` when nothing changed frees the result from the buffer, though the
        // buffer has been overwritten.
        return buffer == name ? name : std::string_view(buffer);
    }
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (std::none_of(name.begin(), name.end(), upper)) {
        return name;
    }
    buffer.assign(name);
    for (char& c : buffer) {
        if (upper(c)) {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return buffer;
}

}  // namespace verzano

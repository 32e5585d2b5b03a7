#include "platform/rtl/Cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Decoded(std::string_view bytes) {
    std::string text;
    EXPECT_TRUE(rtl::cp932::Decode(bytes, text)) << bytes;
    return text;
}

std::string Encoded(std::string_view text) {
    std::string bytes;
    EXPECT_EQ(rtl::cp932::Encode(text, bytes), std::string_view::npos) << text;
    return bytes;
}

}  // namespace

TEST(Cp932, MapsBytesAsWindowsDoesBothWays) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        // 0x5C as the second byte of a pair, and as a backslash of its own after it.
        {"\x83\x5C\x5C\x95\x5C\x5C\x94\x5C", "ソ\\表\\能"},
        {"\x94\x4E\x93\x78\x5C\x8E\x91\x97\xBF", "年度\\資料"},
        {"~\x81\x5F\x81\x60\x81\x7C", "~＼～－"},
        {"\x87\x40\x87\x54\xFB\xFC\xFA\x40", "①Ⅰ髙ⅰ"},  // NEC row 13 and IBM extensions
        {"\xF0\x40\xF9\xFC", "\uE000\uE757"},           // user-defined area
        {"\xB1\xDF\xA1", "ｱﾟ｡"},                        // half-width katakana
        // Control codes, which ICU's own table rotates.
        {std::string("\x1A\x1C\x7F\x00", 4), std::string("\x1A\x1C\x7F\x00", 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decoded(c.bytes), c.text);
        EXPECT_EQ(Encoded(c.text), c.bytes) << c.text;
    }
}

TEST(Cp932, ACharacterWithTwoCodesIsWrittenWithTheOneWindowsWrites) {
    const struct {
        const char* bytes;
        const char* text;
        const char* written;
    } cases[] = {
        {"\xED\x40", "纊", "\xFA\x5C"},  // NEC-selected IBM extension
        {"\x87\x90", "≒", "\x81\xE0"},   // NEC row 13 twin of JIS row 2
        {"\xFA\x4A", "Ⅰ", "\x87\x54"},   // IBM extension twin of NEC row 13
        {"\xEE\xF9", "￢", "\x81\xCA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decoded(c.bytes), c.text);
        EXPECT_EQ(Encoded(c.text), c.written) << c.text;
    }
}

TEST(Cp932, EveryPairThatDecodesEncodesBackToItselfOrItsWindowsTwin) {
    int defined = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            std::string text;
            if (!rtl::cp932::Decode(std::string_view(pair, 2), text)) {
                continue;
            }
            ++defined;
            std::string bytes;
            ASSERT_EQ(rtl::cp932::Encode(text, bytes), std::string_view::npos);
            const unsigned code = lead << 8 | trail;
            if (bytes != std::string_view(pair, 2)) {
                const bool twin = (code >= 0x8790 && code <= 0x879C) ||
                                  (code >= 0xED40 && code <= 0xEEFC) ||
                                  (code >= 0xFA4A && code <= 0xFA5B);
                EXPECT_TRUE(twin) << std::hex << code;
                EXPECT_EQ(Decoded(bytes), text) << std::hex << code;
            }
        }
    }
    // JIS X 0208, the NEC and IBM extensions and the user-defined area; half-width katakana
    // leads (0xA1-0xDF) are single bytes and never start a pair.
    EXPECT_GT(defined, 9000);
}

TEST(Cp932, BytesThePageLeavesUndefinedAreNotText) {
    for (const std::string bytes : {"\x80", "\xA0", "\xFD", "\xFF", "a\x81", "\x81\x20", "\x81\x7F",
                                    "\x85\x40", "\xEF\x40", "\x83\x0A"}) {
        std::string text;
        EXPECT_FALSE(rtl::cp932::Decode(bytes, text)) << bytes;
    }
}

TEST(Cp932, TheFirstCharacterThePageCannotHoldIsFound) {
    const struct {
        std::string text;
        std::size_t at;
    } cases[] = {
        {"ab〜", 2},                      // WAVE DASH: the page has only the full-width tilde
        {"資料−1", 6},                    // MINUS SIGN
        {"é", 0},                         //
        {"ok😀", 2},                       // beyond the Basic Multilingual Plane
        {"a\xC0\x80", 1},                 // an overlong NUL is not UTF-8
        {"a\xED\xA0\x80", 1},             // nor is a surrogate
        {"\xE3\x81", 0},                  // nor a cut sequence
        {"\xEE\x80\x80\xEE\x9D\x98", 3},  // U+E000 fits, U+E758 is past the user-defined area
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(rtl::cp932::Encode(c.text, bytes), c.at) << c.text;
        EXPECT_EQ(rtl::cp932::FirstUnencodable(c.text), c.at) << c.text;
    }
}

/*
 * Checks how a text file is decoded into UTF-8 with plain line feeds while its encoding and line
 * break are remembered in the format. It also checks the extension and case-insensitive comparison
 * helpers, which work on names alone and need no file.
 */
#include "TempDir.h"
#include "rtl/AnsiCompare.h"
#include "rtl/Paths.h"
#include "rtl/TextFile.h"

#include <gtest/gtest.h>

using rtl::TextEncoding;
using verzano::test::TempDir;

TEST(ReadTextFile, FindsTheEncodingAndTheLineBreaks) {
    const struct {
        const char* what;
        // A std::string, since UTF-16 text contains zero bytes. Those cases give their length, as
        // a plain literal would end at the first zero: the little-endian one is a 2-byte mark and
        // four 2-byte units, 10 in all.
        std::string bytes;
        std::string text;
        TextEncoding encoding;
        const char* lineBreak;
    } cases[] = {
        {"UTF-8", "資料\n報告\n", "資料\n報告\n", TextEncoding::Utf8, "\n"},
        {"UTF-8 with BOM, CR LF",
         "\xEF\xBB\xBF"
         "a\r\nb\r\n",
         "a\nb\n", TextEncoding::Utf8Bom, "\r\n"},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\r\0\n\0\xC7\x8C",
                     10),
         "a\n資", TextEncoding::Utf16LE, "\r\n"},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\0\n", 6), "a\n", TextEncoding::Utf16BE, "\n"},
        // "年度\資料" and a CP932 extension (the circled 1), CR LF.
        {"Shift-JIS", "\x94\x4E\x93\x78\x5C\x8E\x91\x97\xBF\x87\x40\r\n", "年度\\資料①\n",
         TextEncoding::ShiftJis, "\r\n"},
        {"empty", "", "", TextEncoding::Utf8, "\n"},
        {"a lone CR stays", "a\rb\n", "a\rb\n", TextEncoding::Utf8, "\n"},
        {"mixed breaks follow the first", "a\nb\r\n", "a\nb\n", TextEncoding::Utf8, "\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same list.txt and reads it straight back. An empty file counts
        // as UTF-8 with a line feed.
        const rtl::TextFileContents contents =
            rtl::ReadTextFile(dir.WriteFile("list.txt", c.bytes));
        EXPECT_EQ(contents.text, c.text);
        EXPECT_EQ(contents.format.encoding, c.encoding);
        EXPECT_EQ(contents.format.lineBreak, c.lineBreak);
    }
}

TEST(ReadTextFile, AFolderOrAMissingFileIsAnErrorNamingTheFile) {
    TempDir dir;
    // On Linux a folder can be opened for reading and fails only when it is read, so it takes
    // another path to the error than a missing file.
    dir.MakeDirs("folder.txt");
    for (const char* name : {"folder.txt", "missing.txt"}) {
        try {
            rtl::ReadTextFile(dir / name);
            ADD_FAILURE() << name << " was read";
        } catch (const rtl::EFOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(dir / name), std::string::npos) << e.what();
        }
    }
}

// Dots in folder names do not count. A final dot is an extension by itself, and a name that begins
// with its only dot is all extension.
TEST(ExtractFileExt, TakesTheLastDotOfTheLastName) {
    const struct {
        const char* path;
        const char* ext;
    } cases[] = {
        {"a.txt", ".txt"},   {"dir.d/a", ""},        {"/x/list.TXT", ".TXT"},
        {"a.tar.gz", ".gz"}, {"noext", ""},          {"資料.テキスト", ".テキスト"},
        {"dot.", "."},       {".hidden", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::ExtractFileExt(c.path), c.ext) << c.path;
    }
}

TEST(AnsiCompareText, IgnoresCaseOnly) {
    EXPECT_EQ(rtl::AnsiCompareText(".txt", ".TXT"), 0);
    EXPECT_EQ(rtl::AnsiCompareText(".Txt", ".tXT"), 0);
    EXPECT_NE(rtl::AnsiCompareText(".ｔｘｔ", ".TXT"), 0);  // full-width letters
    EXPECT_NE(rtl::AnsiCompareText(".text", ".TXT"), 0);
    // By byte values "Banana" would come first, as 'B' is 0x42 and 'a' is 0x61; ignoring case puts
    // apple before it.
    EXPECT_LT(rtl::AnsiCompareText("apple", "Banana"), 0);
    EXPECT_GT(rtl::AnsiCompareText("Banana", "apple"), 0);
}

#pragma once
// Whole text files as the editor loads them: the encoding is found from the bytes, the line breaks
// are made LF, and both are remembered so that a save can write the file back the way it came.

#include <stdexcept>
#include <string>

namespace rtl {

enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, ShiftJis };

struct TextFileFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    std::string lineBreak = "\n";  // "\n" or "\r\n", from the file's first line break
};

struct TextFileContents {
    std::string text;  // UTF-8, every CR LF made LF
    TextFileFormat format;
};

// A file that cannot be opened or read; the message names the file and the system's reason.
struct EFOpenError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the file at `path`: UTF-8 with or without a byte-order mark, UTF-16 with one, and anything
// else as Shift-JIS (the Windows code page 932, the lists' home). Throws EFOpenError.
TextFileContents ReadTextFile(const std::string& path);

}  // namespace rtl

#pragma once
// List files as the window and the command line read and write them. Lists travel between Windows
// and Linux users, so a list is written back in the encoding, byte-order mark and line breaks it
// was read with.

#include "engine/FolderList.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace verzano {

enum class ListEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, ShiftJis };
enum class LineBreak { Lf, CrLf, Cr };

struct ListFormat {
    ListEncoding encoding = ListEncoding::Utf8;
    LineBreak lineBreak = LineBreak::Lf;  // the list's first line break; LF when it has none
    bool operator==(const ListFormat&) const = default;
};

struct DecodedList {
    FolderList lines;  // EndsWithBreak(): whether the last line had a line break
    ListFormat format;
};

// A list file that cannot be read or written. The fields let each front end word the message in
// its own language; what() is an English message.
class ListFileError : public std::runtime_error {
  public:
    enum class Kind {
        CannotRead,   // reason: the system's
        NotText,      // none of the encodings a list may have
        CannotWrite,  // reason: the system's
        Unencodable,  // line: the first line (from 1) the encoding cannot hold
    };
    ListFileError(Kind kind, std::string path, std::string reason, int line, ListEncoding encoding,
                  int error = 0);

    Kind kind;
    std::string path;
    std::string reason;
    int line;
    ListEncoding encoding;
    int error;  // the system's error number, when one caused it
};

// The name of an encoding as the user knows it: "UTF-8", "UTF-8 (BOM)", "UTF-16LE", "UTF-16BE",
// "Shift-JIS".
std::string_view EncodingName(ListEncoding encoding);

// The list in `bytes`, tried in this order: UTF-8 with a byte-order mark, UTF-16 LE or BE with
// one, UTF-8, Shift-JIS (code page 932). The mark never becomes part of the first line. CR LF, LF
// and a lone CR all end a line. Nothing when the bytes are none of these, or hold a NUL.
std::optional<DecodedList> DecodeList(std::string bytes);

// The first line (from 0) that `encoding` cannot hold (for Shift-JIS a character outside its code
// page; for every encoding bytes that are not UTF-8), or -1.
int FirstUnencodableLine(const FolderList& lines, ListEncoding encoding);

// Encodes the lines, joined by the format's line break and followed by one more when
// `finalBreak` is set and there are lines, in non-empty blocks handed to `sink` in order. A line
// the encoding cannot hold throws ListFileError (Unencodable, no path) after earlier blocks have
// gone out: a sink that cannot take them back checks with FirstUnencodableLine first.
void EncodeList(const FolderList& lines, bool finalBreak, ListFormat format,
                const std::function<void(std::string_view)>& sink);

// EncodeList a line at a time, for a result written as it is made rather than held whole.
class ListEncoder {
  public:
    ListEncoder(ListFormat format, std::function<void(std::string_view)> sink);
    ~ListEncoder();
    ListEncoder(const ListEncoder&) = delete;
    ListEncoder& operator=(const ListEncoder&) = delete;

    // Room for about `bytes` of lines, up to one block.
    void Reserve(std::size_t bytes);
    void Add(std::string_view line);
    // Hands on the rest, with one more line break after the last line when `finalBreak` is set.
    void Finish(bool finalBreak);

  private:
    static constexpr std::size_t kBlock = 1 << 20;
    void Flush();

    ListEncoding encoding_;
    std::string_view eol_;
    std::function<void(std::string_view)> sink_;
    std::string block_;
    std::vector<std::size_t> starts_;  // where each line of the block starts
    int first_ = 0;                    // the lines before the block
    int lines_ = 0;
    std::string encoded_;
};

// Reads and decodes the list file at `path`. Throws ListFileError (CannotRead, NotText).
DecodedList ReadList(const std::string& path);

// Writes the list to `path` as os::FileWriter writes files: a regular file replaced atomically
// when the new one can keep its owner, mode and attributes, else overwritten in place after its
// new length is reserved; a device or pipe written as it is; a symbolic link written through.
// A line the encoding cannot hold, or a failure before writing, leaves the old file as it was.
// Throws ListFileError (Unencodable, CannotWrite).
void SaveList(const std::string& path, const FolderList& lines, bool finalBreak, ListFormat format);

}  // namespace verzano

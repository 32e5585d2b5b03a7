#pragma once

#include "Arguments.h"
#include "FolderList.h"
#include "ListCodec.h"

#include <optional>
#include <string>

namespace verzano::cli {

// A list file as the window reads it: UTF-8, UTF-16 with a byte-order mark or Shift-JIS, with the
// encoding and line breaks it came with; "-" is standard input. Throws ListFileError.
DecodedList ReadListFile(const std::string& path);

// The output options "--encoding utf-8|utf-8-bom|shift-jis|utf-16le" and "--eol lf|crlf" (also
// written "--encoding=..."), which override the format a result is written in.
struct OutputOptions {
    std::optional<ListEncoding> encoding;
    std::optional<LineBreak> lineBreak;

    // The options as `args` give them. Throws UsageError for a bad value.
    static OutputOptions From(const Arguments& args);
    // `format` as far as the options leave it.
    ListFormat Apply(ListFormat format) const;
};

// The valued options a command that writes a list takes: "-o", "--encoding", "--eol".
inline const std::set<std::string> kOutputOptions = {"-o", "--encoding", "--eol"};

// Writes the lines to `path` as SaveList writes a list, or to standard output when `path` is
// empty or "-". Nothing is written when the encoding cannot hold a line. Throws ListFileError.
void WriteList(const FolderList& lines, bool finalBreak, ListFormat format,
               const std::string& path);

// The error in the user's language, naming the file as the user gave it.
std::string Describe(const ListFileError& error);

}  // namespace verzano::cli

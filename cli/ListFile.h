#pragma once

#include "FolderList.h"
#include "ListCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace verzano::cli {

// A list file as the window reads it: UTF-8, UTF-16 with a byte-order mark or Shift-JIS, with the
// encoding and line breaks it came with. Throws ListFileError.
DecodedList ReadListFile(const std::string& path);

// The output options "--encoding utf-8|utf-8-bom|shift-jis|utf-16le" and "--eol lf|crlf" (also
// written "--encoding=..."), which override the format a result is written in.
struct OutputOptions {
    std::optional<ListEncoding> encoding;
    std::optional<LineBreak> lineBreak;

    // Takes the options out of `words` (up to a "--"). Throws UsageError for a bad value.
    static OutputOptions Take(std::vector<std::string>& words);
    // `format` as far as the options leave it.
    ListFormat Apply(ListFormat format) const;
};

// Writes the lines to `path` atomically (see SaveList), or to standard output when `path` is
// empty. Nothing is written when the encoding cannot hold a line. Throws ListFileError.
void WriteList(const FolderList& lines, bool finalBreak, ListFormat format,
               const std::string& path);

}  // namespace verzano::cli

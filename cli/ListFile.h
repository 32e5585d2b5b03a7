#pragma once

#include "cli/Arguments.h"
#include "engine/CreateFolders.h"
#include "engine/FolderList.h"
#include "engine/ListCodec.h"

#include <optional>
#include <string>

namespace verzano::cli {

// How a list travels: as the lines of a list file, or (-z, --null) as NUL-terminated names
// (NulList.h), in and out alike, as sort -z and xargs -0 take them.
enum class Records { Lines, Nul };

// Names from the file system have '/' alone between levels; typed lines take '\' too.
inline Separators SeparatorsOf(Records records) {
    return records == Records::Nul ? Separators::SlashOnly : Separators::SlashAndBackslash;
}

// `syntax` with the flag -z, --null.
Syntax WithNullOption(Syntax syntax);
// Records::Nul when -z was given. Throws UsageError when --encoding or --eol was given too: the
// names go out as the bytes they are.
Records RecordsOf(const Arguments& args);

// A list file as the window reads it: UTF-8, UTF-16 with a byte-order mark or Shift-JIS, with the
// encoding and line breaks it came with; "-" is standard input. Throws ListFileError.
DecodedList ReadListFile(const std::string& path, Records records = Records::Lines);
// ReadListFile for the transformations, which work on text: NUL records must be UTF-8 too.
DecodedList ReadTextList(const std::string& path, Records records);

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
// empty or "-". Nothing is written when the encoding cannot hold a line. NUL records are all
// terminated, the last one too. Throws ListFileError.
void WriteList(const FolderList& lines, bool finalBreak, ListFormat format, const std::string& path,
               Records records = Records::Lines);

// The error in the user's language, naming the file as the user gave it.
std::string Describe(const ListFileError& error);

}  // namespace verzano::cli

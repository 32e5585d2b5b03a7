#pragma once
// Lists of NUL-terminated names, as find -print0 writes them and xargs -0 reads them: the bytes
// as the file system holds them, so that a name may hold a line break, a CR or a tab.

#include "engine/ListCodec.h"

#include <string>

namespace verzano::cli {

// The records of the file at `path` ("-" is standard input), taken as they are, with no
// encoding guessed; a last record without its NUL counts all the same. The format is UTF-8 with
// LF, which no NUL list is written in. Throws ListFileError (CannotRead).
DecodedList ReadNulList(const std::string& path);

// The transformations work on text: a record that is not UTF-8 would come out changed. Throws
// std::runtime_error naming the first such record of the list read from `path`.
void RequireUtf8(const FolderList& lines, const std::string& path);

}  // namespace verzano::cli

#pragma once

#include "FolderList.h"

#include <string>

namespace verzano::cli {

// A list file as the command-line front end reads and writes it: UTF-8 (a leading byte-order mark
// is dropped), and written back with the line breaks it came with.
struct ListFile {
    FolderList lines;
    std::string eol = "\n";
    bool finalBreak = true;
};

// Reads standard input for "-". Throws std::runtime_error with a message for the user when the
// file cannot be read or is not UTF-8 text.
ListFile ReadListFile(const std::string& path);

// Writes the lines to `path`, or to standard output when `path` is empty or "-". Throws
// std::runtime_error when the writing fails.
void WriteList(const FolderList& lines, const std::string& eol, bool finalBreak,
               const std::string& path);

}  // namespace verzano::cli

/*
 * Reads a list of NUL-terminated names whole into memory and splits it into records. ReadNulList
 * does not check the encoding, so code that treats the names as text must call RequireUtf8 on the
 * result first.
 */
#include "cli/NulList.h"

#include "cli/Quote.h"
#include "i18n/Messages.h"

#include "platform/os/ReadFile.h"

#include <QByteArrayView>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace verzano::cli {

namespace {

constexpr std::size_t kReadBlock = 1 << 16;

}  // namespace

DecodedList ReadNulList(const std::string& path) {
    std::string bytes;
    if (path == "-") {
        char chunk[kReadBlock];
        // fread returns 0 at the end of input and on an error alike, so ferror has to tell them
        // apart after the loop.
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, stdin)) {
            bytes.append(chunk, n);
        }
        if (std::ferror(stdin)) {
            throw ListFileError(ListFileError::Kind::CannotRead, "-", std::strerror(errno), 0,
                                ListEncoding::Utf8, errno);
        }
    } else if (std::error_code error; !os::ReadWholeFile(path, bytes, &error)) {
        throw ListFileError(ListFileError::Kind::CannotRead, path, error.message(), 0,
                            ListEncoding::Utf8, error.value());
    }
    return {FolderList::FromRecords(std::move(bytes), '\0'), ListFormat{}};
}

void RequireUtf8(const FolderList& lines, const std::string& path) {
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        // The message counts records from 1: a bad first record, i = 0, is name 1.
        if (!QByteArrayView(line.data(), static_cast<qsizetype>(line.size())).isValidUtf8()) {
            throw std::runtime_error(i18n::Format(
                i18n::Tr("cli", "name %1 of %2 is not UTF-8 text: %3"),
                {std::to_string(i + 1),
                 path == "-" ? i18n::Tr("cli", "standard input") : Quote(path), Quote(line)}));
        }
    }
}

}  // namespace verzano::cli

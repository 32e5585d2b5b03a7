/*
 * Stands between the commands and the places a list is kept: it settles the record form and the
 * output format from the options, reads the list, writes the result and words the errors.
 * RecordsOf comes first, since its answer steers both reading and writing. WriteList then takes a
 * format that OutputOptions::Apply has adjusted. Read and write failures travel as ListFileError,
 * where the path "-" stands for a standard stream, and Describe turns them into text.
 */
#include "cli/ListFile.h"

#include "cli/ListStream.h"
#include "cli/NulList.h"
#include "cli/Quote.h"
#include "i18n/Messages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace verzano::cli {

namespace {

// Pairs a word accepted on the command line with its value. The order of a table is also the order
// in which a refusal lists the words.
template <typename T>
struct Choice {
    const char* word;
    T value;
};

constexpr Choice<ListEncoding> kEncodings[] = {
    {"utf-8", ListEncoding::Utf8},
    {"utf-8-bom", ListEncoding::Utf8Bom},
    {"shift-jis", ListEncoding::ShiftJis},
    {"utf-16le", ListEncoding::Utf16LE},
};
constexpr Choice<LineBreak> kLineBreaks[] = {
    {"lf", LineBreak::Lf},
    {"crlf", LineBreak::CrLf},
};

// Returns from inside the loop on an exact match, so the code after it runs only when `words` has
// gathered the full table, as in "--eol takes one of lf, crlf, not ...". An empty word gives
// nullopt, which lets Apply keep the format's own value.
template <typename T, std::size_t N>
std::optional<T> Choose(const std::string& option, const std::string& word,
                        const Choice<T> (&choices)[N]) {
    if (word.empty()) {
        return std::nullopt;
    }
    std::string words;
    for (const Choice<T>& choice : choices) {
        if (word == choice.word) {
            return choice.value;
        }
        words += words.empty() ? choice.word : std::string(", ") + choice.word;
    }
    throw UsageError(
        i18n::Format(i18n::Tr("cli", "%1 takes one of %2, not %3"), {option, words, Quote(word)}));
}

// An empty path is what a missing -o yields, so output goes to standard output by default.
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

std::string NameOf(const std::string& path, bool input) {
    if (IsStandardStream(path)) {
        return input ? i18n::Tr("cli", "standard input") : i18n::Tr("cli", "standard output");
    }
    return Quote(path);
}

DecodedList ReadStandardInput() {
    std::string bytes;
    char chunk[1 << 16];
    // fread returns 0 at the end of input and on an error alike, which is why ferror is asked
    // after the loop.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, stdin)) {
        bytes.append(chunk, n);
    }
    if (std::ferror(stdin)) {
        throw ListFileError(ListFileError::Kind::CannotRead, "-", std::strerror(errno), 0,
                            ListEncoding::Utf8, errno);
    }
    std::optional<DecodedList> list = DecodeList(std::move(bytes));
    if (!list) {
        throw ListFileError(ListFileError::Kind::NotText, "-", {}, 0, ListEncoding::Utf8);
    }
    return std::move(*list);
}

}  // namespace

// Both spellings are registered together because RecordsOf looks for "--null" alone and relies on
// the alias for -z.
Syntax WithNullOption(Syntax syntax) {
    syntax.flags.insert("--null");
    syntax.aliases.emplace("-z", "--null");
    return syntax;
}

Records RecordsOf(const Arguments& args) {
    if (!args.Has("--null")) {
        return Records::Lines;
    }
    for (const char* option : {"--encoding", "--eol"}) {
        if (args.values.count(option) > 0) {
            throw UsageError(i18n::Format(
                i18n::Tr("cli", "-z writes names as the bytes they are; %1 does not go with it"),
                {option}));
        }
    }
    return Records::Nul;
}

DecodedList ReadListFile(const std::string& path, Records records) {
    if (records == Records::Nul) {
        return ReadNulList(path);
    }
    return path == "-" ? ReadStandardInput() : ReadList(path);
}

DecodedList ReadTextList(const std::string& path, Records records) {
    DecodedList list = ReadListFile(path, records);
    if (records == Records::Nul) {
        RequireUtf8(list.lines, path);
    }
    return list;
}

OutputOptions OutputOptions::From(const Arguments& args) {
    return {Choose("--encoding", args.Value("--encoding"), kEncodings),
            Choose("--eol", args.Value("--eol"), kLineBreaks)};
}

ListFormat OutputOptions::Apply(ListFormat format) const {
    // The two parts are overridden separately: --eol crlf on a Shift-JIS list with LF breaks gives
    // Shift-JIS with CRLF.
    return {encoding.value_or(format.encoding), lineBreak.value_or(format.lineBreak)};
}

// Takes one of three routes: NUL records go through StreamList, a named file through SaveList, and
// text for standard output is encoded here. With NUL records `finalBreak` is ignored, as each name
// carries its own terminator.
void WriteList(const FolderList& lines, bool finalBreak, ListFormat format, const std::string& path,
               Records records) {
    if (records == Records::Nul) {
        StreamList(
            [&lines](const LineSink& add) {
                for (int i = 0; i < lines.Count(); ++i) {
                    add(lines.Line(i));
                }
            },
            true, format, path, records);
        return;
    }
    if (!IsStandardStream(path)) {
        SaveList(path, lines, finalBreak, format);
        return;
    }
    // The whole list is checked before the first block goes out, since bytes sent to standard
    // output cannot be taken back. The result is a 0-based index, negative when all lines fit,
    // hence the + 1 in the error.
    const int unencodable = FirstUnencodableLine(lines, format.encoding);
    if (unencodable >= 0) {
        throw ListFileError(ListFileError::Kind::Unencodable, "-", {}, unencodable + 1,
                            format.encoding);
    }
    bool ok = true;
    EncodeList(lines, finalBreak, format, [&](std::string_view block) {
        // After one short write `ok` stays false and later blocks are not tried.
        ok = ok && std::fwrite(block.data(), 1, block.size(), stdout) == block.size();
    });
    // Output still in the buffer can fail as late as the flush, for example on a full disk.
    // Testing `ok` first skips the flush after a failed write, so it cannot replace errno.
    if (!ok || std::fflush(stdout) != 0) {
        throw ListFileError(ListFileError::Kind::CannotWrite, "-", std::strerror(errno), 0,
                            format.encoding, errno);
    }
}

std::string Describe(const ListFileError& error) {
    // A system error number is worded anew in the user's language; the stored reason serves only
    // when there is no number.
    const std::string reason = error.error != 0 ? i18n::ErrorText(error.error) : error.reason;
    switch (error.kind) {
        case ListFileError::Kind::CannotRead:
            return i18n::Format(i18n::Tr("cli", "cannot open %1: %2"),
                                {NameOf(error.path, true), reason});
        case ListFileError::Kind::NotText:
            return i18n::Format(
                i18n::Tr("cli", "%1 is not a list: not UTF-8, UTF-16 or Shift-JIS text"),
                {NameOf(error.path, true)});
        case ListFileError::Kind::CannotWrite:
            return i18n::Format(i18n::Tr("cli", "cannot write %1: %2"),
                                {NameOf(error.path, false), reason});
        case ListFileError::Kind::Unencodable: {
            const std::string line =
                i18n::Format(i18n::Tr("cli", "line %1 holds a character that %2 cannot hold"),
                             {std::to_string(error.line), EncodingName(error.encoding)});
            // On standard output there is no file to name, so the sentence about the line stands
            // alone.
            return IsStandardStream(error.path)
                       ? line
                       : i18n::Format(i18n::Tr("cli", "cannot write %1: %2"),
                                      {NameOf(error.path, false), line});
        }
    }
    return error.what();
}

}  // namespace verzano::cli

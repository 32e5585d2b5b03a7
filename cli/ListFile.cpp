#include "ListFile.h"

#include "Arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace verzano::cli {

namespace {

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

template <typename T, std::size_t N>
T Choose(const std::string& option, const std::string& word, const Choice<T> (&choices)[N]) {
    std::string words;
    for (const Choice<T>& choice : choices) {
        if (word == choice.word) {
            return choice.value;
        }
        words += words.empty() ? choice.word : std::string(", ") + choice.word;
    }
    throw UsageError(option + " takes one of " + words + ", not '" + word + "'");
}

}  // namespace

DecodedList ReadListFile(const std::string& path) {
    return ReadList(path);
}

OutputOptions OutputOptions::Take(std::vector<std::string>& words) {
    OutputOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "--") {
            rest.insert(rest.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
            break;
        }
        std::string option = w;
        std::string value;
        const std::size_t equals = w.find('=');
        if (w.starts_with("--") && equals != std::string::npos) {
            option = w.substr(0, equals);
            value = w.substr(equals + 1);
        } else if (w == "--encoding" || w == "--eol") {
            if (i + 1 == words.size()) {
                throw UsageError(w + " needs a value");
            }
            value = words[++i];
        }
        if (option == "--encoding") {
            options.encoding = Choose(option, value, kEncodings);
        } else if (option == "--eol") {
            options.lineBreak = Choose(option, value, kLineBreaks);
        } else {
            rest.push_back(w);
        }
    }
    words = std::move(rest);
    return options;
}

ListFormat OutputOptions::Apply(ListFormat format) const {
    return {encoding.value_or(format.encoding), lineBreak.value_or(format.lineBreak)};
}

void WriteList(const FolderList& lines, bool finalBreak, ListFormat format,
               const std::string& path) {
    if (!path.empty()) {
        SaveList(path, lines, finalBreak, format);
        return;
    }
    const int unencodable = FirstUnencodableLine(lines, format.encoding);
    if (unencodable >= 0) {
        throw ListFileError(ListFileError::Kind::Unencodable, {}, {}, unencodable + 1,
                            format.encoding);
    }
    bool ok = true;
    EncodeList(lines, finalBreak, format, [&](std::string_view block) {
        ok = ok && std::fwrite(block.data(), 1, block.size(), stdout) == block.size();
    });
    if (!ok || std::fflush(stdout) != 0) {
        throw ListFileError(ListFileError::Kind::CannotWrite, "standard output",
                            std::strerror(errno), 0, format.encoding);
    }
}

}  // namespace verzano::cli

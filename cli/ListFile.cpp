#include "ListFile.h"

#include "Messages.h"
#include "Quote.h"

#include <QByteArrayView>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace verzano::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// "-" is standard input or output.
bool IsStandardStream(const std::string& path) {
    return path.empty() || path == "-";
}

std::string NameOf(const std::string& path, bool input) {
    if (IsStandardStream(path)) {
        return input ? i18n::Tr("cli", "standard input") : i18n::Tr("cli", "standard output");
    }
    return Quote(path);
}

// `what` names the file as %1 and the system's reason as %2.
std::runtime_error Failure(const char* what, const std::string& path, bool input) {
    const std::string reason = i18n::ErrorText(errno);
    return std::runtime_error(i18n::Format(i18n::Tr("cli", what), {NameOf(path, input), reason}));
}

}  // namespace

ListFile ReadListFile(const std::string& path) {
    File owned;
    std::FILE* in = stdin;
    if (!IsStandardStream(path)) {
        owned.reset(std::fopen(path.c_str(), "rb"));
        if (!owned) {
            throw Failure(QT_TRANSLATE_NOOP("cli", "cannot open %1: %2"), path, true);
        }
        in = owned.get();
    }
    std::string text;
    // Reserve the whole size up front: the list keeps this buffer, spare capacity included.
    struct stat st {};
    if (::fstat(::fileno(in), &st) == 0 && st.st_size > 0) {
        text.reserve(static_cast<std::size_t>(st.st_size));
    }
    char chunk[1 << 16];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, in)) {
        text.append(chunk, n);
    }
    if (std::ferror(in)) {
        throw Failure(QT_TRANSLATE_NOOP("cli", "cannot read %1: %2"), path, true);
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
        throw std::runtime_error(
            i18n::Format(i18n::Tr("cli", "%1 is not UTF-8 text"), {NameOf(path, true)}));
    }
    ListFile list;
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') {
        list.eol = "\r\n";
    }
    list.finalBreak = text.empty() || text.back() == '\n';
    list.lines = FolderList(std::move(text));
    return list;
}

void WriteList(const FolderList& lines, const std::string& eol, bool finalBreak,
               const std::string& path) {
    File owned;
    std::FILE* out = stdout;
    if (!IsStandardStream(path)) {
        owned.reset(std::fopen(path.c_str(), "wb"));
        if (!owned) {
            throw Failure(QT_TRANSLATE_NOOP("cli", "cannot write %1: %2"), path, false);
        }
        out = owned.get();
    }
    // Gather lines into large blocks: one stdio call per line would cost more than the command.
    constexpr std::size_t kBlock = 1 << 20;
    std::string block;
    block.reserve(kBlock + 4096);
    bool ok = true;
    const auto flush = [&] {
        ok = ok && std::fwrite(block.data(), 1, block.size(), out) == block.size();
        block.clear();
    };
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) {
            block.append(eol);
        }
        block.append(lines.Line(i));
        if (block.size() >= kBlock) {
            flush();
        }
    }
    if (finalBreak && lines.Count() > 0) {
        block.append(eol);
    }
    flush();
    if (!ok || std::fflush(out) != 0) {
        throw Failure(QT_TRANSLATE_NOOP("cli", "cannot write %1: %2"), path, false);
    }
}

}  // namespace verzano::cli

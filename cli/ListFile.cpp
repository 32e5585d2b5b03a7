#include "ListFile.h"

#include <QByteArrayView>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace verzano::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::runtime_error Failure(const std::string& what, const std::string& path) {
    return std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

ListFile ReadListFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw Failure("cannot open", path);
    }
    std::string text;
    // Reserve the whole size up front: the list keeps this buffer, spare capacity included.
    struct stat st {};
    if (::fstat(::fileno(file.get()), &st) == 0 && st.st_size > 0) {
        text.reserve(static_cast<std::size_t>(st.st_size));
    }
    char chunk[1 << 16];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get())) {
        text.append(chunk, n);
    }
    if (std::ferror(file.get())) {
        throw Failure("cannot read", path);
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
        throw std::runtime_error(path + " is not UTF-8 text");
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
    if (!path.empty()) {
        owned.reset(std::fopen(path.c_str(), "wb"));
        if (!owned) {
            throw Failure("cannot write", path);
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
        throw Failure("cannot write", path.empty() ? "standard output" : path);
    }
}

}  // namespace verzano::cli

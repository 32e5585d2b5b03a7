/*
 * Loads a whole text file as UTF-8 with LF line breaks. ReadTextFile runs the steps: ReadAll
 * fetches the bytes, ToUtf8 picks the encoding and converts, and the first line break is noted
 * before MakeLineBreaksLf rewrites the text. A failed open, fstat or read ends in Fail, which
 * throws EFOpenError.
 */
#include "rtl/TextFile.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rtl {

namespace {

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor a second time.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

[[noreturn]] void Fail(const std::string& path, int err) {
    throw EFOpenError("ファイル \"" + path + "\" を開けません。\n" + std::strerror(err));
}

std::string ReadAll(const std::string& path) {
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        Fail(path, errno);
    }
    // Opening a folder with O_RDONLY succeeds, so it is turned away here.
    if (S_ISDIR(st.st_mode)) {
        Fail(path, EISDIR);
    }
    std::string bytes;
    // The size is only a hint for the allocation; the loop below reads until the end, however long
    // the file turns out to be.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path, errno);
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

bool StartsWith(const std::string& bytes, const char* prefix) {
    return bytes.compare(0, std::strlen(prefix), prefix) == 0;
}

std::string Decode(QStringDecoder&& decoder, std::string_view bytes) {
    const QString text =
        decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

// UTF-8 text from the file's bytes, and the encoding they were in.
std::string ToUtf8(std::string bytes, TextEncoding& encoding) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8Bom;
        bytes.erase(0, 3);
        return bytes;
    }
    if (StartsWith(bytes, "\xFF\xFE")) {
        encoding = TextEncoding::Utf16LE;
        return Decode(QStringDecoder(QStringConverter::Utf16LE), std::string_view(bytes).substr(2));
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        encoding = TextEncoding::Utf16BE;
        return Decode(QStringDecoder(QStringConverter::Utf16BE), std::string_view(bytes).substr(2));
    }
    // The byte-order marks are tried first and Shift-JIS is what remains. An empty or pure ASCII
    // file is valid UTF-8 and stops here.
    if (QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) {
        encoding = TextEncoding::Utf8;
        return bytes;
    }
    encoding = TextEncoding::ShiftJis;
    return Decode(QStringDecoder("Shift_JIS"), bytes);
}

// Makes every CR LF a LF in place; a lone CR stays.
void MakeLineBreaksLf(std::string& text) {
    const std::size_t first = text.find("\r\n");
    if (first == std::string::npos) {
        return;
    }
    std::size_t out = first;
    // For "a\r\nb" the CR at 1 is skipped, the LF moves to 1 and b to 2, and the size becomes 3.
    // As out never passes in, no unread byte is overwritten.
    for (std::size_t in = first; in < text.size(); ++in) {
        if (text[in] == '\r' && in + 1 < text.size() && text[in + 1] == '\n') {
            continue;
        }
        text[out++] = text[in];
    }
    text.resize(out);
}

}  // namespace

TextFileContents ReadTextFile(const std::string& path) {
    TextFileContents contents;
    contents.text = ToUtf8(ReadAll(path), contents.format.encoding);
    const std::size_t firstBreak = contents.text.find('\n');
    // The test for firstBreak > 0 guards the look at the byte before it when the text begins with
    // a line break.
    if (firstBreak != std::string::npos && firstBreak > 0 &&
        contents.text[firstBreak - 1] == '\r') {
        contents.format.lineBreak = "\r\n";
    }
    MakeLineBreaksLf(contents.text);
    return contents;
}

}  // namespace rtl

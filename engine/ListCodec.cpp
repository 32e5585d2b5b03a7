/*
 * Turns the bytes of a list file into UTF-8 lines plus the format they came in, and turns lines
 * back into bytes of a chosen format. Reading goes from ReadList to DecodeList, which tries the
 * encodings in turn and evens out the line breaks before the list is built. Writing goes from
 * SaveList through EncodeList to a ListEncoder, whose Add gathers lines into a block that Flush
 * converts and hands to the sink. Finish has to come last, because it sends the block still being
 * filled. Both directions report trouble as ListFileError, and SaveList supplies the path that the
 * encoder does not know.
 */
#include "engine/ListCodec.h"

#include "platform/os/FileWriter.h"
#include "platform/os/ReadFile.h"
#include "platform/rtl/Cp932.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <vector>

namespace verzano {

namespace {

std::string Message(ListFileError::Kind kind, const std::string& path, const std::string& reason,
                    int line, ListEncoding encoding) {
    switch (kind) {
        case ListFileError::Kind::CannotRead:
            return "cannot read " + path + ": " + reason;
        case ListFileError::Kind::NotText:
            return path +
                   " is not a text list (UTF-8, UTF-16 with a byte-order mark, or Shift-JIS)";
        case ListFileError::Kind::CannotWrite:
            return "cannot write " + path + ": " + reason;
        case ListFileError::Kind::Unencodable:
            break;
    }
    return (path.empty() ? std::string() : "cannot write " + path + ": ") + "line " +
           std::to_string(line) + " holds a character that " + std::string(EncodingName(encoding)) +
           " cannot hold";
}

// Converts a whole text in one call, a leading U+FEFF included.
constexpr QStringConverter::Flags kWholeText =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool IsUtf8(std::string_view text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

// UTF-8 from UTF-16 bytes (after the mark), or nothing when they are not UTF-16: an odd count,
// or a surrogate without its partner (which Qt's decoder lets through).
std::optional<std::string> FromUtf16(std::string_view bytes, QStringConverter::Encoding encoding) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    // The file's own mark is gone already; a U+FEFF after it is text and stays.
    QStringDecoder decoder(encoding, kWholeText);
    const QString text =
        decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A proper pair is stepped over whole, or its low half would be taken for a lone surrogate
        // in the next round. D83D DE00 passes; D83D 0041 is refused at its first unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            return std::nullopt;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// Makes every lone CR a LF, in place: the folder list breaks lines at LF and drops the CR of a
// CR LF itself, so nothing needs to move. Returns the style of the first line break.
LineBreak MakeLoneCrsLf(std::string& text) {
    // The style is read before anything is changed, because the loop below overwrites lone CRs.
    // "a\rb\r\nc" reports Cr and becomes "a\nb\r\nc"; a CR that is the very last byte counts as
    // lone.
    char* const begin = text.data();
    char* const end = begin + text.size();
    char* const firstCr = static_cast<char*>(std::memchr(begin, '\r', text.size()));
    const void* firstLf = std::memchr(begin, '\n', text.size());
    LineBreak style = LineBreak::Lf;
    if (firstCr && (!firstLf || firstCr < firstLf)) {
        style = firstCr + 1 < end && firstCr[1] == '\n' ? LineBreak::CrLf : LineBreak::Cr;
    }
    for (char* cr = firstCr; cr; cr = static_cast<char*>(std::memchr(
                                     cr + 1, '\r', static_cast<std::size_t>(end - cr - 1)))) {
        if (cr + 1 == end || cr[1] != '\n') {
            *cr = '\n';
        }
    }
    return style;
}

// The views point at string literals, so ListEncoder can keep one in `eol_` for its whole life.
std::string_view LineBreakBytes(LineBreak lineBreak) {
    switch (lineBreak) {
        case LineBreak::CrLf:
            return "\r\n";
        case LineBreak::Cr:
            return "\r";
        case LineBreak::Lf:
            break;
    }
    return "\n";
}

std::string_view ByteOrderMark(ListEncoding encoding) {
    switch (encoding) {
        case ListEncoding::Utf8Bom:
            return "\xEF\xBB\xBF";
        case ListEncoding::Utf16LE:
            return "\xFF\xFE";
        case ListEncoding::Utf16BE:
            return "\xFE\xFF";
        case ListEncoding::Utf8:
        case ListEncoding::ShiftJis:
            break;
    }
    return {};
}

[[noreturn]] void Unencodable(int line, ListEncoding encoding) {
    throw ListFileError(ListFileError::Kind::Unencodable, {}, {}, line, encoding);
}

[[noreturn]] void CannotWrite(const std::string& path, const std::error_code& error) {
    throw ListFileError(ListFileError::Kind::CannotWrite, path, error.message(), 0,
                        ListEncoding::Utf8, error.value());
}

}  // namespace

// The base class is initialized before the members, so Message reads `path` and `reason` before
// they are moved from.
ListFileError::ListFileError(Kind kind, std::string path, std::string reason, int line,
                             ListEncoding encoding, int error)
    : std::runtime_error(Message(kind, path, reason, line, encoding)),
      kind(kind),
      path(std::move(path)),
      reason(std::move(reason)),
      line(line),
      encoding(encoding),
      error(error) {}

std::string_view EncodingName(ListEncoding encoding) {
    switch (encoding) {
        case ListEncoding::Utf8Bom:
            return "UTF-8 (BOM)";
        case ListEncoding::Utf16LE:
            return "UTF-16LE";
        case ListEncoding::Utf16BE:
            return "UTF-16BE";
        case ListEncoding::ShiftJis:
            return "Shift-JIS";
        case ListEncoding::Utf8:
            break;
    }
    return "UTF-8";
}

std::optional<DecodedList> DecodeList(std::string bytes) {
    const std::string_view view(bytes);
    ListFormat format;
    std::string text;
    std::optional<std::string> converted;
    // A mark alone does not settle the encoding: when the bytes after it fail their check, the
    // later branches try the whole input again, mark included.
    if (view.starts_with("\xEF\xBB\xBF") && IsUtf8(view.substr(3))) {
        format.encoding = ListEncoding::Utf8Bom;
        // `view` looks into `bytes`, which changes here. That works only because the branches form
        // one chain, so no later test reads the view.
        bytes.erase(0, 3);
        text = std::move(bytes);
    } else if (view.starts_with("\xFF\xFE") &&
               (converted = FromUtf16(view.substr(2), QStringConverter::Utf16LE))) {
        format.encoding = ListEncoding::Utf16LE;
        text = std::move(*converted);
    } else if (view.starts_with("\xFE\xFF") &&
               (converted = FromUtf16(view.substr(2), QStringConverter::Utf16BE))) {
        format.encoding = ListEncoding::Utf16BE;
        text = std::move(*converted);
    } else if (IsUtf8(view)) {
        text = std::move(bytes);
    } else if (rtl::cp932::Decode(view, text)) {
        format.encoding = ListEncoding::ShiftJis;
    } else {
        return std::nullopt;
    }
    // The file's bytes are not needed from here on; a long list should not hold them twice.
    std::string().swap(bytes);
    // The test has to wait for the conversion: in UTF-16 every ASCII letter has a zero byte, and
    // only a real U+0000 still shows as one in UTF-8.
    if (std::memchr(text.data(), '\0', text.size())) {
        return std::nullopt;
    }
    format.lineBreak = MakeLoneCrsLf(text);
    return DecodedList{FolderList(std::move(text)), format};
}

int FirstUnencodableLine(const FolderList& lines, ListEncoding encoding) {
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        const bool fits = encoding == ListEncoding::ShiftJis
                              ? rtl::cp932::FirstUnencodable(line) == std::string_view::npos
                              : IsUtf8(line);
        if (!fits) {
            return i;
        }
    }
    return -1;
}

ListEncoder::ListEncoder(ListFormat format, std::function<void(std::string_view)> sink)
    : encoding_(format.encoding), eol_(LineBreakBytes(format.lineBreak)), sink_(std::move(sink)) {}

ListEncoder::~ListEncoder() = default;

// Add flushes only after a whole line is in, so a block can outgrow kBlock; the extra 4096 bytes
// take such an overrun without reallocating unless the last line is longer.
void ListEncoder::Reserve(std::size_t bytes) {
    block_.reserve(std::min(kBlock, bytes) + 4096);
}

void ListEncoder::Add(std::string_view line) {
    if (lines_ == 0) {
        // The mark goes straight to the sink, ahead of the first block, so it neither shifts the
        // offsets in `starts_` nor passes through the converter.
        if (const std::string_view mark = ByteOrderMark(encoding_); !mark.empty()) {
            sink_(mark);
        }
    } else {
        block_.append(eol_);
    }
    ++lines_;
    // The break was appended first, so it counts with the line before: "ab" and "c" with LF give
    // the block "ab\nc" and starts 0 and 3. After a flush the next block opens with a break, and
    // its first start is 1 for LF or 2 for CR LF.
    starts_.push_back(block_.size());
    block_.append(line);
    if (block_.size() >= kBlock) {
        Flush();
    }
}

void ListEncoder::Finish(bool finalBreak) {
    if (lines_ == 0) {
        // A list without lines still gets its mark, so an empty file keeps its encoding;
        // `finalBreak` is ignored then, as there is no line to end.
        if (const std::string_view mark = ByteOrderMark(encoding_); !mark.empty()) {
            sink_(mark);
        }
    } else if (finalBreak) {
        block_.append(eol_);
    }
    Flush();
}

// Whole lines are gathered into blocks of UTF-8 and converted a block at a time, so that a block
// never ends inside a character. Where each line starts in the block names the line that holds a
// character the encoding cannot take.
void ListEncoder::Flush() {
    // A single empty line without a final break leaves nothing to convert, and the sink is not
    // called with an empty block.
    if (block_.empty()) {
        return;
    }
    const auto lineAt = [&](std::size_t offset) {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
        return first_ + static_cast<int>(after - starts_.begin());  // counted from 1
    };
    if (encoding_ == ListEncoding::ShiftJis) {
        encoded_.clear();
        const std::size_t unencodable = rtl::cp932::Encode(block_, encoded_);
        // The throw comes before the sink call, so no part of the failing block goes out.
        if (unencodable != std::string_view::npos) {
            Unencodable(lineAt(unencodable), encoding_);
        }
        sink_(encoded_);
    } else if (!IsUtf8(block_)) {
        // The whole block is tested first and single lines only after it fails. Breaks are ASCII
        // and cannot complete a character cut short at a line's end, so a failing block has a line
        // that fails by itself, and this loop throws.
        for (std::size_t k = 0; k < starts_.size(); ++k) {
            const std::size_t end = k + 1 < starts_.size() ? starts_[k + 1] : block_.size();
            if (!IsUtf8(std::string_view(block_).substr(starts_[k], end - starts_[k]))) {
                Unencodable(first_ + static_cast<int>(k) + 1, encoding_);
            }
        }
    } else if (encoding_ == ListEncoding::Utf16LE || encoding_ == ListEncoding::Utf16BE) {
        // Not QString::fromUtf8, which would drop a U+FEFF that starts a block.
        QStringDecoder fromUtf8(QStringConverter::Utf8, kWholeText);
        // Without the WriteBom flag the encoder puts no mark before its output; otherwise each
        // block would bring one into the middle of the file.
        QStringEncoder toUtf16(encoding_ == ListEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                                  : QStringConverter::Utf16LE,
                               QStringConverter::Flag::Stateless);
        const QByteArray bytes = toUtf16(QString(
            fromUtf8(QByteArrayView(block_.data(), static_cast<qsizetype>(block_.size())))));
        sink_(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } else {
        sink_(block_);
    }
    // Must precede the clearing of `starts_`, whose size is the number of lines just sent; later
    // line numbers build on this sum.
    first_ += static_cast<int>(starts_.size());
    block_.clear();
    starts_.clear();
}

void EncodeList(const FolderList& lines, bool finalBreak, ListFormat format,
                const std::function<void(std::string_view)>& sink) {
    ListEncoder encoder(format, sink);
    encoder.Reserve(lines.TextBytes() + static_cast<std::size_t>(lines.Count()) *
                                            LineBreakBytes(format.lineBreak).size());
    for (int i = 0; i < lines.Count(); ++i) {
        encoder.Add(lines.Line(i));
    }
    encoder.Finish(finalBreak);
}

DecodedList ReadList(const std::string& path) {
    std::string bytes;
    std::error_code error;
    if (!os::ReadWholeFile(path, bytes, &error)) {
        throw ListFileError(ListFileError::Kind::CannotRead, path, error.message(), 0,
                            ListEncoding::Utf8, error.value());
    }
    std::optional<DecodedList> list = DecodeList(std::move(bytes));
    if (!list) {
        throw ListFileError(ListFileError::Kind::NotText, path, {}, 0, ListEncoding::Utf8);
    }
    return std::move(*list);
}

void SaveList(const std::string& path, const FolderList& lines, bool finalBreak,
              ListFormat format) {
    os::FileWriter file;
    std::error_code error;
    if (!file.Open(path, &error)) {
        CannotWrite(path, error);
    }
    // A device or a pipe takes every block as it comes and cannot give it back, so a line the
    // encoding cannot hold is looked for first. Elsewhere the blocks wait in a new file or in
    // memory, and the old file is never touched before the last line is encoded.
    if (file.Way() == os::FileWriter::TWay::Stream) {
        if (const int line = FirstUnencodableLine(lines, format.encoding); line >= 0) {
            throw ListFileError(ListFileError::Kind::Unencodable, path, {}, line + 1,
                                format.encoding);
        }
    }
    // Two kinds of ListFileError can arrive here. A failed write was thrown by the sink below with
    // its path and passes on unchanged; an Unencodable from the encoder is thrown anew, so that
    // its message names the file.
    try {
        EncodeList(lines, finalBreak, format, [&](std::string_view block) {
            if (!file.Write(block, &error)) {
                CannotWrite(path, error);
            }
        });
    } catch (const ListFileError& failure) {
        if (failure.kind != ListFileError::Kind::Unencodable) {
            throw;
        }
        throw ListFileError(failure.kind, path, {}, failure.line, failure.encoding);
    }
    // Reached only when every block was encoded and accepted; any throw above leaves the writer to
    // be destroyed without a commit.
    if (!file.Commit(&error)) {
        CannotWrite(path, error);
    }
}

}  // namespace verzano

// Fuzz target of the list codec: decode, split into lines, re-encode.
//
// - The code page 932 tables agree with ICU's converter (with Windows' own mapping of the ASCII
//   control codes, which ICU's table rotates), both ways.
// - Whatever decodes can be written back in its own encoding, and reads back as the same lines.
// - What decodes without loss re-encodes to the same bytes. Loss is judged here, apart from the
//   codec: line breaks of more than one style (they become the first one's), and Shift-JIS pairs
//   that repeat a character of another pair (they become the pair Windows writes).
#include "engine/ListCodec.h"
#include "platform/rtl/Cp932.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using verzano::DecodedList;
using verzano::LineBreak;
using verzano::ListEncoding;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "mismatch: %s\n", what);
        std::abort();
    }
}

char16_t WindowsControl(char16_t c) {
    switch (c) {
        case 0x1C:
            return 0x1A;
        case 0x7F:
            return 0x1C;
        case 0x1A:
            return 0x7F;
    }
    return c;
}

char16_t IcuControl(char16_t c) {
    switch (c) {
        case 0x1A:
            return 0x1C;
        case 0x1C:
            return 0x7F;
        case 0x7F:
            return 0x1A;
    }
    return c;
}

// The tables against ICU on the same bytes.
void CompareWithIcu(const std::string& bytes) {
    std::string ours;
    const bool decoded = rtl::cp932::Decode(bytes, ours);
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    QString icu = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Check(decoded == !decoder.hasError(), "code page 932: decodable here and in ICU");
    if (!decoded) {
        return;
    }
    for (QChar& c : icu) {
        c = QChar(WindowsControl(c.unicode()));
    }
    Check(ours == icu.toStdString(), "code page 932: decoded text");

    std::string encoded;
    Check(rtl::cp932::Encode(ours, encoded) == std::string::npos, "code page 932: encodable");
    for (QChar& c : icu) {
        c = QChar(IcuControl(c.unicode()));
    }
    QStringEncoder encoder("windows-31j", QStringConverter::Flag::Stateless);
    const QByteArray icuEncoded = encoder(icu);
    Check(!encoder.hasError() && encoded == icuEncoded.toStdString(),
          "code page 932: encoded bytes");
}

// The text of the bytes in `encoding` before any line break was touched, as UTF-8.
std::string RawText(const std::string& bytes, ListEncoding encoding) {
    switch (encoding) {
        case ListEncoding::Utf8Bom:
            return bytes.substr(3);
        case ListEncoding::Utf16LE:
        case ListEncoding::Utf16BE: {
            QStringDecoder decoder(encoding == ListEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                     : QStringConverter::Utf16BE,
                                   QStringConverter::Flag::ConvertInitialBom);
            return QString(decoder(QByteArrayView(bytes.data() + 2,
                                                  static_cast<qsizetype>(bytes.size() - 2))))
                .toStdString();
        }
        case ListEncoding::Utf8:
        case ListEncoding::ShiftJis:
            break;
    }
    return bytes;  // CR and LF bytes are never part of a Shift-JIS pair
}

bool AllBreaksAre(const std::string& text, LineBreak style) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool lf = text[i] == '\n';
        const bool crlf = cr && i + 1 < text.size() && text[i + 1] == '\n';
        if ((cr && style == LineBreak::Lf) || (lf && style == LineBreak::Cr) ||
            (cr && style == LineBreak::CrLf && !crlf) ||
            (lf && style == LineBreak::CrLf && (i == 0 || text[i - 1] != '\r'))) {
            return false;
        }
        if (crlf && style == LineBreak::CrLf) {
            ++i;
        }
    }
    return true;
}

// Whether the Shift-JIS bytes hold a pair that repeats another pair's character.
bool HasTwinPairs(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF) || i + 1 == bytes.size()) {
            continue;
        }
        const unsigned code = b << 8 | static_cast<unsigned char>(bytes[++i]);
        if ((code >= 0x8790 && code <= 0x879C) || (code >= 0xED40 && code <= 0xEEFC) ||
            (code >= 0xFA4A && code <= 0xFA5B)) {
            return true;
        }
    }
    return false;
}

std::string Encoded(const DecodedList& list) {
    std::string bytes;
    verzano::EncodeList(list.lines, list.lines.EndsWithBreak(), list.format,
                        [&](std::string_view block) { bytes.append(block); });
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CompareWithIcu(bytes);

    const std::optional<DecodedList> list = verzano::DecodeList(bytes);
    if (!list) {
        return 0;
    }
    Check(verzano::FirstUnencodableLine(list->lines, list->format.encoding) == -1,
          "a decoded line cannot be written back");
    const std::string encoded = Encoded(*list);

    const std::optional<DecodedList> again = verzano::DecodeList(encoded);
    Check(again.has_value(), "what was written cannot be read");
    // Shift-JIS written back may happen to be valid UTF-8 once its twins changed; it is then read
    // as UTF-8, as any such file would be.
    if (again->format.encoding == list->format.encoding) {
        Check(again->lines.SameLines(list->lines), "lines read back differ");
        Check(again->format == list->format, "format read back differs");
    }

    const bool lossless =
        AllBreaksAre(RawText(bytes, list->format.encoding), list->format.lineBreak) &&
        !(list->format.encoding == ListEncoding::ShiftJis && HasTwinPairs(bytes));
    if (lossless) {
        Check(encoded == bytes, "a lossless list is written back with other bytes");
    }
    return 0;
}

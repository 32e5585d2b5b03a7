#include "platform/rtl/Cp932.h"

#include "platform/os/HugePages.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace rtl::cp932 {

namespace {

// ICU's name for code page 932 (its table "ibm-943_P15A-2003" under the name Windows gives it).
constexpr const char* kCodecName = "windows-31j";

bool IsLead(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsKana(unsigned byte) {
    return byte >= 0xA1 && byte <= 0xDF;
}

// The two directions of the code page as lookup tables, taken once from ICU's mapping so that a
// conversion is a table lookup per character instead of a round through ICU's UTF-16 pivot.
//
// The ASCII bytes are not asked of ICU: its table follows IBM's habit of rotating the control codes
// 0x1A, 0x1C and 0x7F, where Windows maps every byte below 0x80 to itself.
struct Tables {
    std::array<char16_t, 128 * 256> pairs{};     // [(lead - 0x80) * 256 + trail]; 0: undefined
    std::array<std::uint16_t, 0x10000> codes{};  // [code point]; a byte or a pair, 0: none

    // Decodes every pair of one lead byte in one call, each pair followed by a line feed (which
    // is no second byte, so an undefined pair cannot take it along), and enters the defined ones.
    void AddRow(unsigned lead, QString& decoded) {
        QByteArray row;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F) {
                row.append(static_cast<char>(lead)).append(static_cast<char>(trail)).append('\n');
            }
        }
        QStringDecoder decoder(kCodecName, QStringConverter::Flag::Stateless);
        const QStringList characters = QString(decoder(row)).split(u'\n');
        if (!decoder.isValid() || characters.size() != row.size() / 3 + 1) {
            throw std::runtime_error(
                "Qt offers no converter for code page 932 (built without ICU)");
        }
        for (qsizetype i = 0; i < row.size() / 3; ++i) {
            const QString& character = characters[i];
            // An undefined pair comes out as ICU's substitute (U+001A or U+FFFD), or as more than
            // one character.
            if (character.size() != 1 || character[0] < u'\x80' || character[0] == u'\uFFFD') {
                continue;
            }
            const auto trail = static_cast<unsigned char>(row[3 * i + 1]);
            pairs[(lead - 0x80) * 256 + trail] = character[0].unicode();
            decoded.append(character[0]);
        }
    }

    Tables() {
        QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
        if (!encoder.isValid()) {
            throw std::runtime_error(
                "Qt offers no converter for code page 932 (built without ICU)");
        }
        for (unsigned byte = 1; byte < 0x80; ++byte) {
            codes[byte] = static_cast<std::uint16_t>(byte);
        }
        for (unsigned byte = 0xA1; byte <= 0xDF; ++byte) {
            codes[0xFF61 + byte - 0xA1] = static_cast<std::uint16_t>(byte);
        }
        QString decoded;
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (IsLead(lead)) {
                AddRow(lead, decoded);
            }
        }
        // Where several pairs decode to one character, ICU's encoder names the one Windows
        // writes; every character decoded from a pair encodes to a pair.
        const QByteArray encoded = encoder(decoded);
        if (encoder.hasError() || encoded.size() != 2 * decoded.size()) {
            throw std::runtime_error("ICU's code page 932 does not encode what it decodes");
        }
        for (qsizetype i = 0; i < decoded.size(); ++i) {
            const auto lead = static_cast<unsigned char>(encoded[2 * i]);
            const auto trail = static_cast<unsigned char>(encoded[2 * i + 1]);
            codes[decoded[i].unicode()] = static_cast<std::uint16_t>(lead << 8 | trail);
        }
    }
};

const Tables& GetTables() {
    static const Tables tables;
    return tables;
}

// Output written straight into a string's storage, grown as needed: the loops keep the write
// position and its limit in locals, and `Grow` moves both when the room runs out.
class Output {
  public:
    // Room for at least this many bytes past the limit, enough for any one character.
    static constexpr std::size_t kSlack = 8;

    Output(std::string& out, std::size_t expected) : out_(out), start_(out.size()) {
        out_.resize(start_ + expected + kSlack);
    }
    char* Begin() { return out_.data() + start_; }
    char* Limit() { return out_.data() + out_.size() - kSlack; }
    void Grow(char*& at, char*& limit) {
        const std::size_t used = static_cast<std::size_t>(at - out_.data());
        out_.resize(out_.size() * 2);
        at = out_.data() + used;
        limit = Limit();
    }
    void End(const char* at) { out_.resize(static_cast<std::size_t>(at - out_.data())); }

  private:
    std::string& out_;
    std::size_t start_;
};

char* PutUtf8(char* at, char16_t c) {
    if (c < 0x800) {
        at[0] = static_cast<char>(0xC0 | c >> 6);
        at[1] = static_cast<char>(0x80 | (c & 0x3F));
        return at + 2;
    }
    at[0] = static_cast<char>(0xE0 | c >> 12);
    at[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    at[2] = static_cast<char>(0x80 | (c & 0x3F));
    return at + 3;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at `p` and its length, or 0 for a sequence that is not
// UTF-8 or lies beyond the Basic Multilingual Plane (which the code page cannot hold anyway).
char32_t NextBmp(const unsigned char* p, const unsigned char* end, std::size_t& length) {
    const unsigned char b = *p;
    if (b >= 0xC2 && b <= 0xDF && end - p >= 2 && IsContinuation(p[1])) {
        length = 2;
        return static_cast<char32_t>((b & 0x1F) << 6 | (p[1] & 0x3F));
    }
    if (b >= 0xE0 && b <= 0xEF && end - p >= 3 && IsContinuation(p[1]) && IsContinuation(p[2])) {
        const char32_t c = (b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        // Overlong forms and surrogates are not UTF-8.
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) {
            return 0;
        }
        length = 3;
        return c;
    }
    return 0;
}

// The offset of the first character the code page cannot hold, or npos; with `Write`, the bytes
// of the ones before it are appended to `out`.
template <bool Write>
std::size_t Convert(std::string_view text, std::string* out) {
    const Tables& tables = GetTables();
    std::string scratch;
    Output output(Write ? *out : scratch, Write ? text.size() : 0);
    char* at = output.Begin();
    char* limit = output.Limit();
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = begin + text.size();
    std::size_t unencodable = std::string_view::npos;
    for (const unsigned char* p = begin; p < end;) {
        if (Write && at > limit) {
            output.Grow(at, limit);
        }
        if (*p < 0x80) {
            if (Write) {
                *at++ = static_cast<char>(*p);
            }
            ++p;
            continue;
        }
        std::size_t length = 0;
        const char32_t c = NextBmp(p, end, length);
        const std::uint16_t code = c ? tables.codes[c] : 0;
        if (code == 0) {
            unencodable = static_cast<std::size_t>(p - begin);
            break;
        }
        if (Write) {
            if (code >= 0x100) {
                *at++ = static_cast<char>(code >> 8);
            }
            *at++ = static_cast<char>(code & 0xFF);
        }
        p += length;
    }
    if (Write) {
        output.End(at);
    }
    return unencodable;
}

}  // namespace

bool Decode(std::string_view bytes, std::string& out) {
    const Tables& tables = GetTables();
    // Most of a Japanese list is pairs, which become three bytes; ASCII stays one. Reserving
    // touches no memory; the text goes in through a block on the stack, so that only the pages
    // it fills are touched.
    out.reserve(out.size() + bytes.size() + bytes.size() / 2);
    os::AdviseHugePages(out.data(), out.capacity());
    char block[1 << 16];
    char* at = block;
    char* const limit = block + sizeof block - 4;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    bool decoded = true;
    while (p < end) {
        if (at > limit) {
            out.append(block, static_cast<std::size_t>(at - block));
            at = block;
        }
        const unsigned char b = *p;
        if (b < 0x80) {
            *at++ = static_cast<char>(b);
            ++p;
        } else if (IsKana(b)) {
            at = PutUtf8(at, static_cast<char16_t>(0xFF61 + b - 0xA1));
            ++p;
        } else {
            const char16_t c =
                IsLead(b) && end - p >= 2 ? tables.pairs[(b - 0x80) * 256 + p[1]] : 0;
            if (c == 0) {
                decoded = false;
                break;
            }
            at = PutUtf8(at, c);
            p += 2;
        }
    }
    out.append(block, static_cast<std::size_t>(at - block));
    return decoded;
}

std::size_t Encode(std::string_view text, std::string& out) {
    return Convert<true>(text, &out);
}

std::size_t FirstUnencodable(std::string_view text) {
    return Convert<false>(text, nullptr);
}

}  // namespace rtl::cp932

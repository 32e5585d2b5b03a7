/*
 * Keeps a bitmap as a plain vector of 32-bit pixels, row after row without gaps, whatever pixel
 * format it reports. The setters keep the handle type, pixel format and monochrome flag in step,
 * and turning monochrome also rewrites the pixels to black or white. Changes made through the
 * setters end in Changed(), and drawing on the canvas arrives there too, through TBitmapCanvas.
 * Data and SetData write and read the whole state as one byte string, which the property table
 * offers as a binary property.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/classes/FormFile.h"

#include <algorithm>
#include <stdexcept>

namespace graphics {

namespace {

constexpr int kMaxSide = 32767;

bool NotEmpty(const classes::TPersistent& object) {
    return !static_cast<const TBitmap&>(object).Empty();
}

const classes::TPropInfo kBitmapProperties[] = {
    {"Data",
     std::nullopt,
     classes::ReadProperty<TBitmap, &TBitmap::Data>,
     classes::WriteProperty<TBitmap, &TBitmap::SetData>,
     classes::TPropKind::pkBinary,
     {},
     nullptr,
     NotEmpty},
};

void PutWord(std::string& out, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
        // Low byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
        out += static_cast<char>((word >> (8 * i)) & 0xFF);
    }
}

std::uint32_t GetWord(const std::string& in, std::size_t at) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended
        // into the higher bytes.
        word |= std::uint32_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    return word;
}

}  // namespace

// Draws straight into the bitmap's pixels. GetSurface reads the pointer and size anew at each
// call, since Resize, Assign and SetData can replace the vector's storage.
class TBitmap::TBitmapCanvas : public TCanvas {
  public:
    explicit TBitmapCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

  protected:
    bool GetSurface(TSurface& surface) override {
        surface.Bits = FBitmap.FPixels.data();
        surface.Stride = FBitmap.FWidth;
        surface.Origin = {};
        surface.Clip = {0, 0, FBitmap.FWidth, FBitmap.FHeight};
        surface.Monochrome = FBitmap.FMonochrome;
        return !FBitmap.Empty();
    }
    void Changed() override {
        TCanvas::Changed();
        FBitmap.Changed();
    }

  private:
    TBitmap& FBitmap;
};

const classes::TPersistentClass TBitmap::ClassInfo{"TBitmap", &TGraphicsObject::ClassInfo,
                                                   kBitmapProperties, nullptr};

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::Assign(const classes::TPersistent* Source) {
    if (!Source) {
        Resize(0, 0);
        Changed();
        return;
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(Source)) {
        // Assigning a bitmap to itself copies nothing but still reports a change. FCanvas is not
        // copied, since it is bound to its own bitmap.
        if (bitmap != this) {
            FWidth = bitmap->FWidth;
            FHeight = bitmap->FHeight;
            FPixels = bitmap->FPixels;
            FHandleType = bitmap->FHandleType;
            FPixelFormat = bitmap->FPixelFormat;
            FMonochrome = bitmap->FMonochrome;
            FTransparent = bitmap->FTransparent;
            FTransparentColor = bitmap->FTransparentColor;
        }
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TBitmap::Resize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("bitmap size out of range");
    }
    // The new pixels are built apart and start as 0, black; a failed allocation leaves the bitmap
    // as it was. Callers report the change, not this method.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const int keepW = std::min(width, FWidth);
    for (int y = 0; y < std::min(height, FHeight); ++y) {
        // Rows are copied one by one because their offset changes with the width: from 4 to 6
        // wide, row 1 moves from index 4 to 6.
        std::copy_n(FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth, keepW,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    FPixels = std::move(pixels);
    FWidth = width;
    FHeight = height;
}

void TBitmap::SetWidth(int value) {
    if (value != FWidth) {
        Resize(value, FHeight);
        Changed();
    }
}

void TBitmap::SetHeight(int value) {
    if (value != FHeight) {
        Resize(FWidth, value);
        Changed();
    }
}

void TBitmap::SetHandleType(TBitmapHandleType value) {
    if (value == FHandleType) {
        return;
    }
    FHandleType = value;
    if (value == bmDDB) {
        // Turning to bmDDB leaves either pf1bit or pfDevice; going back to bmDIB replaces only
        // pfDevice, so pf1bit survives.
        FPixelFormat = FMonochrome ? pf1bit : pfDevice;
    } else if (FPixelFormat == pfDevice) {
        FPixelFormat = pf32bit;
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
    if (value == FPixelFormat) {
        return;
    }
    FPixelFormat = value;
    FHandleType = value == pfDevice ? bmDDB : bmDIB;
    // Only pure white stays white; 0xFFFFFE already turns black. The mask leaves the top byte out
    // of the test.
    if (value == pf1bit && !FMonochrome) {
        for (std::uint32_t& p : FPixels) {
            p = (p & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFF : 0;
        }
    }
    FMonochrome = value == pf1bit;
    Changed();
}

void TBitmap::SetMonochrome(bool value) {
    if (value == FMonochrome) {
        return;
    }
    if (value) {
        for (std::uint32_t& p : FPixels) {
            p = (p & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFF : 0;
        }
        FPixelFormat = pf1bit;
    } else {
        // The old colours are gone, so the pixels stay black and white and only the format
        // changes.
        FPixelFormat = FHandleType == bmDIB ? pf32bit : pfDevice;
    }
    FMonochrome = value;
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentColor != clDefault || Empty()) {
        return FTransparentColor;
    }
    // With clDefault the colour comes from the first pixel of the last row, so it can change as
    // the picture does.
    return ColorOfPixel(ScanLine(FHeight - 1)[0] & 0xFFFFFF);
}

std::uint32_t* TBitmap::ScanLine(int row) {
    if (row < 0 || row >= FHeight) {
        throw std::out_of_range("scan line index out of range");
    }
    return FPixels.data() + static_cast<std::ptrdiff_t>(row) * FWidth;
}

const std::uint32_t* TBitmap::ScanLine(int row) const {
    return const_cast<TBitmap*>(this)->ScanLine(row);
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TBitmapCanvas>(*this);
    }
    return FCanvas.get();
}

// Width, height, handle type, pixel format, monochrome, transparent, transparent colour, then
// the pixel words row by row; all little-endian words.
std::string TBitmap::Data() const {
    std::string out;
    PutWord(out, static_cast<std::uint32_t>(FWidth));
    PutWord(out, static_cast<std::uint32_t>(FHeight));
    out += static_cast<char>(FHandleType);
    out += static_cast<char>(FPixelFormat);
    out += static_cast<char>(FMonochrome);
    out += static_cast<char>(FTransparent);
    PutWord(out, static_cast<std::uint32_t>(FTransparentColor));
    for (const std::uint32_t p : FPixels) {
        PutWord(out, p);
    }
    return out;
}

void TBitmap::SetData(std::string bytes) {
    // Two words, four single bytes and one more word: 8 + 4 + 4.
    constexpr std::size_t kHeader = 16;
    const auto damaged = [] { throw classes::EReadError("the bitmap data is damaged"); };
    if (bytes.size() < kHeader) {
        damaged();
    }
    const std::uint32_t width = GetWord(bytes, 0);
    const std::uint32_t height = GetWord(bytes, 4);
    const auto handleType = static_cast<unsigned char>(bytes[8]);
    const auto format = static_cast<unsigned char>(bytes[9]);
    const auto mono = static_cast<unsigned char>(bytes[10]);
    const auto transparent = static_cast<unsigned char>(bytes[11]);
    // Everything is checked before the first field is written, so damaged data leaves the bitmap
    // unchanged. The length must match exactly: a 2x3 bitmap takes 16 + 4 * 6 = 40 bytes. With
    // sides of at most 32767 the expected size stays below 2^32.
    if (width > kMaxSide || height > kMaxSide || handleType > bmDDB || format > pf32bit ||
        mono > 1 || transparent > 1 || bytes.size() != kHeader + 4 * std::size_t(width) * height) {
        damaged();
    }
    FWidth = static_cast<int>(width);
    FHeight = static_cast<int>(height);
    FHandleType = static_cast<TBitmapHandleType>(handleType);
    FPixelFormat = static_cast<TPixelFormat>(format);
    FMonochrome = mono;
    FTransparent = transparent;
    FTransparentColor = static_cast<TColor>(GetWord(bytes, 12));
    FPixels.resize(std::size_t(width) * height);
    for (std::size_t i = 0; i < FPixels.size(); ++i) {
        FPixels[i] = GetWord(bytes, kHeader + 4 * i);
    }
    Changed();
}

}  // namespace graphics

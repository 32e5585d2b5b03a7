#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace graphics {

enum TBitmapHandleType : std::uint8_t { bmDIB, bmDDB };
enum TPixelFormat : std::uint8_t { pfDevice, pf1bit, pf24bit, pf32bit };

// A picture of 32-bit pixel words 0x00RRGGBB, rows from the top. Every format keeps its pixels as
// such words, so changing `HandleType` or `PixelFormat` loses nothing, and the top byte is never
// read as alpha. A device-independent bitmap (bmDIB) has a pixel format; a device-dependent one
// (bmDDB) reports pfDevice. `Monochrome` makes every pixel white (exactly 0x00FFFFFF before) or
// black: a 1 or 0 bit.
//
// Every change of the picture calls `OnChange`, drawing on its canvas included; setting a value
// the bitmap already holds does not.
//
// Published: `Data`, the whole picture as binary data, stored when it is not empty.
class TBitmap : public TGraphicsObject {
  public:
    TBitmap();
    ~TBitmap() override;

    // Copies another bitmap's pixels, size, formats and transparency; nothing empties it.
    void Assign(const classes::TPersistent* Source) override;

    int Width() const { return FWidth; }
    void SetWidth(int value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    bool Empty() const { return FWidth == 0 || FHeight == 0; }

    TBitmapHandleType HandleType() const { return FHandleType; }
    // bmDDB makes the format pfDevice; bmDIB makes a pfDevice format pf32bit.
    void SetHandleType(TBitmapHandleType value);
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    // pfDevice makes the bitmap device-dependent, any other format device-independent; pf1bit is
    // Monochrome.
    void SetPixelFormat(TPixelFormat value);
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool value);

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { SetValue(FTransparent, value); }
    // The colour Draw leaves out: the one set, or while none is (clDefault) the bottom-left
    // pixel's.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor value) { SetValue(FTransparentColor, value); }

    // The pixel words of row `row` (0 is the top row), Width() of them.
    std::uint32_t* ScanLine(int row);
    const std::uint32_t* ScanLine(int row) const;

    // A canvas that draws into the picture.
    TCanvas* Canvas();

    // The picture as bytes, and back (EReadError for damaged data).
    std::string Data() const;
    void SetData(std::string bytes);

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    class TBitmapCanvas;
    void Resize(int width, int height);

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
    TBitmapHandleType FHandleType = bmDDB;
    TPixelFormat FPixelFormat = pfDevice;
    bool FMonochrome = false;
    bool FTransparent = false;
    TColor FTransparentColor = clDefault;
    std::unique_ptr<TCanvas> FCanvas;
};

}  // namespace graphics

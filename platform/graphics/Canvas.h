#pragma once
// The drawing surface: pen, brush and font, the primitives the controls draw with, and the
// device-context calls (BitBlt, SetTextColor, SetBkColor, DrawTextA) on its Handle. Every pixel
// is computed here; only the shapes of the characters of a text come from Qt's font engine.

#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/GraphicsObject.h"
#include "platform/graphics/Types.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace graphics {

class TBitmap;
class TCanvas;

// Where a canvas draws: 32-bit pixel words (0x00RRGGBB), `Origin` being the word that stands for
// the canvas's (0, 0), and the part of the canvas that may be drawn on.
struct TSurface {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;  // words from one row to the next
    TPoint Origin;              // canvas (0, 0) in surface pixels
    TRect Clip;                 // in canvas coordinates
    bool Monochrome = false;    // only white and black: any other colour is drawn black
};

// A device context, as the canvas's `Handle` hands it out.
struct TDeviceContext {
    TCanvas* Canvas = nullptr;
    TColor TextColor = clBlack;  // resolved colours
    TColor BkColor = clWhite;
    bool Opaque = true;  // text cells filled with BkColor
};
using HDC = TDeviceContext*;

constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t DSPDxax = 0x00E20746;  // where the source is 1 the brush, else the dest

constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// Sets the colour of text output and of the 0 bits of a monochrome source; returns the old one.
TColor SetTextColor(HDC dc, TColor color);
// Sets the colour of text cells and of the 1 bits of a monochrome source; returns the old one.
TColor SetBkColor(HDC dc, TColor color);

// Copies w x h pixels from `src` at (sx, sy) to `dest` at (x, y) through the ternary raster
// operation `rop` (any of the 256, SRCCOPY and DSPDxax among them), applied bit by bit to the
// 24 colour bits with dest's brush as the pattern. A monochrome source is mapped first: its 0
// pixels to dest's text colour, its 1 pixels to dest's background colour. Pixels outside either
// canvas's clip are left alone.
bool BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop);

// Lays out `text` (UTF-8, `count` bytes, -1 up to a NUL) in the canvas's font in `rect`: each line
// break starts a line; without DT_NOPREFIX "&x" underlines x and "&&" is one "&". Lines are laid
// out from the top, aligned left, centred (DT_CENTER) or right; DT_VCENTER and DT_BOTTOM apply to
// DT_SINGLELINE text only, which ignores line breaks. With DT_CALCRECT nothing is drawn and
// `rect` gets the width of the widest line and the height of all lines (an empty text: width 0,
// one line high). Returns the height of the text.
int DrawTextA(HDC dc, const char* text, int count, TRect* rect, unsigned format);

class TCanvas : public TGraphicsObject {
  public:
    TCanvas();
    ~TCanvas() override;

    TPen* Pen() const { return FPen.get(); }
    void SetPen(const TPen* value) { FPen->Assign(value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(const TBrush* value) { FBrush->Assign(value); }
    // The canvas's own font; assigning one copies it.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* value) { FFont->Assign(value); }

    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y);
    // A line in the pen colour from the pen position up to (x, y), leaving out (x, y) itself.
    void LineTo(int x, int y);
    // The outline of the pixels x1..x2-1, y1..y2-1 in the pen colour; the inside is left alone.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills the pixels of `rect` with the brush (nothing with a clear brush).
    void FillRect(const TRect& rect);
    // Copies `bitmap` with its top-left at (x, y); a Transparent bitmap leaves out its pixels of
    // TransparentColor (compared by the low 24 bits).
    void Draw(int x, int y, const TBitmap* bitmap);
    // Copies `bitmap` scaled over `rect`, the nearest source pixel for each pixel (transparent
    // pixels left out as in Draw).
    void StretchDraw(const TRect& rect, const TBitmap* bitmap);
    // The colour of a pixel (-1 outside the clip).
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);
    // The part of the canvas that can be drawn on, in its own coordinates.
    TRect ClipRect();
    // The device context with the canvas's pen, brush and font realised: a changed brush also
    // sets the background colour (and whether text cells are filled), a changed font the text
    // colour.
    HDC Handle();

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    // Where the canvas draws now; false when it has nowhere to draw.
    virtual bool GetSurface(TSurface& surface) = 0;

  private:
    friend bool BitBlt(HDC, int, int, int, int, HDC, int, int, std::uint32_t);
    friend int DrawTextA(HDC, const char*, int, TRect*, unsigned);
    void BrushChanged(classes::TObject*) { FBrushRealised = false; }
    void FontChanged(classes::TObject*) { FFontRealised = false; }
    void PlotLine(int x1, int y1, int x2, int y2);
    void CopyBitmap(const TRect& dest, const TBitmap* bitmap);

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    TPoint FPenPos;
    TDeviceContext FDC;
    bool FBrushRealised = false;
    bool FFontRealised = false;
};

// Writes `pixel` at a surface position already checked against the clip.
inline void PutPixel(const TSurface& s, int x, int y, std::uint32_t pixel) {
    std::uint32_t& word = s.Bits[(y + s.Origin.Y) * s.Stride + (x + s.Origin.X)];
    word = s.Monochrome ? ((pixel & 0xFFFFFF) == 0xFFFFFF ? 0xFFFFFF : 0) : (pixel & 0xFFFFFF);
}
inline std::uint32_t GetPixel(const TSurface& s, int x, int y) {
    return s.Bits[(y + s.Origin.Y) * s.Stride + (x + s.Origin.X)];
}

}  // namespace graphics

/*
 * Turns drawing calls into writes to a block of pixel words. Each primitive asks GetSurface where
 * to draw, keeps within the surface's clip because PutPixel checks no bounds, and ends in Changed
 * so that the owner hears of the drawing. Brush and font colours reach the device context lazily:
 * a change only clears a flag, and the next Handle call copies the colours over. BitBlt takes its
 * text and background colours from that context, so Handle has to be called again after a brush or
 * font change for it to see them.
 */
#include "platform/graphics/Canvas.h"

#include "platform/graphics/Bitmap.h"

#include <cstdlib>
#include <vector>

namespace graphics {

namespace {

// The ternary raster operation `rop` on pattern, source and destination, bit by bit: bit
// (P << 2 | S << 1 | D) of the operation's code byte is the result for those three bits.
std::uint32_t RasterOp(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    // Bits 16 to 23 hold the truth table. SRCCOPY gives 0xCC, whose set bits 2, 3, 6 and 7 are the
    // rows with S = 1, so the result is the source. DSPDxax gives 0xE2, bits 1, 5, 6 and 7: the
    // destination where S is 0, the pattern where S is 1.
    const std::uint32_t code = (rop >> 16) & 0xFF;
    std::uint32_t result = 0;
    for (std::uint32_t i = 0; i < 8; ++i) {
        if (code & (1u << i)) {
            result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
        }
    }
    // The complements above set the unused top byte, so it is cleared here.
    return result & 0xFFFFFF;
}

}  // namespace

const classes::TPersistentClass TCanvas::ClassInfo{
    "TCanvas", &TGraphicsObject::ClassInfo, {}, nullptr};

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()),
      FFont(std::make_unique<TFont>()) {
    // BitBlt gets from a context back to its canvas through this pointer. The pen needs no
    // handler, since the context holds nothing taken from it.
    FDC.Canvas = this;
    FBrush->SetOnChange(classes::TNotifyEvent::Bind<&TCanvas::BrushChanged>(this));
    FFont->SetOnChange(classes::TNotifyEvent::Bind<&TCanvas::FontChanged>(this));
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(int x, int y) {
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    // The end point is left out, so a following LineTo that starts there draws the shared pixel
    // once, which matters with pmXor.
    PlotLine(FPenPos.X, FPenPos.Y, x, y);
    FPenPos = {x, y};
    Changed();
}

// Bresenham's line from (x1, y1) toward (x2, y2), every pixel but the last.
void TCanvas::PlotLine(int x1, int y1, int x2, int y2) {
    TSurface s;
    if (FPen->Style() == psClear || !GetSurface(s)) {
        return;
    }
    const std::uint32_t colour = PixelOf(ColorToRGB(FPen->Color()));
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // From (0,0) to (3,1), dx is 3, dy is -1 and the error starts at 2. The loop plots (0,0),
    // (1,0) and (2,1), then stops on reaching (3,1).
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        // Clipping pixel by pixel keeps the error term running outside the clip, so the visible
        // part of a line has the same shape however it is clipped.
        if (s.Clip.Contains(x, y)) {
            const std::uint32_t d = GetPixel(s, x, y);
            switch (FPen->Mode()) {
                case pmCopy:
                    PutPixel(s, x, y, colour);
                    break;
                case pmNot:
                    PutPixel(s, x, y, ~d);
                    break;
                case pmXor:
                    PutPixel(s, x, y, d ^ colour);
                    break;
            }
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    if (x2 - x1 >= 1 && y2 - y1 >= 1) {
        // Each side up to the next corner: no pixel is drawn twice (pmXor) unless a side is one
        // pixel long.
        PlotLine(x1, y1, x2 - 1, y1);
        PlotLine(x2 - 1, y1, x2 - 1, y2 - 1);
        PlotLine(x2 - 1, y2 - 1, x1, y2 - 1);
        PlotLine(x1, y2 - 1, x1, y1);
        // For a single pixel all four sides have equal ends and plot nothing, so a line one step
        // long draws it.
        if (x2 - x1 == 1 && y2 - y1 == 1) {
            PlotLine(x1, y1, x1 + 1, y1);
        }
    }
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    // Realises the brush before the early return, so the context's background colour is brought up
    // to date even when nothing is filled.
    Handle();
    TSurface s;
    if (FBrush->Style() == bsClear || !GetSurface(s)) {
        return;
    }
    const std::uint32_t colour = PixelOf(ColorToRGB(FBrush->Color()));
    const TRect r = Intersect(rect, s.Clip);
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            PutPixel(s, x, y, colour);
        }
    }
    Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap* bitmap) {
    // The size is read here, before CopyBitmap can make its own null test.
    if (bitmap) {
        CopyBitmap({x, y, x + bitmap->Width(), y + bitmap->Height()}, bitmap);
    }
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap* bitmap) {
    CopyBitmap(rect, bitmap);
}

void TCanvas::CopyBitmap(const TRect& dest, const TBitmap* bitmap) {
    TSurface s;
    if (!bitmap || bitmap->Empty() || dest.IsEmpty() || !GetSurface(s)) {
        return;
    }
    const bool transparent = bitmap->Transparent();
    const std::uint32_t key = PixelOf(ColorToRGB(bitmap->TransparentColor())) & 0xFFFFFF;
    const TRect r = Intersect(dest, s.Clip);
    const std::int64_t dw = dest.Width();
    const std::int64_t dh = dest.Height();
    // The source may be this canvas's own bitmap: read it whole before writing.
    std::vector<std::uint32_t> source;
    source.reserve(static_cast<std::size_t>(bitmap->Width()) * bitmap->Height());
    for (int y = 0; y < bitmap->Height(); ++y) {
        source.insert(source.end(), bitmap->ScanLine(y), bitmap->ScanLine(y) + bitmap->Width());
    }
    for (int y = r.Top; y < r.Bottom; ++y) {
        // Offsets count from the unclipped `dest`, so clipping does not shift the picture. Two
        // source rows over five destination rows give 0, 0, 0, 1, 1.
        const auto sy = static_cast<int>((y - dest.Top) * bitmap->Height() / dh);
        for (int x = r.Left; x < r.Right; ++x) {
            const auto sx = static_cast<int>((x - dest.Left) * bitmap->Width() / dw);
            const std::uint32_t p = source[static_cast<std::size_t>(sy) * bitmap->Width() + sx];
            if (!transparent || (p & 0xFFFFFF) != key) {
                PutPixel(s, x, y, p);
            }
        }
    }
    Changed();
}

TColor TCanvas::Pixels(int x, int y) {
    TSurface s;
    if (!GetSurface(s) || !s.Clip.Contains(x, y)) {
        // Real pixels come back as 0 to 0xFFFFFF, so -1 cannot be mistaken for one.
        return -1;
    }
    return ColorOfPixel(GetPixel(s, x, y) & 0xFFFFFF);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    TSurface s;
    if (GetSurface(s) && s.Clip.Contains(x, y)) {
        PutPixel(s, x, y, PixelOf(ColorToRGB(color)));
        Changed();
    }
}

TRect TCanvas::ClipRect() {
    TSurface s;
    return GetSurface(s) ? s.Clip : TRect{};
}

HDC TCanvas::Handle() {
    // Colours set by SetTextColor or SetBkColor last until the font or brush changes. After a
    // brush change only the background half is overwritten here.
    if (!FBrushRealised) {
        FDC.BkColor = ColorToRGB(FBrush->Color());
        FDC.Opaque = FBrush->Style() != bsClear;
        FBrushRealised = true;
    }
    if (!FFontRealised) {
        FDC.TextColor = ColorToRGB(FFont->Color());
        FFontRealised = true;
    }
    return &FDC;
}

TColor SetTextColor(HDC dc, TColor color) {
    const TColor old = dc->TextColor;
    // Stored resolved, so the value returned to the caller is a plain colour that can be passed
    // back to restore it.
    dc->TextColor = ColorToRGB(color);
    return old;
}

TColor SetBkColor(HDC dc, TColor color) {
    const TColor old = dc->BkColor;
    dc->BkColor = ColorToRGB(color);
    return old;
}

bool BitBlt(HDC dest, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop) {
    TSurface d;
    TSurface s;
    if (!dest || !src || w <= 0 || h <= 0 || !dest->Canvas->GetSurface(d) ||
        !src->Canvas->GetSurface(s)) {
        return false;
    }
    const std::uint32_t pattern = PixelOf(ColorToRGB(dest->Canvas->Brush()->Color()));
    const std::uint32_t zeros = PixelOf(dest->TextColor);
    const std::uint32_t ones = PixelOf(dest->BkColor);
    // Read the source first: it may be the destination itself.
    std::vector<std::uint32_t> source(static_cast<std::size_t>(w) * h);
    // Marks the source pixels that could be read. A zero word is valid black, so it could not
    // serve as the mark.
    std::vector<bool> inside(source.size());
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const std::size_t at = static_cast<std::size_t>(j) * w + i;
            inside[at] = s.Clip.Contains(sx + i, sy + j);
            if (inside[at]) {
                std::uint32_t p = GetPixel(s, sx + i, sy + j) & 0xFFFFFF;
                if (s.Monochrome) {
                    // With a white background and black text colour, DSPDxax paints the brush
                    // where the mask is white and keeps the destination where it is black.
                    p = p == 0xFFFFFF ? ones : zeros;
                }
                source[at] = p;
            }
        }
    }
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const std::size_t at = static_cast<std::size_t>(j) * w + i;
            if (inside[at] && d.Clip.Contains(x + i, y + j)) {
                const std::uint32_t old = GetPixel(d, x + i, y + j);
                PutPixel(d, x + i, y + j, RasterOp(rop, pattern, source[at], old));
            }
        }
    }
    dest->Canvas->Changed();
    return true;
}

}  // namespace graphics

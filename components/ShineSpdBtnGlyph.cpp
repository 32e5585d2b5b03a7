// The state glyph: the glyph as the current state shows it, recoloured, outlined, in a
// checkerboard or as an edge mask, with the colour that drawing leaves out.
#include "components/ShineSpdBtn.h"

#include <algorithm>

namespace components {

namespace {

using graphics::TBitmap;

// The top byte of a pixel word is no part of its colour, so comparisons with the key mask it off;
// with whole words, a background pixel whose top byte differs would count as part of the shape.
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

std::uint32_t Red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
std::uint32_t Green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
std::uint32_t Blue(std::uint32_t p) {
    return p & 0xFF;
}
// Each channel must already lie within 0 to 255. A larger one spills into its neighbour: green 300
// would also set the lowest bit of red. The result's top byte is 0.
std::uint32_t Pixel(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

// Replaces every opaque pixel p (colour other than `key`) by recolour(p); the transparent ones
// keep all their bits.
template <class Recolour>
void RecolourOpaque(TBitmap& picture, std::uint32_t key, Recolour recolour) {
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint32_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x) {
            if ((row[x] & kColourBits) != key) {
                row[x] = recolour(row[x]);
            }
        }
    }
}

// Every opaque pixel whose x + y is odd becomes `with`.
void Checkerboard(TBitmap& picture, std::uint32_t key, std::uint32_t with) {
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint32_t* row = picture.ScanLine(y);
        // The starting column alternates so that x + y is odd: row 0 takes columns 1, 3, 5 and row
        // 1 takes 0, 2, 4.
        for (int x = (y + 1) % 2; x < picture.Width(); x += 2) {
            if ((row[x] & kColourBits) != key) {
                row[x] = with;
            }
        }
    }
}

// Marks with `shine` the transparent pixels next to the glyph's shape (four-neighbours), and with
// `thick` also their transparent neighbours. Decisions read only the glyph.
void Outline(TBitmap& picture, const TBitmap& glyph, std::uint32_t key, std::uint32_t shine,
             bool thick) {
    const int w = glyph.Width();
    const int h = glyph.Height();
    // Positions outside the bitmap count as not opaque, so callers can probe all four neighbours
    // of an edge pixel without a bounds check of their own.
    const auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (glyph.ScanLine(y)[x] & kColourBits) != key;
    };
    // A transparent pixel inside the bitmap that touches the shape. The picture is not enlarged,
    // so a shape that reaches the bitmap's edge gets no outline on that side.
    const auto border = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && !opaque(x, y) &&
               (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1));
    };
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = picture.ScanLine(y);
        for (int x = 0; x < w; ++x) {
            // The shape itself is never painted over; the outline only takes background pixels.
            if (opaque(x, y)) {
                continue;
            }
            // Tests the first ring and, when thick, the pixels beside it. For a lone opaque pixel
            // at (5,5) the thin outline marks (4,5), (6,5), (5,4) and (5,6); the thick one adds
            // (3,5), which borders (4,5), and also the diagonal (4,4), which borders (5,4).
            const bool marked = border(x, y) || (thick && (border(x - 1, y) || border(x + 1, y) ||
                                                           border(x, y - 1) || border(x, y + 1)));
            if (marked) {
                row[x] = shine;
            }
        }
    }
}

// A one-bit mask, 1 where a two-by-two block of the glyph changes colour along either diagonal.
void EdgeMask(TBitmap& picture, const TBitmap& glyph) {
    // The copied glyph is blacked out first, since the loop below only writes the white pixels;
    // the comparisons read the untouched glyph.
    graphics::TCanvas* canvas = picture.Canvas();
    canvas->Brush()->SetColor(graphics::clBlack);
    canvas->Brush()->SetStyle(graphics::bsSolid);
    canvas->FillRect(canvas->ClipRect());
    const std::uint32_t white = ColorToPixel(graphics::clWhite);
    // Stops one short in both directions because each step reads the row below and the column to
    // the right. The last row and column therefore stay black, as does the whole mask of a glyph
    // one pixel high or wide.
    for (int y = 0; y + 1 < glyph.Height(); ++y) {
        const std::uint32_t* row = glyph.ScanLine(y);
        const std::uint32_t* below = glyph.ScanLine(y + 1);
        std::uint32_t* out = picture.ScanLine(y);
        for (int x = 0; x + 1 < glyph.Width(); ++x) {
            // XOR leaves a nonzero colour part when the two corners differ. A single differing
            // pixel at (5,5) thus marks (4,4), (5,4), (4,5) and (5,5), the blocks that contain it.
            if (((row[x] ^ below[x + 1]) & kColourBits) ||
                ((row[x + 1] ^ below[x]) & kColourBits)) {
                out[x] = white;
            }
        }
    }
    // Comes after the loop, which writes whole 32-bit pixel words into the rows.
    picture.SetMonochrome(true);
}

// Changes picture, which arrives as a copy of glyph; s is the shine colour as a pixel word. Only
// the outline effects need glyph too, because they must decide from pixels that have not been
// marked yet.
void ActiveEffect(TActiveImageType effect, TBitmap& picture, const TBitmap& glyph,
                  std::uint32_t key, std::uint32_t s) {
    switch (effect) {
        case aiNormal:
            break;
        case aiXorLight:
            // Yellow shine 0x00FFFF00 turns a white pixel 0x00FFFFFF into blue 0x000000FF.
            RecolourOpaque(picture, key, [s](std::uint32_t p) { return (p ^ s) & kColourBits; });
            break;
        case aiHalfLight:
            RecolourOpaque(picture, key, [s](std::uint32_t p) {
                // Averages channel by channel, rounding down: shine 255 over glyph 100 gives 177.
                return Pixel((Red(s) + Red(p)) / 2, (Green(s) + Green(p)) / 2,
                             (Blue(s) + Blue(p)) / 2);
            });
            break;
        case aiQuaterLight:
            RecolourOpaque(picture, key, [s](std::uint32_t p) {
                // Three parts shine to one part glyph: 255 over 100 gives (765 + 100) / 4 = 216.
                return Pixel((3 * Red(s) + Red(p)) / 4, (3 * Green(s) + Green(p)) / 4,
                             (3 * Blue(s) + Blue(p)) / 4);
            });
            break;
        case aiAddLight:
            RecolourOpaque(picture, key, [s](std::uint32_t p) {
                // Capped per channel, so 200 + 100 gives 255 instead of carrying into the next
                // channel.
                return Pixel(std::min(Red(p) + Red(s), 255u), std::min(Green(p) + Green(s), 255u),
                             std::min(Blue(p) + Blue(s), 255u));
            });
            break;
        case aiFrameLight:
        case aiFrameLight2:
            Outline(picture, glyph, key, s, effect == aiFrameLight2);
            break;
        case aiMaskLight:
            Checkerboard(picture, key, s);
            break;
    }
}

// The counterpart of ActiveEffect for a disabled button; f is the face colour as a pixel word,
// towards which the two alpha effects fade the glyph.
void DisabledEffect(TDisabledImageType effect, TBitmap& picture, const TBitmap& glyph,
                    std::uint32_t key, std::uint32_t f) {
    switch (effect) {
        case diDefault:
            EdgeMask(picture, glyph);
            break;
        case diGrayscale:
            RecolourOpaque(picture, key, [](std::uint32_t p) {
                // A plain mean without brightness weights: pure red (255, 0, 0) becomes grey 85.
                const std::uint32_t grey = (Red(p) + Green(p) + Blue(p)) / 3;
                return Pixel(grey, grey, grey);
            });
            break;
        case diAlphaHalfTrans:
            RecolourOpaque(picture, key, [f](std::uint32_t p) {
                return Pixel((Red(f) + Red(p)) / 2, (Green(f) + Green(p)) / 2,
                             (Blue(f) + Blue(p)) / 2);
            });
            break;
        case diAlphaQuaterTrans:
            RecolourOpaque(picture, key, [f](std::uint32_t p) {
                return Pixel((3 * Red(f) + Red(p)) / 4, (3 * Green(f) + Green(p)) / 4,
                             (3 * Blue(f) + Blue(p)) / 4);
            });
            break;
        case diMaskTrans:
            // Writes the key colour itself, which CreateStateGlyph then sets as transparent, so
            // the face shows through every second pixel of the shape.
            Checkerboard(picture, key, key);
            break;
    }
}

}  // namespace

std::unique_ptr<graphics::TBitmap> TShineSpeedButton::CreateStateGlyph() {
    // Must come before the key is read, since an empty glyph has no bottom row to take it from.
    if (!FGlyph || FGlyph->Empty()) {
        return nullptr;
    }
    auto picture = std::make_unique<TBitmap>();
    const int h = FGlyph->Height();
    // The glyph's background colour: its bottom-left pixel's.
    const std::uint32_t key = FGlyph->ScanLine(h - 1)[0] & kColourBits;
    // The effects work on this copy, so FGlyph keeps its own pixels and the next state starts from
    // them again.
    picture->Assign(FGlyph.get());
    switch (FState) {
        case sbsDown:
        case sbsUp:
            break;
        case sbsDownActive:
        case sbsUpActive:
            ActiveEffect(FActiveImage, *picture, *FGlyph, key, ColorToPixel(FShineColor));
            break;
        case sbsDisabled:
            DisabledEffect(FDisabledImage, *picture, *FGlyph, key, ColorToPixel(FColors->Color()));
            break;
    }
    // Follows the effects because they edit pixels through ScanLine.
    picture->SetHandleType(graphics::bmDDB);
    picture->SetTransparent(true);
    // The edge mask no longer contains the key colour as background: its unmarked pixels are
    // black, so black is what drawing must leave out.
    if (FState == sbsDisabled && FDisabledImage == diDefault) {
        picture->SetTransparentColor(graphics::clBlack);
    } else {
        // The glyph's background, not the picture's bottom-left pixel: an outline can mark that
        // pixel, and taking its colour would hide the outline and show the background.
        picture->SetTransparentColor(graphics::ColorOfPixel(key));
    }
    return picture;
}

}  // namespace components

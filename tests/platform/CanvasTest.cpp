// The canvas's pixel rules, the bitmap's formats and the text layout, on real bitmaps.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Text.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace graphics;

namespace {

constexpr std::uint32_t kBack = 0x00102030;  // the words bitmaps are filled with here

// A 32-bit bitmap with each pixel set to the same word. The words are written straight into the
// rows, so the format and both dimensions are set before ScanLine is used.
std::unique_ptr<TBitmap> Filled(int w, int h, std::uint32_t word = kBack) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetWidth(w);
    bitmap->SetHeight(h);
    for (int y = 0; y < h; ++y) {
        std::fill_n(bitmap->ScanLine(y), w, word);
    }
    return bitmap;
}

// The pixels of `bitmap` as rows of characters: '.' for kBack, else the character `marks` gives.
std::vector<std::string> Picture(const TBitmap& bitmap,
                                 const std::vector<std::pair<std::uint32_t, char>>& marks) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint32_t p = bitmap.ScanLine(y)[x];
            // A word that is neither the background nor marked becomes '?', so a stray colour
            // shows in the failed comparison. Whole words are compared: 0xAA00FF00 would not match
            // a mark for 0x0000FF00.
            char c = p == kBack ? '.' : '?';
            for (const auto& [word, mark] : marks) {
                if (p == word) {
                    c = mark;
                }
            }
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

}  // namespace

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
    auto b = Filled(6, 5);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(clRed);  // 0x000000FF as a colour, 0x00FF0000 as a pixel
    c->MoveTo(0, 0);
    // Sets x 0 to 4 of the top row; (5,0) stays background.
    c->LineTo(5, 0);
    c->MoveTo(5, 4);
    // Drawn upwards, from (5,4) to (5,1). It ends on the same corner as the first line, so (5,0)
    // is left out by both.
    c->LineTo(5, 0);
    c->MoveTo(0, 1);
    c->LineTo(3, 4);
    // The diagonal leaves (3,4) unpainted, yet the pen stands there, so a following LineTo would
    // start on that pixel.
    EXPECT_EQ(c->PenPos(), (TPoint{3, 4}));
    EXPECT_EQ(Picture(*b, {{0x00FF0000, 'r'}}), (Rows{"rrrrr.",  //
                                                      "r....r",  //
                                                      ".r...r",  //
                                                      "..r..r",  //
                                                      ".....r"}));
    EXPECT_EQ(c->Pixels(0, 0), clRed);
}

TEST(Canvas, RectangleDrawsTheOutlineAndFillRectTheBrushWithinTheClip) {
    auto b = Filled(6, 5);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clBlue);
    // Right and bottom edges are exclusive, and the clip leaves x 3 to 5 and y 2 to 4.
    c->FillRect({3, 2, 9, 9});  // cut at the picture's edges
    c->Pen()->SetColor(RGB(1, 2, 3));
    // Goes over the blue at (3,2) and (3,3). The brush is still solid blue here, but the inside,
    // such as (1,1), keeps the background: only the outline is drawn.
    c->Rectangle(0, 0, 4, 4);
    c->Brush()->SetStyle(bsClear);
    c->FillRect({0, 0, 6, 5});  // a clear brush fills nothing
    EXPECT_EQ(Picture(*b, {{0x000000FF, 'b'}, {0x00010203, 'o'}}), (Rows{"oooo..",  //
                                                                         "o..o..",  //
                                                                         "o..obb",  //
                                                                         "oooobb",  //
                                                                         "...bbb"}));
    EXPECT_EQ(c->ClipRect(), (TRect{0, 0, 6, 5}));
    // With exclusive edges, 5 to 6 by 0 to 1 is just the pixel (5,0).
    c->Rectangle(5, 0, 6, 1);  // one pixel
    EXPECT_EQ(c->Pixels(5, 0), RGB(1, 2, 3));
}

TEST(Canvas, DrawLeavesOutTheTransparentColourByItsLow24Bits) {
    auto glyph = Filled(3, 2, 0xAA00FF00);  // a top byte that is no alpha
    glyph->ScanLine(0)[1] = 0x00123456;
    glyph->ScanLine(1)[2] = 0x00ABCDEF;
    // The transparent colour is given as a colour, not as a pixel word, hence the conversion.
    // Setting it does not switch transparency on.
    glyph->SetTransparentColor(ColorOfPixel(0x0000FF00));
    auto b = Filled(4, 3);
    b->Canvas()->Draw(1, 1, glyph.get());  // not transparent yet: copied whole, cut at the edge
    // The mark for 'g' has a zero top byte, so the match also shows that 0xAA is dropped on the
    // way: 0xAA00FF00 arrives as 0x0000FF00.
    EXPECT_EQ(Picture(*b, {{0x00FF00, 'g'}, {0x123456, '1'}, {0xABCDEF, '2'}}),
              (Rows{"....", ".g1g", ".gg2"}));
    glyph->SetTransparent(true);
    auto t = Filled(4, 3);
    t->Canvas()->Draw(0, 0, glyph.get());
    // Four of the six glyph pixels are 0xAA00FF00 and are skipped although their top byte differs
    // from the transparent colour's; the other two are copied.
    EXPECT_EQ(Picture(*t, {{0x123456, '1'}, {0xABCDEF, '2'}}), (Rows{".1..", "..2.", "...."}));
    // Without a colour set the bottom-left pixel's is left out.
    glyph->SetTransparentColor(clDefault);
    EXPECT_EQ(glyph->TransparentColor(), ColorOfPixel(0x00FF00));
}

TEST(Canvas, StretchDrawCoversTheWholeRectangle) {
    auto strip = Filled(2, 1);
    strip->ScanLine(0)[0] = 0x111111;
    strip->ScanLine(0)[1] = 0x222222;
    auto b = Filled(5, 3);
    // Two source pixels over x 0 to 3 give two columns each, and the single source row is repeated
    // for y 1 and 2.
    b->Canvas()->StretchDraw({0, 1, 4, 3}, strip.get());
    EXPECT_EQ(Picture(*b, {{0x111111, '1'}, {0x222222, '2'}}), (Rows{".....", "1122.", "1122."}));
}

TEST(Canvas, BitBltWithAMonochromeSourcePaintsTheBrushWhereTheSourceIsSet) {
    // Starts all black. After the change to monochrome only the two pure white pixels, (1,0) and
    // (0,1), are set.
    auto mask = Filled(3, 2, 0);
    mask->ScanLine(0)[1] = 0xFFFFFF;
    mask->ScanLine(1)[0] = 0xFFFFFF;
    mask->ScanLine(1)[2] = 0x808080;  // not white: becomes 0
    mask->SetMonochrome(true);
    EXPECT_EQ(mask->ScanLine(1)[2], 0u);
    auto b = Filled(4, 3);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(RGB(0xAB, 0xCD, 0xEF));
    HDC dc = c->Handle();  // realises the brush: its colour becomes the background colour
    EXPECT_EQ(dc->BkColor, RGB(0xAB, 0xCD, 0xEF));
    SetTextColor(dc, clBlack);
    // These two calls have to follow Handle(), which has just put the brush's colour into BkColor.
    // With black for 0 bits and white for 1 bits, the source reaches the raster operation as all
    // zeros or all ones.
    SetBkColor(dc, clWhite);
    // DSPDxax computes D ^ (S & (P ^ D)). Where the source is all ones this is P, the brush; where
    // it is zero it is D, the untouched destination. The mask's (1,0) therefore paints (2,1), and
    // its (0,1) paints (1,2).
    ASSERT_TRUE(BitBlt(dc, 1, 1, 3, 2, mask->Canvas()->Handle(), 0, 0, DSPDxax));
    EXPECT_EQ(Picture(*b, {{0xABCDEF, 'p'}}), (Rows{"....", "..p.", ".p.."}));

    // SRCCOPY maps the 0 bits to the text colour and the 1 bits to the background colour.
    SetTextColor(dc, clRed);
    SetBkColor(dc, clBlue);
    BitBlt(dc, 0, 0, 2, 1, mask->Canvas()->Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(c->Pixels(0, 0), clRed);
    EXPECT_EQ(c->Pixels(1, 0), clBlue);
}

TEST(Canvas, ColoursAreResolvedAndSwappedIntoPixelWords) {
    auto b = Filled(2, 1);
    b->Canvas()->SetPixels(0, 0, clBtnFace);
    // As a colour this is 0x00332211, red in the lowest byte; the pixel word has red and blue the
    // other way round.
    b->Canvas()->SetPixels(1, 0, RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(b->ScanLine(0)[0], 0x00D4D0C8u);
    EXPECT_EQ(b->ScanLine(0)[1], 0x00112233u);
    EXPECT_EQ(b->Canvas()->Pixels(1, 0), RGB(0x11, 0x22, 0x33));
    // Reading beside the picture gives -1 and does not throw, unlike ScanLine with a row out of
    // range.
    EXPECT_EQ(b->Canvas()->Pixels(2, 0), -1);
    EXPECT_EQ(ColorToRGB(clBtnShadow), RGB(128, 128, 128));
    EXPECT_EQ(ColorToRGB(clNone), clNone);
    // Entry 15 is the one clBtnFace resolves through. The pixel is still red after the reset,
    // because the colour is resolved when it is written. The reset matters to other tests, as the
    // table is shared.
    SetSysColor(15, clRed);
    b->Canvas()->SetPixels(0, 0, clBtnFace);
    ResetSysColors();
    EXPECT_EQ(b->ScanLine(0)[0], 0x00FF0000u);
}

TEST(Bitmap, FormatsChangeOnlyWhenNewAndLoseNothing) {
    TBitmap b;
    int changes = 0;
    struct Counter {
        int* n;
        void Count(classes::TObject*) { ++*n; }
    } counter{&changes};
    // The event holds the counter's address, and the counter that of changes, so every notice adds
    // to the local number.
    b.SetOnChange(classes::TNotifyEvent::Bind<&Counter::Count>(&counter));
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.HandleType(), bmDDB);
    b.SetHandleType(bmDIB);
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    b.SetHandleType(bmDIB);
    b.SetPixelFormat(pf32bit);
    EXPECT_EQ(changes, 1);
    b.SetWidth(2);
    b.SetHeight(2);
    b.ScanLine(0)[0] = 0xFF123456;  // all 32 bits are kept
    b.ScanLine(1)[1] = 0x00ABCDEF;
    // Turning the bitmap into a device one and back must not cost a pixel its top byte.
    b.SetHandleType(bmDDB);
    EXPECT_EQ(b.PixelFormat(), pfDevice);
    b.SetHandleType(bmDIB);
    EXPECT_EQ(b.ScanLine(0)[0], 0xFF123456u);
    TBitmap copy;
    copy.Assign(&b);
    EXPECT_EQ(copy.ScanLine(0)[0], 0xFF123456u);
    EXPECT_EQ(copy.ScanLine(1)[1], 0x00ABCDEFu);
    EXPECT_EQ(copy.PixelFormat(), pf32bit);
    // One change from before, then width, height and the two handle type switches. Writing through
    // ScanLine and being copied from do not count.
    EXPECT_EQ(changes, 5);

    TBitmap read;
    read.SetData(b.Data());
    EXPECT_EQ(read.Data(), b.Data());
    // Data with its first byte cut off is refused with an exception.
    EXPECT_THROW(read.SetData(b.Data().substr(1)), std::exception);
    EXPECT_THROW(b.ScanLine(2), std::out_of_range);
}

namespace {

// 7 pixels a character, 13 a line.
struct FixedMeasure : TTextMeasure {
    // Counts code points, not bytes: "作成" is 2 characters and 14 pixels wide, though it takes 6
    // bytes in UTF-8.
    int LineWidth(const TFont&, const std::string& line) override {
        return 7 * static_cast<int>(QString::fromStdString(line).toUcs4().size());
    }
    int LineHeight(const TFont&) override { return 13; }
};

// Installs the fixed measure for the life of the object and puts the former one back. "fixed" must
// stay declared before "old", whose initialiser hands out its address.
struct ScopedMeasure {
    FixedMeasure fixed;
    TTextMeasure* old = SetTextMeasure(&fixed);
    ~ScopedMeasure() { SetTextMeasure(old); }
};

}  // namespace

TEST(Text, MeasuresLinesWithoutTheAccelerators) {
    ScopedMeasure fixed;
    auto b = Filled(1, 1);
    HDC dc = b->Canvas()->Handle();
    // Widths follow the longest line, heights the number of lines. "a&&b" shows as "a&b", 3 * 7 =
    // 21. "three&" loses its trailing mark, 5 * 7 = 35, and three lines make 39. In "a\rb\n\n" a
    // lone CR breaks too and the last break opens an empty line: 4 * 13 = 52.
    struct Case {
        std::string text;
        TRect expect;
    } cases[] = {
        {"", {0, 0, 0, 13}},
        {"&OK", {0, 0, 14, 13}},
        {"a&&b", {0, 0, 21, 13}},
        {"作成&C", {0, 0, 21, 13}},
        {"one\r\nthree&\nx", {0, 0, 35, 39}},
        {"a\rb\n\n", {0, 0, 7, 52}},
    };
    for (const Case& c : cases) {
        // DT_CALCRECT replaces the right and bottom edges; the 75 does not limit the result.
        TRect r{0, 0, 75, 0};
        DrawTextA(dc, c.text.data(), static_cast<int>(c.text.size()), &r, DT_CALCRECT);
        EXPECT_EQ(r, c.expect) << c.text;
    }
    EXPECT_EQ(AccelChar("作成開始(&C)"), U'C');
    // The doubled "&&" is a literal ampersand and is passed over as a pair; the search goes on to
    // the single one.
    EXPECT_EQ(AccelChar("&&a&ä"), U'ä');
    EXPECT_EQ(AccelChar("a&&b"), 0);
    EXPECT_EQ(AccelChar("a&"), 0);
}

TEST(Text, DrawsTheCaptionInTheTextColourWithItsAcceleratorUnderlined) {
    auto plain = Filled(80, 30);
    auto underlined = Filled(80, 30);
    for (TBitmap* b : {plain.get(), underlined.get()}) {
        TCanvas* c = b->Canvas();
        c->Font()->SetColor(clRed);
        c->Brush()->SetStyle(bsClear);
        // The two captions differ only in the accelerator mark, so the letters fall on the same
        // pixels and the pictures can be compared one to one.
        const std::string text = b == plain.get() ? "OK" : "&OK";
        TRect r{0, 0, 80, 30};
        // A length of -1 means the text runs to its terminating zero, which std::string's data()
        // provides.
        DrawTextA(c->Handle(), text.data(), -1, &r, DT_CENTER);
    }
    int red = 0;
    int other = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t p = plain->ScanLine(y)[x];
            red += p == 0xFF0000;
            other += p != 0xFF0000 && p != kBack;
        }
    }
    // The fixed measure is not installed in this test, so the counts depend on the real font and
    // only lower limits are checked.
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0);  // whole pixels: no blended edges
    // The underline adds pixels under the "O" only.
    int added = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            added += plain->ScanLine(y)[x] != underlined->ScanLine(y)[x];
        }
    }
    EXPECT_GT(added, 3);
}

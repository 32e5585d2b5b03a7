// The state glyph of each visual state and effect, pixel by pixel, and its transparent colour.
#include "tests/components/ShineFixtures.h"

#include <gtest/gtest.h>

using namespace shine_test;

namespace {

constexpr std::uint32_t kKey = 0x00103070;    // the glyph's background (bottom-left pixel)
constexpr std::uint32_t kInk = 0x00204080;    // an opaque pixel
constexpr std::uint32_t kShine = 0x00FFFF00;  // ColorToPixel(clYellow)

const Palette kLetters{{'.', kKey}, {'#', kInk}, {'*', kShine}};

}  // namespace

TEST(ShineGlyph, EachEffectRecoloursTheOpaquePixelsOnly) {
    // The face colour the disabled blends lean toward: red 0x10, green 0x60, blue 0xF0.
    const graphics::TColor face = graphics::RGB(0x10, 0x60, 0xF0);
    struct Case {
        TShineButtonState state;
        int effect;
        std::uint32_t ink;  // what 0x00204080 becomes
    } cases[] = {
        {sbsUp, 0, kInk},
        {sbsDown, 0, kInk},
        {sbsUpActive, aiNormal, kInk},
        {sbsUpActive, aiXorLight, 0x00DFBF80},
        {sbsDownActive, aiHalfLight, 0x008F9F40},
        {sbsUpActive, aiQuaterLight, 0x00C7CF20},
        {sbsUpActive, aiAddLight, 0x00FFFF80},
        {sbsDisabled, diGrayscale, 0x004A4A4A},
        {sbsDisabled, diAlphaHalfTrans, 0x001850B8},    // ((0x10+0x20)/2, (0x60+0x40)/2, ...)
        {sbsDisabled, diAlphaQuaterTrans, 0x001458D4},  // ((3*0x10+0x20)/4, ...)
    };
    for (const Case& c : cases) {
        TTestButton b(nullptr);
        b.Colors()->SetColor(face);
        // A top byte the effects must not read as colour, on an opaque and a transparent pixel.
        auto glyph = GlyphOf({"#.", ".#"}, kLetters);
        glyph->ScanLine(0)[0] |= 0x7F000000;
        glyph->ScanLine(0)[1] |= 0x7F000000;
        b.SetGlyph(glyph.get());
        if (c.state == sbsDisabled) {
            b.SetDisabledImage(static_cast<TDisabledImageType>(c.effect));
        } else {
            b.SetActiveImage(static_cast<TActiveImageType>(c.effect));
        }
        Into(b, c.state);
        ASSERT_EQ(b.State(), c.state);
        const auto picture = b.CreateStateGlyph();
        ASSERT_NE(picture, nullptr);
        const std::string what = std::to_string(c.state) + "/" + std::to_string(c.effect);
        EXPECT_EQ(picture->ScanLine(1)[1], c.ink) << what;
        EXPECT_EQ(picture->ScanLine(0)[0] & 0xFFFFFF, c.ink) << what;
        EXPECT_EQ(picture->ScanLine(0)[1], kKey | 0x7F000000) << what;  // left alone, all 32 bits
        EXPECT_EQ(picture->ScanLine(1)[0], kKey) << what;
        EXPECT_TRUE(picture->Transparent()) << what;
        EXPECT_EQ(picture->TransparentColor(), graphics::ColorOfPixel(kKey)) << what;
        EXPECT_EQ(picture->HandleType(), graphics::bmDDB) << what;
        EXPECT_EQ(b.Glyph()->ScanLine(1)[1], kInk) << "the glyph itself stays";
    }
}

TEST(ShineGlyph, CheckerboardsChangeTheOpaquePixelsWithAnOddSumWhateverTheSize) {
    for (const auto& [w, h] : {std::pair{16, 16}, std::pair{16, 15}, std::pair{15, 16}}) {
        for (const bool disabled : {false, true}) {
            TTestButton b(nullptr);
            Rows rows(h, std::string(w, '#'));
            rows[h - 1][0] = '.';
            auto glyph = GlyphOf(rows, kLetters);
            b.SetGlyph(glyph.get());
            b.SetActiveImage(aiMaskLight);
            b.SetDisabledImage(diMaskTrans);
            Into(b, disabled ? sbsDisabled : sbsUpActive);
            const auto picture = b.CreateStateGlyph();
            const char changed = disabled ? '.' : '*';
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const char expected = (x == 0 && y == h - 1) ? '.'
                                          : (x + y) % 2          ? changed
                                                                 : '#';
                    ASSERT_EQ(LetterOf(picture->ScanLine(y)[x], kLetters), expected)
                        << w << "x" << h << " at " << x << "," << y;
                }
            }
        }
    }
    // The key pixel has an odd sum but stays: it is transparent.
    TTestButton b(nullptr);
    auto glyph =
        GlyphOf({"abc", "zde"}, {{'a', 1}, {'b', 2}, {'c', 3}, {'z', 4}, {'d', 5}, {'e', 6}});
    b.SetGlyph(glyph.get());
    b.SetActiveImage(aiMaskLight);
    Into(b, sbsUpActive);
    const Palette letters{{'a', 1}, {'b', 2}, {'c', 3},     {'z', 4},
                          {'d', 5}, {'e', 6}, {'*', kShine}};
    EXPECT_EQ(RowsOf(*b.CreateStateGlyph(), letters), (Rows{"a*c", "zd*"}));
}

TEST(ShineGlyph, OutlinesHugTheShapeFromOutside) {
    const Rows dot{".....", ".....", "..#..", ".....", "....."};
    struct Case {
        TActiveImageType effect;
        Rows rows;
    } cases[] = {
        {aiFrameLight, {".....", "..*..", ".*#*.", "..*..", "....."}},
        // Two pixels thick along the edges, the corners bevelled.
        {aiFrameLight2, {"..*..", ".***.", "**#**", ".***.", "..*.."}},
    };
    for (const Case& c : cases) {
        TTestButton b(nullptr);
        auto glyph = GlyphOf(dot, kLetters);
        b.SetGlyph(glyph.get());
        b.SetActiveImage(c.effect);
        Into(b, sbsUpActive);
        EXPECT_EQ(RowsOf(*b.CreateStateGlyph(), kLetters), c.rows) << int(c.effect);
    }
    // A square: the convex corners' diagonal pixels stay unmarked by the one-pixel outline.
    TTestButton b(nullptr);
    auto glyph = GlyphOf({"....", ".##.", ".##.", "...."}, kLetters);
    b.SetGlyph(glyph.get());
    Into(b, sbsUpActive);
    EXPECT_EQ(RowsOf(*b.CreateStateGlyph(), kLetters), (Rows{".**.", "*##*", "*##*", ".**."}));
}

TEST(ShineGlyph, AnOutlineOverTheKeyPixelStaysVisibleAndTheBackgroundTransparent) {
    // The shape touches the pixel right of the bottom-left one, so the outline marks that pixel.
    TTestButton b(nullptr);
    auto glyph = GlyphOf({"...", "...", ".#."}, kLetters);
    b.SetGlyph(glyph.get());
    Into(b, sbsUpActive);
    auto picture = b.CreateStateGlyph();
    EXPECT_EQ(RowsOf(*picture, kLetters), (Rows{"...", ".*.", "*#*"}));
    // Drawn over a face, the background shows the face and the whole outline shows.
    graphics::TBitmap face;
    face.SetWidth(3);
    face.SetHeight(3);
    face.Canvas()->Brush()->SetColor(graphics::RGB(0x01, 0x02, 0x03));
    face.Canvas()->FillRect({0, 0, 3, 3});
    face.Canvas()->Draw(0, 0, picture.get());
    const Palette letters{{'f', 0x00010203}, {'#', kInk}, {'*', kShine}};
    EXPECT_EQ(RowsOf(face, letters), (Rows{"fff", "f*f", "*#*"}));
}

TEST(ShineGlyph, TheDisabledDefaultIsAOneBitMaskOfColourEdges) {
    struct Case {
        Rows glyph;
        Rows mask;  // W: set, b: clear
    } cases[] = {
        {{"....", ".##.", ".##.", "...."}, {"WWWb", "WbWb", "WWWb", "bbbb"}},
        // One pixel high or wide, or of one colour: nothing is set.
        {{"#.#.#"}, {"bbbbb"}},
        {{"#", ".", "#"}, {"b", "b", "b"}},
        {{"###", "###"}, {"bbb", "bbb"}},
        {{"...", "..."}, {"bbb", "bbb"}},
    };
    const Palette mask{{'W', 0x00FFFFFF}, {'b', 0}};
    for (const Case& c : cases) {
        TTestButton b(nullptr);
        auto glyph = GlyphOf(c.glyph, kLetters);
        b.SetGlyph(glyph.get());
        Into(b, sbsDisabled);
        const auto picture = b.CreateStateGlyph();
        EXPECT_EQ(RowsOf(*picture, mask), c.mask) << c.glyph[0];
        EXPECT_TRUE(picture->Monochrome());
        EXPECT_EQ(picture->TransparentColor(), graphics::clBlack);
    }
}

TEST(ShineGlyph, AGlyphOfOneColourStaysWholeTransparentUnderEveryEffect) {
    for (int effect = aiNormal; effect <= aiMaskLight; ++effect) {
        TTestButton b(nullptr);
        auto glyph = GlyphOf({"...", "..."}, kLetters);
        b.SetGlyph(glyph.get());
        b.SetActiveImage(static_cast<TActiveImageType>(effect));
        Into(b, sbsUpActive);
        EXPECT_EQ(RowsOf(*b.CreateStateGlyph(), kLetters), (Rows{"...", "..."})) << effect;
    }
    TTestButton none(nullptr);
    EXPECT_EQ(none.CreateStateGlyph(), nullptr);
}

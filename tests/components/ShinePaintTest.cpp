// The shine button painted on a hosted window: frames of every type and look, the flags that
// leave them out, the face (solid or gradient, of the state's colour set), the glyph and the
// caption with their layers and offsets, and a transparent button over a patterned parent.
#include "tests/components/ShineFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace shine_test;
using graphics::RGB;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Colours with different red and blue; the pressed set differs from the up set in every value.
struct ColourSet {
    graphics::TColor face, highlight, shadow, dark;
};
constexpr ColourSet kUp{RGB(0x11, 0x22, 0x33), RGB(0x44, 0x55, 0x66), RGB(0x77, 0x88, 0x99),
                        RGB(0xAA, 0xBB, 0xCC)};
constexpr ColourSet kPressed{RGB(0x13, 0x24, 0x35), RGB(0x46, 0x57, 0x68), RGB(0x79, 0x8A, 0x9B),
                             RGB(0xAC, 0xBD, 0xCE)};

void Dress(TShineBtnColors& set, const ColourSet& c) {
    set.SetColor(c.face);
    set.SetHighlight(c.highlight);
    set.SetShadow(c.shadow);
    set.SetDarkShadow(c.dark);
}

// f face, H highlight, S shadow, D dark shadow of the look's set; O the up set's dark shadow.
Palette LettersOf(const ColourSet& c) {
    return {{'f', graphics::PixelOf(c.face)},
            {'H', graphics::PixelOf(c.highlight)},
            {'S', graphics::PixelOf(c.shadow)},
            {'D', graphics::PixelOf(c.dark)},
            {'O', graphics::PixelOf(kUp.dark)}};
}

// The pixels of one colour in a part of the picture, relative to its top-left corner.
Pixels PixelsOf(const QImage& image, QRect area, std::uint32_t colour) {
    Pixels found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                found.insert({x - area.left(), y - area.top()});
            }
        }
    }
    return found;
}

Pixels Shifted(const Pixels& pixels, int dx, int dy) {
    Pixels out;
    for (const auto& [x, y] : pixels) {
        out.insert({x + dx, y + dy});
    }
    return out;
}

Pixels Without(Pixels pixels, const Pixels& others) {
    for (const auto& p : others) {
        pixels.erase(p);
    }
    return pixels;
}

}  // namespace

TEST(ShinePaint, FramesCoverTheirPixelsInEachTypeAndLook) {
    struct Case {
        TFrameType type;
        TShineButtonState state;
        Rows rows;  // a 6 x 5 button
    } cases[] = {
        {ftFlatFrame, sbsUp, {"HHHHHf", "HffffS", "HffffS", "HffffS", "fSSSSS"}},
        {ftFlatFrame, sbsDown, {"SSSSSf", "SffffH", "SffffH", "SffffH", "fHHHHH"}},
        {ftNormalFrame, sbsUpActive, {"HHHHHf", "HfffSD", "HfffSD", "HSSSSD", "fDDDDD"}},
        {ftNormalFrame, sbsDownActive, {"DDDDDf", "DSSSSH", "DSfffH", "DSfffH", "fHHHHH"}},
        // The outline is the up set's dark shadow, D in the raised look and O in the pressed one.
        {ftEnclosedFrame, sbsUp, {"DDDDDD", "DHHHfD", "DHffSD", "DfSSSD", "DDDDDD"}},
        {ftEnclosedFrame, sbsDown, {"OOOOOO", "OSSSfO", "OSffHO", "OfHHHO", "OOOOOO"}},
    };
    for (const Case& c : cases) {
        HostedWindow w;
        auto* b = w.Add(10, 10, 6, 5);
        Dress(*b->Colors(), kUp);
        Dress(*b->PressedColors(), kPressed);
        b->SetFrameType(c.type);
        Into(*b, c.state);
        const bool pressed = c.state == sbsDown || c.state == sbsDownActive;
        EXPECT_EQ(RowsOf(w.Grab(), {10, 10, 6, 5}, LettersOf(pressed ? kPressed : kUp)), c.rows)
            << "type " << int(c.type) << " state " << int(c.state);
    }
}

TEST(ShinePaint, EachStateDrawsItsFrameOnlyWhenItsFlagIsSet) {
    // Which flag governs the frame of each state; a disabled button forced from sbsDown included.
    enum Flag { Active, Up, DownF };
    const struct {
        TShineButtonState state;
        Flag flag;
    } cases[] = {{sbsDownActive, Active},
                 {sbsDown, DownF},
                 {sbsUpActive, Active},
                 {sbsUp, Up},
                 {sbsDisabled, Up}};
    for (const auto& c : cases) {
        for (const Flag off : {Active, Up, DownF}) {
            HostedWindow w;
            auto* b = w.Add(10, 10, 6, 5);
            Dress(*b->Colors(), kUp);
            Dress(*b->PressedColors(), kPressed);
            b->SetActiveFrame(off != Active);
            b->SetUpFrame(off != Up);
            b->SetDownFrame(off != DownF);
            Into(*b, c.state);
            const bool pressed = c.state == sbsDown || c.state == sbsDownActive;
            const char corner =
                RowsOf(w.Grab(), {10, 10, 1, 1}, LettersOf(pressed ? kPressed : kUp))[0][0];
            EXPECT_EQ(corner, off == c.flag ? 'f'
                              : pressed     ? 'D'
                                            : 'H')
                << "state " << int(c.state) << " flag off " << off;
        }
    }
}

TEST(ShinePaint, ADisabledButtonPaintsDisabledWhateverStateItHeld) {
    HostedWindow w;
    auto* b = w.Add(10, 10, 6, 5);
    Dress(*b->Colors(), kUp);
    Dress(*b->PressedColors(), kPressed);
    b->SetDownFrame(false);
    b->SetEnabled(false);
    b->SetGroupIndex(1);
    b->SetDown(true);  // accepted while disabled, which the paint then overrides
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(RowsOf(w.Grab(), {10, 10, 6, 5}, LettersOf(kUp)),
              (Rows{"HHHHHf", "HfffSD", "HfffSD", "HSSSSD", "fDDDDD"}));
    EXPECT_EQ(b->State(), sbsDisabled);
    // A press followed while it was disabled is forgotten by the paint: its release clicks not.
    auto* c = w.Add(30, 10, 20, 20);
    int clicks = 0;
    struct Counter {
        int* n;
        void Click(classes::TObject*) { ++*n; }
    } counter{&clicks};
    c->SetOnClick(classes::TNotifyEvent::Bind<&Counter::Click>(&counter));
    c->MouseDown(controls::mbLeft, controls::ssLeft, 5, 5);
    c->SetEnabled(false);
    w.Grab();
    c->MouseUp(controls::mbLeft, 0, 5, 5);
    EXPECT_EQ(clicks, 0);
}

TEST(ShinePaint, GradientsRunInTwoHundredFiftySixTruncatedSteps) {
    // From red to blue; where the strip is drawn one to one each step is one row or column.
    const std::pair<int, std::uint32_t> steps[] = {
        {0, 0xFF0000}, {1, 0xFE0001}, {128, 0x7F0080}, {255, 0x0000FF}};
    for (const bool vertical : {true, false}) {
        HostedWindow w(300, 300);
        auto* b = vertical ? w.Add(10, 10, 3, 256) : w.Add(10, 10, 256, 3);
        b->SetUpFrame(false);
        b->Colors()->SetColor(graphics::clRed);
        b->Colors()->SetGradColor(graphics::clBlue);
        b->Colors()->SetGradVertical(vertical);
        b->Colors()->SetGradation(true);
        const QImage image = w.Grab();
        for (const auto& [i, pixel] : steps) {
            const QPoint at = vertical ? QPoint(11, 10 + i) : QPoint(10 + i, 11);
            EXPECT_EQ(image.pixel(at) & 0xFFFFFF, pixel)
                << "step " << i << " vertical " << vertical;
        }
    }
    // The pressed states take the pressed set's face: here solid while the up face is a gradient.
    HostedWindow w;
    auto* b = w.Add(10, 10, 40, 20);
    b->SetUpFrame(false);
    b->SetDownFrame(false);
    b->Colors()->SetGradation(true);
    b->PressedColors()->SetColor(kPressed.face);
    Into(*b, sbsDown);
    const QImage image = w.Grab();
    EXPECT_EQ(PixelsOf(image, {10, 10, 40, 20}, graphics::PixelOf(kPressed.face)).size(), 800u);
}

TEST(ShinePaint, TheGlyphMovesWithThePressAndIsEtchedWhenDisabled) {
    const Palette glyphColours{{'.', 0x00103070}, {'#', 0x00204080}};
    auto glyph = GlyphOf({"....", ".##.", ".##.", "...."}, glyphColours);
    const graphics::TColor dh = RGB(0xF0, 0xE0, 0x10);
    const graphics::TColor ds = RGB(0x30, 0x20, 0x90);
    const Palette letters{{'f', graphics::PixelOf(kUp.face)},
                          {'#', 0x00204080},
                          {'H', graphics::PixelOf(dh)},
                          {'S', graphics::PixelOf(ds)},
                          {'g', 0x004A4A4A}};
    struct Case {
        TShineButtonState state;
        TDisabledImageType disabled;
        Rows rows;  // the 5 x 5 pixels from the glyph's point (10, 10)
    } cases[] = {
        {sbsUp, diDefault, {"fffff", "f##ff", "f##ff", "fffff", "fffff"}},
        {sbsDown, diDefault, {"fffff", "fffff", "ff##f", "ff##f", "fffff"}},
        {sbsDownActive, diDefault, {"fffff", "fffff", "ff##f", "ff##f", "fffff"}},
        // The mask in the highlight one pixel right and down, in the shadow on top of it.
        {sbsDisabled, diDefault, {"SSSff", "SHSHf", "SSSHf", "fHHHf", "fffff"}},
        {sbsDisabled, diGrayscale, {"fffff", "fggff", "fggff", "fffff", "fffff"}},
    };
    for (const Case& c : cases) {
        HostedWindow w;
        auto* b = w.Add(0, 0, 24, 24);
        b->SetUpFrame(false);
        b->SetDownFrame(false);
        b->SetActiveFrame(false);
        b->SetActiveImage(aiNormal);
        b->Colors()->SetColor(kUp.face);
        b->PressedColors()->SetColor(kUp.face);
        b->SetDisabledHighlight(dh);
        b->SetDisabledShadow(ds);
        b->SetDisabledImage(c.disabled);
        b->SetGlyph(glyph.get());
        Into(*b, c.state);
        EXPECT_EQ(RowsOf(w.Grab(), {10, 10, 5, 5}, letters), c.rows)
            << "state " << int(c.state) << " image " << int(c.disabled);
    }
}

TEST(ShinePaint, TheCaptionHasItsShadowHighlightDisabledAndPressedLayers) {
    const graphics::TColor text = RGB(0x10, 0x20, 0xC0);
    const graphics::TColor active = RGB(0xC0, 0x30, 0x10);
    const graphics::TColor shadow = RGB(0x50, 0x60, 0xE0);
    const graphics::TColor light = RGB(0xE0, 0x70, 0x40);
    const graphics::TColor dh = RGB(0xF0, 0xE0, 0x10);
    const graphics::TColor ds = RGB(0x30, 0x20, 0x90);
    const QRect area{0, 0, 60, 30};
    const auto paint = [&](TShineButtonState state, graphics::TColor fontShadow,
                           graphics::TColor fontHighlight) {
        HostedWindow w;
        auto* b = w.Add(0, 0, 60, 30);
        b->SetUpFrame(false);
        b->SetDownFrame(false);
        b->SetActiveFrame(false);
        b->SetCaption("W&g");
        b->Font()->SetColor(text);
        b->ActiveFont()->SetColor(active);
        b->SetFontShadow(fontShadow);
        b->SetFontHighlight(fontHighlight);
        b->SetDisabledHighlight(dh);
        b->SetDisabledShadow(ds);
        Into(*b, state);
        return w.Grab();
    };
    const auto px = graphics::PixelOf;
    const QImage plain = paint(sbsUp, graphics::clNone, graphics::clNone);
    const Pixels letters = PixelsOf(plain, area, px(text));
    ASSERT_GT(letters.size(), 20u);
    const Pixels below = Without(Shifted(letters, 1, 1), letters);
    const Pixels above = Without(Shifted(letters, -1, -1), letters);

    const QImage shadowed = paint(sbsUp, shadow, graphics::clNone);
    EXPECT_EQ(PixelsOf(shadowed, area, px(text)), letters);
    EXPECT_EQ(PixelsOf(shadowed, area, px(shadow)), below);

    const QImage lit = paint(sbsUp, graphics::clNone, light);
    EXPECT_EQ(PixelsOf(lit, area, px(light)), above);

    // Both: the shadow copy first, the highlight copy over it, the text on top.
    const QImage both = paint(sbsUp, shadow, light);
    EXPECT_EQ(PixelsOf(both, area, px(text)), letters);
    EXPECT_EQ(PixelsOf(both, area, px(light)), above);
    EXPECT_EQ(PixelsOf(both, area, px(shadow)), Without(below, above));

    // Disabled: the highlight right and down under the text in the shadow colour; the font's
    // own layers play no part.
    const QImage disabled = paint(sbsDisabled, shadow, light);
    EXPECT_EQ(PixelsOf(disabled, area, px(ds)), letters);
    EXPECT_EQ(PixelsOf(disabled, area, px(dh)), below);
    EXPECT_TRUE(PixelsOf(disabled, area, px(shadow)).empty());

    // Pressed: one pixel right and down; hot: in the active font.
    EXPECT_EQ(PixelsOf(paint(sbsDown, graphics::clNone, graphics::clNone), area, px(text)),
              Shifted(letters, 1, 1));
    EXPECT_EQ(PixelsOf(paint(sbsUpActive, graphics::clNone, graphics::clNone), area, px(active)),
              letters);
}

TEST(ShinePaint, ATransparentButtonShowsItsParentAndLeavesNoTraceOfItsHover) {
    HostedWindow w(120, 60);
    // The pattern beneath: a gradient button.
    auto* under = w.Add(0, 0, 120, 60);
    under->SetUpFrame(false);
    under->Colors()->SetColor(graphics::clRed);
    under->Colors()->SetGradColor(graphics::clLime);
    under->Colors()->SetGradation(true);
    const QImage pattern = w.Grab();
    auto* b = w.Add(20, 10, 60, 30);
    b->SetTransparent(true);
    b->SetUpFrame(false);
    b->SetCaption("OK");
    b->SetFrameType(ftEnclosedFrame);
    auto glyph = GlyphOf({"....", ".##.", ".##.", "...."}, {{'.', 0x00103070}, {'#', 0x00204080}});
    b->SetGlyph(glyph.get());
    w.Move({5, 5});
    const QImage before = w.Grab();
    EXPECT_EQ(before.pixel(22, 12), pattern.pixel(22, 12));  // no face of its own
    EXPECT_EQ(before.pixel(78, 38), pattern.pixel(78, 38));
    w.Move({50, 25});
    ASSERT_EQ(b->State(), sbsUpActive);
    EXPECT_NE(w.Grab(), before);  // hot: frame, outline, active caption
    w.Move({100, 50});
    ASSERT_EQ(b->State(), sbsUp);
    EXPECT_EQ(w.Grab(), before);
}

TEST(ShinePaint, TinyButtonsAndOversizedContentStayInsideTheirBounds) {
    // Odd sizes, a glyph larger than the button, captions with line breaks, ampersands, bytes
    // that are not UTF-8 and a NUL: whatever a state draws stays within the button.
    const Palette glyphColours{{'.', 0x00103070}, {'#', 0x00204080}};
    auto big = GlyphOf(Rows(40, std::string(40, '#')), glyphColours);
    big->ScanLine(39)[0] = 0x00103070;
    auto tiny = GlyphOf({"#"}, glyphColours);
    const std::string captions[] = {"", "a\r\nb&&c\nd&", std::string("x\xff\xfe\0y", 5)};
    for (const auto& [bw, bh] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2},
                                 std::pair{1, 30}, std::pair{30, 1}, std::pair{12, 9}}) {
        for (const TShineButtonState state :
             {sbsUp, sbsUpActive, sbsDownActive, sbsDown, sbsDisabled}) {
            for (const bool transparent : {false, true}) {
                HostedWindow w(80, 80);
                for (int i = 0; i < 3; ++i) {
                    auto* b = w.Add(20 + 15 * i, 30, bw, bh);
                    b->SetFrameType(static_cast<TFrameType>(i));
                    b->SetTransparent(transparent);
                    b->SetGlyph(i == 1 ? tiny.get() : big.get());
                    b->SetCaption(captions[i]);
                    b->SetActiveImage(aiFrameLight2);
                    b->SetFontShadow(graphics::clRed);
                    b->SetFontHighlight(graphics::clBlue);
                    Into(*b, state);
                }
                const QImage image = w.Grab();
                for (int y = 0; y < 80; ++y) {
                    for (int x = 0; x < 80; ++x) {
                        const bool inside = y >= 30 && y < 30 + bh && (x - 20) % 15 < bw &&
                                            x >= 20 && x < 20 + 15 * 2 + bw;
                        if (!inside) {
                            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu)
                                << x << "," << y << " size " << bw << "x" << bh << " state "
                                << int(state) << " transparent " << transparent;
                        }
                    }
                }
            }
        }
    }
}

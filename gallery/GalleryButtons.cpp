/*
 * Supplies the parts for showing a shine button in many looks: a small drawn glyph, a list of
 * states with their names, and rows that pair a caption with a function. A row's function sets
 * only the look of the button handed to it, while BringInto sets its state, so the two can be
 * combined freely. Nothing is kept between calls; the glyph and the rows are built anew each time
 * and belong to the caller.
 */
#include "gallery/GalleryButtons.h"

namespace gallery {

using namespace components;

std::unique_ptr<graphics::TBitmap> FolderGlyph() {
    constexpr std::uint32_t back = 0x00FF00FF;
    constexpr std::uint32_t edge = 0x00183870;
    constexpr std::uint32_t body = 0x002F6FD0;
    constexpr std::uint32_t shine = 0x00F0F0F0;
    // . background, e edge, b body, s light
    static const char* const rows[16] = {
        "................", "................", ".eeeee..........", ".ebbbbe.........",
        ".ebbbbbeeeeeeee.", ".ebbbbbbbbbbbbe.", ".ebsssbbbbbbbbe.", ".ebsbbbbbbbbbbe.",
        ".ebbbbbbbbbbbbe.", ".ebbbbbbbbbbbbe.", ".ebbbbbbbbbbbbe.", ".ebbbbbbbbbbbbe.",
        ".ebbbbbbbbbbbbe.", ".eeeeeeeeeeeeee.", "................", "................"};
    auto glyph = std::make_unique<graphics::TBitmap>();
    // The size comes first, as the loop writes straight into the 16 scan lines.
    glyph->SetWidth(16);
    glyph->SetHeight(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const char c = rows[y][x];
            // A character other than e, b or s gives the background. In row 6, ".ebsssbbbbbbbbe.",
            // x = 0 is background, 1 edge, 2 body and 3 to 5 light.
            glyph->ScanLine(y)[x] = c == 'e' ? edge : c == 'b' ? body : c == 's' ? shine : back;
        }
    }
    return glyph;
}

const TShineButtonState kStates[5] = {sbsUp, sbsUpActive, sbsDownActive, sbsDown, sbsDisabled};

const char* StateName(TShineButtonState state) {
    switch (state) {
        case sbsDownActive:
            return "sbsDownActive";
        case sbsDown:
            return "sbsDown";
        case sbsUpActive:
            return "sbsUpActive";
        case sbsUp:
            return "sbsUp";
        case sbsDisabled:
            return "sbsDisabled";
    }
    // Reached only by a value outside the cases. With no default above, a compiler can still warn
    // when a new state has no name.
    return "";
}

// Expects a button still up and enabled, because nothing here undoes an earlier state: sbsUp
// changes nothing, so a button disabled before would stay disabled.
void BringInto(TShineSpeedButton& button, TShineButtonState state) {
    switch (state) {
        case sbsDownActive:
        case sbsDown:
            button.SetGroupIndex(99);
            button.SetDown(true);
            // Both down states share the steps above; only the active one also has the pointer
            // enter.
            if (state == sbsDownActive) {
                button.MouseEnter(0, 0, 0);
            }
            break;
        case sbsUpActive:
            button.MouseEnter(0, 0, 0);
            break;
        case sbsUp:
            break;
        case sbsDisabled:
            button.SetEnabled(false);
            break;
    }
}

std::vector<Row> Rows() {
    // Indexed by the enum's value, so the names must keep the order of TActiveImageType, starting
    // at aiNormal = 0: i = 2 gives the caption "ActiveImage = aiHalfLight". The names below follow
    // TDisabledImageType in the same way.
    static const char* const active[] = {"aiNormal",      "aiXorLight", "aiHalfLight",
                                         "aiQuaterLight", "aiAddLight", "aiFrameLight",
                                         "aiFrameLight2", "aiMaskLight"};
    static const char* const disabled[] = {"diDefault", "diGrayscale", "diAlphaHalfTrans",
                                           "diAlphaQuaterTrans", "diMaskTrans"};
    std::vector<Row> rows;
    for (int i = aiNormal; i <= aiMaskLight; ++i) {
        // Captures i by value, since the function is called after the loop has ended.
        rows.push_back({std::string("ActiveImage = ") + active[i], [i](TShineSpeedButton& b) {
                            b.SetActiveImage(static_cast<TActiveImageType>(i));
                        }});
    }
    for (int i = diDefault; i <= diMaskTrans; ++i) {
        rows.push_back({std::string("DisabledImage = ") + disabled[i], [i](TShineSpeedButton& b) {
                            b.SetDisabledImage(static_cast<TDisabledImageType>(i));
                        }});
    }
    // From here on a row sets several properties at once and its caption is written by hand, so
    // change the two together.
    rows.push_back({"ftFlatFrame, FontShadow", [](TShineSpeedButton& b) {
                        b.SetFrameType(ftFlatFrame);
                        b.SetFontShadow(graphics::clSilver);
                    }});
    // Sets no frame type, so the caption holds for a button whose frame is still ftNormalFrame.
    rows.push_back({"ftNormalFrame, gradient", [](TShineSpeedButton& b) {
                        b.Colors()->SetGradColor(graphics::RGB(0x90, 0xB0, 0xE0));
                        b.Colors()->SetGradation(true);
                    }});
    rows.push_back({"ftEnclosedFrame, vertical", [](TShineSpeedButton& b) {
                        b.SetFrameType(ftEnclosedFrame);
                        b.Colors()->SetColor(graphics::clWhite);
                        b.Colors()->SetGradColor(graphics::RGB(0xF0, 0xC0, 0x80));
                        b.Colors()->SetGradVertical(true);
                        b.Colors()->SetGradation(true);
                        b.SetFontHighlight(graphics::clWhite);
                    }});
    return rows;
}

}  // namespace gallery

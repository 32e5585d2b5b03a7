// Painting the shine button: the face, the glyph and caption, the frame.
#include "components/ShineSpdBtn.h"

namespace components {

namespace {

using graphics::TCanvas;

// sbsDisabled is neither pressed nor active, so a disabled button takes the up colours and the
// plain font, and its glyph and caption are not shifted.
bool Pressed(TShineButtonState state) {
    return state == sbsDownActive || state == sbsDown;
}

bool Active(TShineButtonState state) {
    return state == sbsDownActive || state == sbsUpActive;
}

// One step of the face gradient: each channel from `from` (step 0) to `to` (step 255), the
// division truncated toward zero.
std::uint32_t GradientStep(std::uint32_t from, std::uint32_t to, int i) {
    std::uint32_t pixel = 0;
    for (const int shift : {16, 8, 0}) {
        // The channels are signed because g - c is negative when the gradient darkens: from 200 to
        // 100 at step 128 gives 200 + (-100 * 128 / 255) = 200 - 50 = 150. The result stays
        // between c and g, so it fits its 8 bits and cannot spill into the next channel.
        const int c = static_cast<int>((from >> shift) & 0xFF);
        const int g = static_cast<int>((to >> shift) & 0xFF);
        pixel |= static_cast<std::uint32_t>(c + (g - c) * i / 255) << shift;
    }
    return pixel;
}

}  // namespace

// The set stays owned by the button; callers only borrow it while they draw.
TShineBtnColors* TShineSpeedButton::StateColors() const {
    return Pressed(FState) ? FPressedColors.get() : FColors.get();
}

void TShineSpeedButton::Paint() {
    // Settled before anything is drawn, since the colours, font, glyph and frame are all chosen
    // from FState. Painting a disabled button therefore changes its state and also ends a drag.
    if (!GetEnabled()) {
        FState = sbsDisabled;
        FDragging = false;
    }
    // Drawn straight on the control's canvas, because copying a whole buffer would cover what lies
    // behind the button.
    if (FTransparent) {
        BackDraw(Canvas());
        ImageDraw(Canvas());
        FrameDraw(Canvas());
        return;
    }
    // Drawn whole off the screen and copied in one go, so no half-painted button is seen.
    graphics::TBitmap buffer;
    buffer.SetHandleType(graphics::bmDDB);
    buffer.SetWidth(Width());
    buffer.SetHeight(Height());
    // The order matters: the face fills the whole client area and would wipe out anything drawn
    // earlier, and the frame goes over the glyph and caption where they reach the edge.
    BackDraw(buffer.Canvas());
    ImageDraw(buffer.Canvas());
    FrameDraw(buffer.Canvas());
    Canvas()->Draw(0, 0, &buffer);
}

void TShineSpeedButton::BackDraw(TCanvas* Canvas) {
    if (FTransparent) {
        return;
    }
    const TShineBtnColors& colours = *StateColors();
    const graphics::TRect client{0, 0, Width(), Height()};
    if (!colours.Gradation()) {
        Canvas->Brush()->SetStyle(graphics::bsSolid);
        Canvas->Brush()->SetColor(colours.Color());
        Canvas->FillRect(client);
        return;
    }
    // The gradient is made as a strip of 256 pixels, one for each step, and stretched over the
    // face, so the number of steps computed does not depend on the button's size.
    graphics::TBitmap strip;
    strip.SetHandleType(graphics::bmDIB);
    // With 32 bits a pixel, one element of a scan line is one pixel, so a GradientStep result can
    // be stored as it is.
    strip.SetPixelFormat(graphics::pf32bit);
    const std::uint32_t from = ColorToPixel(colours.Color());
    const std::uint32_t to = ColorToPixel(colours.GradColor());
    const bool vertical = colours.GradVertical();
    strip.SetWidth(vertical ? 1 : 256);
    strip.SetHeight(vertical ? 256 : 1);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t pixel = GradientStep(from, to, i);
        // A vertical strip has one pixel in each of 256 rows, a horizontal one has all of them in
        // row 0.
        if (vertical) {
            strip.ScanLine(i)[0] = pixel;
        } else {
            strip.ScanLine(0)[i] = pixel;
        }
    }
    Canvas->StretchDraw(client, &strip);
}

void TShineSpeedButton::FrameDraw(TCanvas* Canvas) {
    graphics::TPen& pen = *Canvas->Pen();
    pen.SetStyle(graphics::psSolid);
    pen.SetWidth(1);
    pen.SetMode(graphics::pmCopy);
    bool framed = false;
    // Active goes before down: sbsDownActive is framed by FActiveFrame, and FDownFrame counts only
    // for a pressed button that is not active.
    switch (FState) {
        case sbsDownActive:
        case sbsUpActive:
            framed = FActiveFrame;
            break;
        case sbsDown:
            framed = FDownFrame;
            break;
        case sbsUp:
        case sbsDisabled:
            framed = FUpFrame;
            break;
    }
    if (!framed) {
        return;
    }
    const bool pressed = Pressed(FState);
    const TShineBtnColors& c = *StateColors();
    const int W = Width();
    const int H = Height();
    // Two lines from one corner point, the end points left out.
    const auto corner = [&](TColor colour, int x, int y, int x1, int y1, int x2, int y2) {
        // LineTo leaves out its end point and moves the pen position, hence the second MoveTo. In
        // a flat frame of 20 by 10, the first corner covers x 0 to 18 and y 0 to 8, the second x
        // 19 to 1 and y 9 to 1, so pixels (19, 0) and (0, 9) keep the face.
        pen.SetColor(colour);
        Canvas->MoveTo(x, y);
        Canvas->LineTo(x1, y1);
        Canvas->MoveTo(x, y);
        Canvas->LineTo(x2, y2);
    };
    switch (FFrameType) {
        case ftFlatFrame:
            corner(pressed ? c.Shadow() : c.Highlight(), 0, 0, W - 1, 0, 0, H - 1);
            corner(pressed ? c.Highlight() : c.Shadow(), W - 1, H - 1, 0, H - 1, W - 1, 0);
            break;
        case ftNormalFrame:
            // The double line marks the dark side: at the top left when pressed, at the bottom
            // right when up. The single highlight line takes the opposite side.
            if (pressed) {
                corner(c.Shadow(), 1, 1, W - 1, 1, 1, H - 1);
                corner(c.DarkShadow(), 0, 0, W - 1, 0, 0, H - 1);
                corner(c.Highlight(), W - 1, H - 1, 0, H - 1, W - 1, 0);
            } else {
                corner(c.Shadow(), W - 2, H - 2, 0, H - 2, W - 2, 0);
                corner(c.DarkShadow(), W - 1, H - 1, 0, H - 1, W - 1, 0);
                corner(c.Highlight(), 0, 0, W - 1, 0, 0, H - 1);
            }
            break;
        case ftEnclosedFrame:
            // The bevel lies one pixel in from the edge, which leaves the outermost pixels to the
            // outline.
            corner(pressed ? c.Shadow() : c.Highlight(), 1, 1, W - 2, 1, 1, H - 2);
            corner(pressed ? c.Highlight() : c.Shadow(), W - 2, H - 2, 1, H - 2, W - 2, 1);
            // The outline is the up set's, in the pressed look too.
            pen.SetColor(FColors->DarkShadow());
            Canvas->Rectangle(0, 0, W, H);
            break;
    }
}

void TShineSpeedButton::ImageDraw(TCanvas* Canvas) {
    // The font is set before CalcDrawPosition gets the canvas, so any measuring there is done in
    // the font the caption is drawn with.
    Canvas->SetFont(Active(FState) ? FActiveFont.get() : FFont.get());
    // May be null, in which case only the caption is drawn.
    const std::unique_ptr<graphics::TBitmap> picture = CreateStateGlyph();
    graphics::TPoint at;
    graphics::TRect textRect;
    CalcDrawPosition(Canvas, at, textRect);
    const bool pressed = Pressed(FState);
    if (picture) {
        if (pressed) {
            ++at.X;
            ++at.Y;
        }
        // With any other FDisabledImage, the disabled picture is drawn like that of the other
        // states.
        if (FState == sbsDisabled && FDisabledImage == diDefault) {
            // The edge mask etched: in the highlight one pixel right and down, then in the
            // shadow on top. The brush is realised by Handle before the mask's two colours are
            // set, since realising it sets the background colour too.
            const int w = picture->Width();
            const int h = picture->Height();
            for (const auto& [colour, offset] :
                 {std::pair{FDisabledHighlight, 1}, std::pair{FDisabledShadow, 0}}) {
                Canvas->Brush()->SetColor(colour);
                graphics::HDC dc = Canvas->Handle();
                // Where the source is white the raster operation paints the brush colour, and
                // where it is black it keeps the destination. In a monochrome mask, 0 bits take
                // the text colour and 1 bits the background colour, so these two settings make the
                // 1 bits the painted ones.
                graphics::SetTextColor(dc, 0x000000);
                graphics::SetBkColor(dc, 0xFFFFFF);
                graphics::BitBlt(dc, at.X + offset, at.Y + offset, w, h,
                                 picture->Canvas()->Handle(), 0, 0, graphics::DSPDxax);
            }
        } else {
            Canvas->Brush()->SetStyle(graphics::bsClear);
            Canvas->Draw(at.X, at.Y, picture.get());
        }
    }
    if (GetText().empty()) {
        return;
    }
    const std::string caption = GetText();
    if (pressed) {
        graphics::OffsetRect(textRect, 1, 1);
    }
    // A clear brush keeps the text from being drawn on a filled box.
    Canvas->Brush()->SetStyle(graphics::bsClear);
    graphics::TFont& font = *Canvas->Font();
    // Each output in the colour the canvas font has then (the mask above left the text colour
    // black).
    const auto output = [&] {
        // The lambda reads the font and textRect by reference, so each call uses the colour and
        // offset set just before it.
        graphics::SetTextColor(Canvas->Handle(), font.Color());
        graphics::DrawTextA(Canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()),
                            &textRect, graphics::DT_CENTER | graphics::DT_VCENTER);
    };
    // Etched like the glyph: highlight one pixel right and down, then shadow over it in place.
    // FFontShadow and FFontHighlight play no part here.
    if (FState == sbsDisabled) {
        font.SetColor(FDisabledHighlight);
        graphics::OffsetRect(textRect, 1, 1);
        output();
        font.SetColor(FDisabledShadow);
        graphics::OffsetRect(textRect, -1, -1);
        output();
        return;
    }
    // Kept because the shadow and highlight passes overwrite the font's colour.
    const TColor own = font.Color();
    // clNone switches a pass off. Each pass undoes its own offset, so either can be skipped
    // without moving the others: with the rectangle's left at 10, the shadow is drawn at 11, the
    // highlight at 9 and the caption at 10.
    if (FFontShadow != graphics::clNone) {
        font.SetColor(FFontShadow);
        graphics::OffsetRect(textRect, 1, 1);
        output();
        graphics::OffsetRect(textRect, -1, -1);
    }
    if (FFontHighlight != graphics::clNone) {
        font.SetColor(FFontHighlight);
        graphics::OffsetRect(textRect, -1, -1);
        output();
        graphics::OffsetRect(textRect, 1, 1);
    }
    // The caption proper comes last, so it lies on top of its shadow and highlight.
    font.SetColor(own);
    output();
}

}  // namespace components

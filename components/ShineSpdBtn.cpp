/*
 * Gives a graphic push button its property tables, colour sets, change handling and the placing of
 * glyph and caption. The tables at the top go into the ClassInfo of the colour set and of the
 * button, so a property written through them runs the same setter that code calls directly. The
 * button owns two colour sets, two fonts, a glyph and a timer; the sets, fonts and glyph report
 * their changes to handlers bound to the button, and these end in Invalidate(). The layout is not
 * stored: CalcDrawPosition works it out from the current fields at each call, so setters only need
 * to ask for a repaint.
 */
#include "components/ShineSpdBtn.h"

#include "platform/classes/Palette.h"
#include "platform/controls/ControlProperties.h"
#include "platform/controls/WinControl.h"

#include <algorithm>

namespace components {

namespace {

using classes::TPropInfo;
using classes::TPropKind;
using classes::TPropValue;
using graphics::ColorIdents;

// Numbers, enumerators and colours all widen to std::int64_t here, so their defaults end up as the
// same kind of TPropValue. Booleans do not come through here; the tables wrap them in TPropValue
// directly and they stay booleans.
TPropValue Int(std::int64_t value) {
    return TPropValue(value);
}

// Pairs each value with the name the FrameType entry below shows for it. A frame type added to the
// enumeration needs its pair here too; the same holds for the three tables that follow.
constexpr classes::TIdent kFrameTypes[] = {{ftFlatFrame, "ftFlatFrame"},
                                           {ftNormalFrame, "ftNormalFrame"},
                                           {ftEnclosedFrame, "ftEnclosedFrame"}};
constexpr classes::TIdent kActiveImages[] = {
    {aiNormal, "aiNormal"},           {aiXorLight, "aiXorLight"},  {aiHalfLight, "aiHalfLight"},
    {aiQuaterLight, "aiQuaterLight"}, {aiAddLight, "aiAddLight"},  {aiFrameLight, "aiFrameLight"},
    {aiFrameLight2, "aiFrameLight2"}, {aiMaskLight, "aiMaskLight"}};
constexpr classes::TIdent kDisabledImages[] = {{diDefault, "diDefault"},
                                               {diGrayscale, "diGrayscale"},
                                               {diAlphaHalfTrans, "diAlphaHalfTrans"},
                                               {diAlphaQuaterTrans, "diAlphaQuaterTrans"},
                                               {diMaskTrans, "diMaskTrans"}};
constexpr classes::TIdent kLayouts[] = {{controls::blGlyphLeft, "blGlyphLeft"},
                                        {controls::blGlyphRight, "blGlyphRight"},
                                        {controls::blGlyphTop, "blGlyphTop"},
                                        {controls::blGlyphBottom, "blGlyphBottom"}};

using C = TShineBtnColors;
// Color alone has no default: the button starts its two sets with different colours, clBtnFace and
// clBtnHighlight, so no single value would fit both.
const TPropInfo kColorsProperties[] = {
    {"Highlight", Int(kShineBtnColorsDefaults.Highlight), classes::ReadProperty<C, &C::Highlight>,
     classes::WriteProperty<C, &C::SetHighlight>, TPropKind::pkValue, ColorIdents()},
    {"Shadow", Int(kShineBtnColorsDefaults.Shadow), classes::ReadProperty<C, &C::Shadow>,
     classes::WriteProperty<C, &C::SetShadow>, TPropKind::pkValue, ColorIdents()},
    {"DarkShadow", Int(kShineBtnColorsDefaults.DarkShadow),
     classes::ReadProperty<C, &C::DarkShadow>, classes::WriteProperty<C, &C::SetDarkShadow>,
     TPropKind::pkValue, ColorIdents()},
    {"GradColor", Int(kShineBtnColorsDefaults.GradColor), classes::ReadProperty<C, &C::GradColor>,
     classes::WriteProperty<C, &C::SetGradColor>, TPropKind::pkValue, ColorIdents()},
    {"GradVertical", TPropValue(kShineBtnColorsDefaults.GradVertical),
     classes::ReadProperty<C, &C::GradVertical>, classes::WriteProperty<C, &C::SetGradVertical>},
    {"Gradation", TPropValue(kShineBtnColorsDefaults.Gradation),
     classes::ReadProperty<C, &C::Gradation>, classes::WriteProperty<C, &C::SetGradation>},
    {"Color", std::nullopt, classes::ReadProperty<C, &C::Color>,
     classes::WriteProperty<C, &C::SetColor>, TPropKind::pkValue, ColorIdents()},
};

using B = TShineSpeedButton;
// This and the four functions below exist to be template arguments of classes::SubObject, which
// needs a plain function from button to object. The objects they return belong to the button and
// go with it.
TShineBtnColors* ColorsOf(B& b) {
    return b.Colors();
}
TShineBtnColors* PressedColorsOf(B& b) {
    return b.PressedColors();
}
graphics::TFont* FontOf(B& b) {
    return b.Font();
}
graphics::TFont* ActiveFontOf(B& b) {
    return b.ActiveFont();
}
graphics::TBitmap* GlyphOf(B& b) {
    return b.Glyph();
}

// Builds the entry of a colour property: an ordinary value whose identifiers are the colour names,
// so each colour entry of the button gets the same kind and name list.
TPropInfo Colour(std::string_view name, TColor def, TPropValue (*get)(const classes::TPersistent&),
                 void (*set)(classes::TPersistent&, const TPropValue&)) {
    return {name, Int(def), get, set, TPropKind::pkValue, ColorIdents()};
}

// Builds the entry of a property that is itself an object. It has neither default nor getter nor
// setter; the object is reached through `object`. Code going through a table therefore has to look
// at the kind before it calls the getter or setter.
TPropInfo Object(std::string_view name, classes::TPersistent* (*object)(classes::TPersistent&)) {
    return {name, std::nullopt, nullptr, nullptr, TPropKind::pkObject, {}, object};
}

// Some entries are made by function calls, so the table may be filled only at start-up. It has to
// stay above TShineSpeedButton::ClassInfo, which takes it: within one file such objects are
// initialised in the order of their definitions.
const TPropInfo kButtonProperties[] = {
    {"GroupIndex", Int(kShineSpeedButtonDefaults.GroupIndex),
     classes::ReadProperty<B, &B::GroupIndex>, classes::WriteProperty<B, &B::SetGroupIndex>},
    {"Down", TPropValue(kShineSpeedButtonDefaults.Down), classes::ReadProperty<B, &B::Down>,
     classes::WriteProperty<B, &B::SetDown>},
    {"ClickDownHook", TPropValue(kShineSpeedButtonDefaults.ClickDownHook),
     classes::ReadProperty<B, &B::ClickDownHook>, classes::WriteProperty<B, &B::SetClickDownHook>},
    {"AccelCharDown", TPropValue(kShineSpeedButtonDefaults.AccelCharDown),
     classes::ReadProperty<B, &B::AccelCharDown>, classes::WriteProperty<B, &B::SetAccelCharDown>},
    {"FrameType", Int(kShineSpeedButtonDefaults.FrameType), classes::ReadProperty<B, &B::FrameType>,
     classes::WriteProperty<B, &B::SetFrameType>, TPropKind::pkValue, kFrameTypes},
    {"Transparent", TPropValue(kShineSpeedButtonDefaults.Transparent),
     classes::ReadProperty<B, &B::Transparent>, classes::WriteProperty<B, &B::SetTransparent>},
    {"ActiveFrame", TPropValue(kShineSpeedButtonDefaults.ActiveFrame),
     classes::ReadProperty<B, &B::ActiveFrame>, classes::WriteProperty<B, &B::SetActiveFrame>},
    {"UpFrame", TPropValue(kShineSpeedButtonDefaults.UpFrame),
     classes::ReadProperty<B, &B::UpFrame>, classes::WriteProperty<B, &B::SetUpFrame>},
    {"DownFrame", TPropValue(kShineSpeedButtonDefaults.DownFrame),
     classes::ReadProperty<B, &B::DownFrame>, classes::WriteProperty<B, &B::SetDownFrame>},
    {"ActiveImage", Int(kShineSpeedButtonDefaults.ActiveImage),
     classes::ReadProperty<B, &B::ActiveImage>, classes::WriteProperty<B, &B::SetActiveImage>,
     TPropKind::pkValue, kActiveImages},
    {"DisabledImage", Int(kShineSpeedButtonDefaults.DisabledImage),
     classes::ReadProperty<B, &B::DisabledImage>, classes::WriteProperty<B, &B::SetDisabledImage>,
     TPropKind::pkValue, kDisabledImages},
    Colour("DisabledHighlight", kShineSpeedButtonDefaults.DisabledHighlight,
           classes::ReadProperty<B, &B::DisabledHighlight>,
           classes::WriteProperty<B, &B::SetDisabledHighlight>),
    Colour("DisabledShadow", kShineSpeedButtonDefaults.DisabledShadow,
           classes::ReadProperty<B, &B::DisabledShadow>,
           classes::WriteProperty<B, &B::SetDisabledShadow>),
    Object("Colors", classes::SubObject<B, &ColorsOf>),
    Object("PressedColors", classes::SubObject<B, &PressedColorsOf>),
    Colour("ShineColor", kShineSpeedButtonDefaults.ShineColor,
           classes::ReadProperty<B, &B::ShineColor>, classes::WriteProperty<B, &B::SetShineColor>),
    Object("Font", classes::SubObject<B, &FontOf>),
    Colour("FontHighlight", kShineSpeedButtonDefaults.FontHighlight,
           classes::ReadProperty<B, &B::FontHighlight>,
           classes::WriteProperty<B, &B::SetFontHighlight>),
    Colour("FontShadow", kShineSpeedButtonDefaults.FontShadow,
           classes::ReadProperty<B, &B::FontShadow>, classes::WriteProperty<B, &B::SetFontShadow>),
    Object("ActiveFont", classes::SubObject<B, &ActiveFontOf>),
    {"AllowAllUp", TPropValue(kShineSpeedButtonDefaults.AllowAllUp),
     classes::ReadProperty<B, &B::AllowAllUp>, classes::WriteProperty<B, &B::SetAllowAllUp>},
    {"Layout", Int(kShineSpeedButtonDefaults.Layout), classes::ReadProperty<B, &B::Layout>,
     classes::WriteProperty<B, &B::SetLayout>, TPropKind::pkValue, kLayouts},
    {"Margin", Int(kShineSpeedButtonDefaults.Margin), classes::ReadProperty<B, &B::Margin>,
     classes::WriteProperty<B, &B::SetMargin>},
    {"Spacing", Int(kShineSpeedButtonDefaults.Spacing), classes::ReadProperty<B, &B::Spacing>,
     classes::WriteProperty<B, &B::SetSpacing>},
    Object("Glyph", classes::SubObject<B, &GlyphOf>),
    // Inherited, published again.
    controls::published::Align(),
    controls::published::Anchors(),
    controls::published::BiDiMode(),
    controls::published::Caption(),
    controls::published::Constraints(),
    controls::published::Enabled(),
    controls::published::ParentBiDiMode(),
    controls::published::ParentShowHint(),
    controls::published::ShowHint(),
    controls::published::Visible(),
};

}  // namespace

// ---- TShineBtnColors ----

const classes::TPersistentClass TShineBtnColors::ClassInfo{
    "TShineBtnColors", &classes::TPersistent::ClassInfo, kColorsProperties, nullptr};

TShineBtnColors::TShineBtnColors() = default;

TShineBtnColors::~TShineBtnColors() {
    // With the event cleared, a Changed() from here on finds no handler, so the button is not
    // called back by a set that is going away.
    FOnChange = {};
}

// Writes the fields directly instead of through the setters, so seven fields change without seven
// events; the callers raise the event afterwards. FOnChange is left out on purpose of ownership:
// the destination goes on reporting to its own button. A new colour field must be added here or
// assignments will drop it.
void TShineBtnColors::CopyInto(TShineBtnColors& Dest) const {
    Dest.FColor = FColor;
    Dest.FHighlight = FHighlight;
    Dest.FShadow = FShadow;
    Dest.FDarkShadow = FDarkShadow;
    Dest.FGradColor = FGradColor;
    Dest.FGradVertical = FGradVertical;
    Dest.FGradation = FGradation;
}

// A source of another class, or null, skips the copy and is left to the base class. When that
// raises its error, the Changed() at the end is not reached. With a colour set as source, the
// handler can run more than once for one assignment, as AssignTo reports a change too, so it must
// bear repeated calls.
void TShineBtnColors::Assign(const classes::TPersistent* Source) {
    if (const auto* source = dynamic_cast<const TShineBtnColors*>(Source)) {
        source->CopyInto(*this);
    }
    // Runs the source's AssignTo, or raises the assignment error when Source is no colour set.
    TPersistent::Assign(Source);
    Changed();
}

// The other half of Assign: the source is asked to write itself into Dest. The event raised is
// that of Dest, whose fields changed, not that of this object. A destination of another class is
// passed on to the base.
void TShineBtnColors::AssignTo(classes::TPersistent* Dest) const {
    if (auto* dest = dynamic_cast<TShineBtnColors*>(Dest)) {
        CopyInto(*dest);
        dest->Changed();
        return;
    }
    TPersistent::AssignTo(Dest);
}

// The check lets a set be used before a handler is attached, as the button's constructor does when
// it gives the first colour.
void TShineBtnColors::Changed() {
    if (FOnChange.Assigned()) {
        FOnChange(this);
    }
}

// Makes one setter from a property name: Highlight gives SetHighlight, which stores into
// FHighlight. An equal value returns without an event, so writing the same colour again costs no
// repaint of the button.
#define SHINE_COLORS_SETTER(Name, Type)           \
    void TShineBtnColors::Set##Name(Type Value) { \
        if (Value != F##Name) {                   \
            F##Name = Value;                      \
            Changed();                            \
        }                                         \
    }
SHINE_COLORS_SETTER(Highlight, TColor)
SHINE_COLORS_SETTER(Shadow, TColor)
SHINE_COLORS_SETTER(DarkShadow, TColor)
SHINE_COLORS_SETTER(GradColor, TColor)
SHINE_COLORS_SETTER(GradVertical, bool)
SHINE_COLORS_SETTER(Gradation, bool)
SHINE_COLORS_SETTER(Color, TColor)
#undef SHINE_COLORS_SETTER

// ---- TShineSpeedButton ----

const classes::TPersistentClass TShineSpeedButton::ClassInfo{
    "TShineSpeedButton", &controls::TGraphicControl::ClassInfo, kButtonProperties,
    [](classes::TComponent* owner) -> classes::TComponent* {
        return new TShineSpeedButton(owner);
    }};

// The colour sets and fonts get their first colours before their handler is attached, so these
// calls do not reach the half-built button. The glyph gets its handler first, so a change reported
// by SetTransparentColor would already run GlyphOnChange; FGlyph is set by then, as that handler
// needs.
TShineSpeedButton::TShineSpeedButton(classes::TComponent* AOwner) : TGraphicControl(AOwner) {
    using namespace controls;
    // csOpaque is the bit that SetTransparent later clears and sets again; the other two stay as
    // given here.
    SetControlStyle(csCaptureMouse | csOpaque | csDoubleClicks);
    FProxyButton = nullptr;
    FState = sbsUp;
    const auto onChange =
        classes::TNotifyEvent::Bind<&TShineSpeedButton::FontsAndColorsOnChange>(this);
    FColors = std::make_unique<TShineBtnColors>();
    FColors->SetColor(graphics::clBtnFace);
    FColors->SetOnChange(onChange);
    FPressedColors = std::make_unique<TShineBtnColors>();
    FPressedColors->SetColor(graphics::clBtnHighlight);
    FPressedColors->SetOnChange(onChange);
    FFont = std::make_unique<graphics::TFont>();
    FFont->SetColor(graphics::clBtnText);
    FFont->SetOnChange(onChange);
    FActiveFont = std::make_unique<graphics::TFont>();
    FActiveFont->SetColor(graphics::clHighlight);
    FActiveFont->SetOnChange(onChange);
    FGlyph = std::make_unique<graphics::TBitmap>();
    FGlyph->SetOnChange(classes::TNotifyEvent::Bind<&TShineSpeedButton::GlyphOnChange>(this));
    FGlyph->SetTransparentColor(graphics::clOlive);
    FMouseInControl = false;
    FOnMouseEnter = {};
    FOnMouseLeave = {};
    FDragging = false;
    SetBounds(Left(), Top(), 25, 25);
    SetCaption("");
    // The timer is created switched off and gets its handler last. The interval is in
    // milliseconds, so once enabled it ticks about five times a second.
    FActiveButtonTimer = new TTimer(this);
    FActiveButtonTimer->SetInterval(200);
    FActiveButtonTimer->SetEnabled(false);
    FActiveButtonTimer->SetOnTimer(
        classes::TNotifyEvent::Bind<&TShineSpeedButton::ActiveButtonTimerOnTimer>(this));
}

TShineSpeedButton::~TShineSpeedButton() {
    // The timer goes first because its handler is bound to this button: no tick can then arrive
    // when the glyph, colours or fonts are already gone.
    delete FActiveButtonTimer;
    FGlyph.reset();
    FColors.reset();
    FPressedColors.reset();
    FFont.reset();
    FActiveFont.reset();
}

void TShineSpeedButton::Loaded() {
    TGraphicControl::Loaded();
}

// Makes the setters whose only effect is on the picture: store, then repaint, and nothing at all
// for an equal value. Layout, Margin and Spacing fit in here because the positions are calculated
// anew from them. A property that also touches the group or the control style needs a setter
// written out, as below.
#define SHINE_BUTTON_SETTER(Name, Type)             \
    void TShineSpeedButton::Set##Name(Type Value) { \
        if (Value != F##Name) {                     \
            F##Name = Value;                        \
            Invalidate();                           \
        }                                           \
    }
SHINE_BUTTON_SETTER(ClickDownHook, bool)
SHINE_BUTTON_SETTER(AccelCharDown, bool)
SHINE_BUTTON_SETTER(FrameType, TFrameType)
SHINE_BUTTON_SETTER(ActiveFrame, bool)
SHINE_BUTTON_SETTER(UpFrame, bool)
SHINE_BUTTON_SETTER(DownFrame, bool)
SHINE_BUTTON_SETTER(ActiveImage, TActiveImageType)
SHINE_BUTTON_SETTER(DisabledImage, TDisabledImageType)
SHINE_BUTTON_SETTER(DisabledHighlight, TColor)
SHINE_BUTTON_SETTER(DisabledShadow, TColor)
SHINE_BUTTON_SETTER(ShineColor, TColor)
SHINE_BUTTON_SETTER(Layout, TButtonLayout)
SHINE_BUTTON_SETTER(Margin, int)
SHINE_BUTTON_SETTER(Spacing, int)
#undef SHINE_BUTTON_SETTER

void TShineSpeedButton::SetTransparent(bool Value) {
    // Without a change neither the style nor the picture needs touching.
    if (Value == FTransparent) {
        return;
    }
    FTransparent = Value;
    // An opaque control promises to cover its whole area, so a transparent button must not carry
    // csOpaque, or what lies behind it may be left unpainted. The masks change this one bit and
    // keep the rest of the style.
    if (Value) {
        SetControlStyle(ControlStyle() & ~controls::csOpaque);
    } else {
        SetControlStyle(ControlStyle() | controls::csOpaque);
    }
    Invalidate();
}

// Copies into the button's own set instead of taking over Value, so pointers to the set and its
// handler stay good and the caller keeps Value. No Invalidate() is needed here: the assignment
// reports its change through FontsAndColorsOnChange. Null is not ignored, unlike in SetFont; it
// goes on to Assign.
void TShineSpeedButton::SetColors(const classes::TPersistent* Value) {
    FColors->Assign(Value);
}

void TShineSpeedButton::SetPressedColors(const classes::TPersistent* Value) {
    FPressedColors->Assign(Value);
}

// Null leaves the font as it is. Otherwise the button's own font object takes the values, so its
// handler stays attached and the caller keeps Value.
void TShineSpeedButton::SetFont(const graphics::TFont* Value) {
    if (Value) {
        FFont->Assign(Value);
        Invalidate();
    }
}

void TShineSpeedButton::SetActiveFont(const graphics::TFont* Value) {
    if (Value) {
        FActiveFont->Assign(Value);
        Invalidate();
    }
}

// Unlike the setters made by the macro, this one and SetFontShadow repaint even when the value is
// the same.
void TShineSpeedButton::SetFontHighlight(TColor Value) {
    FFontHighlight = Value;
    Invalidate();
}

void TShineSpeedButton::SetFontShadow(TColor Value) {
    FFontShadow = Value;
    Invalidate();
}

void TShineSpeedButton::SetAllowAllUp(bool Value) {
    if (Value != FAllowAllUp) {
        FAllowAllUp = Value;
        // The new value is stored first, so whatever the group update reads from this button is
        // already current. The setter itself asks for no repaint.
        GroupUpdateStatus(FGroupIndex);
    }
}

void TShineSpeedButton::SetGlyph(const graphics::TBitmap* Value) {
    // Detached so that the steps of the copy do not each run GlyphOnChange on a bitmap that is
    // still being filled.
    FGlyph->SetOnChange({});
    const auto onChange = classes::TNotifyEvent::Bind<&TShineSpeedButton::GlyphOnChange>(this);
    if (Value) {
        FGlyph->Assign(Value);
        FGlyph->SetOnChange(onChange);
        // The changes made while detached went unreported, so the handler is run once by hand to
        // bring the new image to the button's format.
        GlyphOnChange(FGlyph.get());
    } else {
        // A null Value means no glyph: a bitmap without width and height takes no room in
        // CalcDrawPosition. There are no pixels to convert, so the handler is put back without
        // being run.
        FGlyph->SetWidth(0);
        FGlyph->SetHeight(0);
        FGlyph->SetOnChange(onChange);
    }
    Invalidate();
}

// Keeps the glyph a device-independent bitmap of 32 bits a pixel whatever image was put in,
// including when the bitmap is changed in place and not through SetGlyph.
void TShineSpeedButton::GlyphOnChange(classes::TObject*) {
    // Each of these may call this handler again; that run finds them done.
    FGlyph->SetHandleType(graphics::bmDIB);
    FGlyph->SetPixelFormat(graphics::pf32bit);
    Invalidate();
}

// Serves both colour sets and both fonts; the sender does not matter, as each change leads to the
// same full repaint.
void TShineSpeedButton::FontsAndColorsOnChange(classes::TObject*) {
    Invalidate();
}

// Places glyph and caption as one block: first inside a box starting at 0,0, whose size grows in W
// and H, then the box inside the client area. Example: client 100 by 40, glyph 16 by 16, text 30
// by 12, spacing 4, glyph left, margin -1. The box is 50 by 16 and lands at 25,12, so the glyph is
// at 25,12 and the text rectangle is 45,14,75,26.
void TShineSpeedButton::CalcDrawPosition(graphics::TCanvas* Canvas, graphics::TPoint& GlyphPos,
                                         graphics::TRect& TextRect) {
    const int CW = ClientWidth();
    const int CH = ClientHeight();
    const bool G = !FGlyph->Empty();
    const int GW = FGlyph->Width();
    const int GH = FGlyph->Height();
    const std::string& caption = GetText();
    const bool T = !caption.empty();
    // DT_CALCRECT only measures and draws nothing; the call overwrites the rectangle with the size
    // of the text. It measures with the font selected in Canvas, so the caller must select the
    // font it will draw with beforehand.
    graphics::TRect measured{0, 0, CW, 0};
    graphics::DrawTextA(Canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()),
                        &measured, graphics::DT_CALCRECT);
    const int TW = measured.Right - measured.Left;
    const int TH = measured.Bottom - measured.Top;
    // Spacing counts only between two parts. Added to a lone glyph or caption, it would widen the
    // box and push that part off centre.
    const int S = (G && T) ? FSpacing : 0;

    int W = 0, H = 0, gx = 0, gy = 0, tx = 0, ty = 0;
    switch (FLayout) {
        case controls::blGlyphLeft:
            gx = W;
            if (G) {
                W += GW;
                H = std::max(H, GH);
            }
            W += S;
            tx = W;
            if (T) {
                W += TW;
                H = std::max(H, TH);
            }
            // Centring across the row has to wait until H holds the larger of both heights. With a
            // glyph 16 high and text 12 high, H is 16, gy is 0 and ty is 2.
            if (G) {
                gy = (H - GH) / 2;
            }
            if (T) {
                ty = (H - TH) / 2;
            }
            break;
        // Same row with the text first: in the example above tx is 0, gx is 34 and W is again 50.
        case controls::blGlyphRight:
            tx = W;
            if (T) {
                W += TW;
                H = std::max(H, TH);
            }
            W += S;
            gx = W;
            if (G) {
                W += GW;
                H = std::max(H, GH);
            }
            if (G) {
                gy = (H - GH) / 2;
            }
            if (T) {
                ty = (H - TH) / 2;
            }
            break;
        // The axes change roles: H adds up and W is the larger width. With the example's sizes ty
        // is 20, H is 32, W is 30 and the glyph is centred at gx 7.
        case controls::blGlyphTop:
            gy = H;
            if (G) {
                H += GH;
                W = std::max(W, GW);
            }
            H += S;
            ty = H;
            if (T) {
                H += TH;
                W = std::max(W, TW);
            }
            if (G) {
                gx = (W - GW) / 2;
            }
            if (T) {
                tx = (W - TW) / 2;
            }
            break;
        // The column with the text on top: ty is 0, gy is 16 and H is again 32.
        case controls::blGlyphBottom:
            ty = H;
            if (T) {
                H += TH;
                W = std::max(W, TW);
            }
            H += S;
            gy = H;
            if (G) {
                H += GH;
                W = std::max(W, GW);
            }
            if (G) {
                gx = (W - GW) / 2;
            }
            if (T) {
                tx = (W - TW) / 2;
            }
            break;
    }

    // Centres the box on both axes. A box larger than the client area gives a negative start and
    // so sticks out on both sides: 25 wide with W 50 gives -12.
    int mx = (CW - W) / 2;
    int my = (CH - H) / 2;
    // A negative margin keeps the centring. From 0 up it fixes the distance between the glyph's
    // side of the box and that edge, while the other axis stays centred. Glyph right with margin 5
    // in the example gives mx 45, so the glyph ends at 45 + 34 + 16 = 95, 5 short of 100.
    if (FMargin >= 0) {
        switch (FLayout) {
            case controls::blGlyphLeft:
                mx = FMargin;
                break;
            case controls::blGlyphRight:
                mx = CW - W - FMargin;
                break;
            case controls::blGlyphTop:
                my = FMargin;
                break;
            case controls::blGlyphBottom:
                my = CH - H - FMargin;
                break;
        }
    }
    // Both results are filled even when there is no glyph or no caption, so they do not tell
    // whether there is something to draw.
    GlyphPos = {mx + gx, my + gy};
    TextRect = {mx + tx, my + ty, mx + tx + TW, my + ty + TH};
}

// Only the button is registered; its colour sets are reached through its Colors and PressedColors
// properties. The ShineSpdBtn qualifier keeps this function apart from the Register declared
// directly in components.
void ShineSpdBtn::Register() {
    classes::RegisterComponents("QUARVEN", {&TShineSpeedButton::ClassInfo});
}

// ColorToRGB must come first: a TColor may be a system colour such as clBtnFace, which names an
// entry and holds no red, green and blue until it is looked up.
std::uint32_t ColorToPixel(TColor Color) {
    return graphics::PixelOf(graphics::ColorToRGB(Color));
}

}  // namespace components

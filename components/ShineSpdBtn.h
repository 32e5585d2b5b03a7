#pragma once
// The shine button unit: TShineSpeedButton, a custom-drawn speed button with five looks (up,
// hot, pressed, latched down, disabled), glyph effects and button groups shared with the
// platform's speed buttons, and its colour set TShineBtnColors.

#include "platform/classes/Persistent.h"
#include "platform/controls/Messages.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/Timer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

#include <cstdint>
#include <memory>

namespace components {

using controls::TButtonLayout;
using graphics::TColor;

enum TFrameType : std::uint8_t { ftFlatFrame, ftNormalFrame, ftEnclosedFrame };
enum TActiveImageType : std::uint8_t {
    aiNormal,
    aiXorLight,
    aiHalfLight,
    aiQuaterLight,
    aiAddLight,
    aiFrameLight,
    aiFrameLight2,
    aiMaskLight
};
enum TDisabledImageType : std::uint8_t {
    diDefault,
    diGrayscale,
    diAlphaHalfTrans,
    diAlphaQuaterTrans,
    diMaskTrans
};
// The visual state: which colour set, caption font and frame flag a paint uses.
enum TShineButtonState : std::uint8_t { sbsDownActive, sbsDown, sbsUpActive, sbsUp, sbsDisabled };

// The values of a new colour set, which a form file leaves out. `Color` is set by the button
// for each set and always stored.
struct TShineBtnColorsDefaults {
    TColor Highlight = graphics::clBtnHighlight;
    TColor Shadow = graphics::clBtnShadow;
    TColor DarkShadow = graphics::clWindowFrame;
    TColor GradColor = graphics::clBlue;
    bool GradVertical = false;
    bool Gradation = false;
};
inline constexpr TShineBtnColorsDefaults kShineBtnColorsDefaults{};

// The colours of one group of button states. Setting a value other than the one held calls
// OnChange; `Color` has no stored default (a form file always holds it).
class TShineBtnColors : public classes::TPersistent {
  public:
    TShineBtnColors();
    ~TShineBtnColors() override;

    // Copies the seven values of another set (OnChange stays), notifying twice; anything else,
    // a missing set included, raises the assignment error and changes nothing.
    void Assign(const classes::TPersistent* Source) override;

    TColor Highlight() const { return FHighlight; }
    void SetHighlight(TColor Value);
    TColor Shadow() const { return FShadow; }
    void SetShadow(TColor Value);
    TColor DarkShadow() const { return FDarkShadow; }
    void SetDarkShadow(TColor Value);
    TColor GradColor() const { return FGradColor; }
    void SetGradColor(TColor Value);
    bool GradVertical() const { return FGradVertical; }
    void SetGradVertical(bool Value);
    bool Gradation() const { return FGradation; }
    void SetGradation(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    const classes::TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(classes::TNotifyEvent Value) { FOnChange = Value; }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    void AssignTo(classes::TPersistent* Dest) const override;

  private:
    void CopyInto(TShineBtnColors& Dest) const;
    void Changed();

    TColor FColor = graphics::clBtnFace;  // face colour, and the gradient's start
    // Light, shadow and darkest edge of the frame.
    TColor FHighlight = kShineBtnColorsDefaults.Highlight;
    TColor FShadow = kShineBtnColorsDefaults.Shadow;
    TColor FDarkShadow = kShineBtnColorsDefaults.DarkShadow;
    TColor FGradColor = kShineBtnColorsDefaults.GradColor;  // the gradient's end
    // The gradient runs from top to bottom (else left to right).
    bool FGradVertical = kShineBtnColorsDefaults.GradVertical;
    // The face is the gradient instead of the face colour.
    bool FGradation = kShineBtnColorsDefaults.Gradation;
    classes::TNotifyEvent FOnChange;
};

// The published values of a new button, which a form file leaves out.
struct TShineSpeedButtonDefaults {
    int GroupIndex = 0;
    bool Down = false;
    bool ClickDownHook = false;
    bool AccelCharDown = false;
    TFrameType FrameType = ftNormalFrame;
    bool Transparent = false;
    bool ActiveFrame = true;
    bool UpFrame = true;
    bool DownFrame = true;
    TActiveImageType ActiveImage = aiFrameLight;
    TDisabledImageType DisabledImage = diDefault;
    TColor DisabledHighlight = graphics::clBtnHighlight;
    TColor DisabledShadow = graphics::clBtnShadow;
    TColor ShineColor = graphics::clYellow;
    TColor FontHighlight = graphics::clNone;
    TColor FontShadow = graphics::clNone;
    bool AllowAllUp = false;
    TButtonLayout Layout = controls::blGlyphLeft;
    int Margin = -1;
    int Spacing = 4;
};
inline constexpr TShineSpeedButtonDefaults kShineSpeedButtonDefaults{};

class TShineSpeedButton : public controls::TGraphicControl {
  public:
    explicit TShineSpeedButton(classes::TComponent* AOwner);
    ~TShineSpeedButton() override;

    void Loaded() override;

    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool ClickDownHook() const { return FClickDownHook; }
    void SetClickDownHook(bool Value);
    bool AccelCharDown() const { return FAccelCharDown; }
    void SetAccelCharDown(bool Value);
    TFrameType FrameType() const { return FFrameType; }
    void SetFrameType(TFrameType Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ActiveFrame() const { return FActiveFrame; }
    void SetActiveFrame(bool Value);
    bool UpFrame() const { return FUpFrame; }
    void SetUpFrame(bool Value);
    bool DownFrame() const { return FDownFrame; }
    void SetDownFrame(bool Value);
    TActiveImageType ActiveImage() const { return FActiveImage; }
    void SetActiveImage(TActiveImageType Value);
    TDisabledImageType DisabledImage() const { return FDisabledImage; }
    void SetDisabledImage(TDisabledImageType Value);
    TColor DisabledHighlight() const { return FDisabledHighlight; }
    void SetDisabledHighlight(TColor Value);
    TColor DisabledShadow() const { return FDisabledShadow; }
    void SetDisabledShadow(TColor Value);
    TShineBtnColors* Colors() const { return FColors.get(); }
    void SetColors(const classes::TPersistent* Value);
    TShineBtnColors* PressedColors() const { return FPressedColors.get(); }
    void SetPressedColors(const classes::TPersistent* Value);
    TColor ShineColor() const { return FShineColor; }
    void SetShineColor(TColor Value);
    // The caption font of sbsDown, sbsUp and sbsDisabled; it hides the control's inherited font,
    // which takes no part in drawing.
    graphics::TFont* Font() const { return FFont.get(); }
    void SetFont(const graphics::TFont* Value);
    TColor FontHighlight() const { return FFontHighlight; }
    void SetFontHighlight(TColor Value);
    TColor FontShadow() const { return FFontShadow; }
    void SetFontShadow(TColor Value);
    graphics::TFont* ActiveFont() const { return FActiveFont.get(); }
    void SetActiveFont(const graphics::TFont* Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    graphics::TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(const graphics::TBitmap* Value);
    const controls::TMouseMoveEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(controls::TMouseMoveEvent Value) { FOnMouseEnter = Value; }
    const controls::TMouseMoveEvent& OnMouseLeave() const { return FOnMouseLeave; }
    void SetOnMouseLeave(controls::TMouseMoveEvent Value) { FOnMouseLeave = Value; }

    TShineButtonState State() const { return FState; }

    // Where the glyph's top-left corner and the caption's rectangle go for the current glyph,
    // caption, Layout, Margin, Spacing and client size, the caption measured in Canvas's font.
    void CalcDrawPosition(graphics::TCanvas* Canvas, graphics::TPoint& GlyphPos,
                          graphics::TRect& TextRect);

    void Dispatch(controls::TMessage& Message) override;

    // Raises OnClick (or runs the Action), shown pressed meanwhile with ClickDownHook.
    void Click() override;
    void MouseDown(controls::TMouseButton Button, controls::TShiftState Shift, int X,
                   int Y) override;
    void MouseMove(controls::TShiftState Shift, int X, int Y) override;
    void MouseUp(controls::TMouseButton Button, controls::TShiftState Shift, int X, int Y) override;
    // The pointer came over the button or left it, as hover tracking learns it; each raises its
    // event first, whether or not the state changes.
    virtual void MouseEnter(controls::TShiftState Shift, int X, int Y);
    virtual void MouseLeave(controls::TShiftState Shift, int X, int Y);

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    // Face, then glyph and caption, then frame, into an off-screen bitmap unless Transparent.
    void Paint() override;
    // The face of the state: solid, or a 256-step gradient stretched; nothing when Transparent.
    void BackDraw(graphics::TCanvas* Canvas);
    // The frame lines of FrameType in the raised or pressed look, when the state has a frame.
    void FrameDraw(graphics::TCanvas* Canvas);
    // The state glyph and the caption where CalcDrawPosition puts them.
    void ImageDraw(graphics::TCanvas* Canvas);
    // The glyph as the state shows it, with its transparent colour set; null without a glyph.
    std::unique_ptr<graphics::TBitmap> CreateStateGlyph();
    // Sets FMouseInControl to the opposite of where the pointer is and sends the enter or leave
    // notice, so that its handler makes the whole change.
    void UpdateTracking();
    void ActiveButtonTimerOnTimer(classes::TObject* Sender);
    // The group notice: stores Group as GroupIndex and tells the parent's controls, through a
    // temporary platform speed button standing in for this one.
    void GroupUpdateStatus(int Group);
    void GlyphOnChange(classes::TObject* Sender);
    void FontsAndColorsOnChange(classes::TObject* Sender);

  private:
    void CMButtonPressed(controls::TMessage& Message);
    void CMDialogChar(controls::TMessage& Message);
    void CMEnabledChanged();
    void WMLButtonDblClick(controls::TMessage& Message);
    TShineBtnColors* StateColors() const;

    bool FDown = kShineSpeedButtonDefaults.Down;
    TFrameType FFrameType = kShineSpeedButtonDefaults.FrameType;
    bool FAllowAllUp = kShineSpeedButtonDefaults.AllowAllUp;
    bool FClickDownHook = kShineSpeedButtonDefaults.ClickDownHook;
    bool FAccelCharDown = kShineSpeedButtonDefaults.AccelCharDown;
    int FGroupIndex = kShineSpeedButtonDefaults.GroupIndex;
    TButtonLayout FLayout = kShineSpeedButtonDefaults.Layout;
    int FMargin = kShineSpeedButtonDefaults.Margin;
    int FSpacing = kShineSpeedButtonDefaults.Spacing;
    bool FTransparent = kShineSpeedButtonDefaults.Transparent;
    bool FActiveFrame = kShineSpeedButtonDefaults.ActiveFrame;
    bool FUpFrame = kShineSpeedButtonDefaults.UpFrame;
    bool FDownFrame = kShineSpeedButtonDefaults.DownFrame;
    TActiveImageType FActiveImage = kShineSpeedButtonDefaults.ActiveImage;
    TDisabledImageType FDisabledImage = kShineSpeedButtonDefaults.DisabledImage;
    TColor FDisabledShadow = kShineSpeedButtonDefaults.DisabledShadow;
    TColor FDisabledHighlight = kShineSpeedButtonDefaults.DisabledHighlight;
    std::unique_ptr<TShineBtnColors> FColors;
    std::unique_ptr<TShineBtnColors> FPressedColors;
    TColor FShineColor = kShineSpeedButtonDefaults.ShineColor;
    std::unique_ptr<graphics::TFont> FFont;
    TColor FFontHighlight = kShineSpeedButtonDefaults.FontHighlight;
    TColor FFontShadow = kShineSpeedButtonDefaults.FontShadow;
    std::unique_ptr<graphics::TFont> FActiveFont;
    std::unique_ptr<graphics::TBitmap> FGlyph;
    controls::TMouseMoveEvent FOnMouseEnter;
    controls::TMouseMoveEvent FOnMouseLeave;
    bool FMouseInControl;
    bool FDragging;
    TShineButtonState FState;
    controls::TSpeedButton* FProxyButton;  // exists only while a group notice is sent
    controls::TTimer* FActiveButtonTimer;  // hover watchdog; owned as a component too
};

// The unit's registration; each component unit has its own `Register`.
namespace ShineSpdBtn {
// Registers TShineSpeedButton on the palette page "QUARVEN".
void Register();
}  // namespace ShineSpdBtn

// The pixel word 0x00RRGGBB of a colour (system colours resolved).
std::uint32_t ColorToPixel(TColor Color);

}  // namespace components

#pragma once
// Controls: the visual components on a form. A TControl has bounds in its parent, a caption,
// the enabled and visible flags, mouse events and a message dispatch; a TGraphicControl paints
// itself on a canvas that draws into its parent's window (TWinControl, WinControl.h).

#include "platform/classes/Component.h"
#include "platform/controls/Messages.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Types.h"

#include <cstdint>
#include <memory>
#include <string>

namespace controls {

using graphics::TPoint;
using graphics::TRect;

class TWinControl;

// A command that controls can run instead of their own click event.
class TBasicAction : public classes::TComponent {
  public:
    using TComponent::TComponent;
    // Runs `OnExecute`; false when none is set.
    virtual bool Execute();
    const classes::TNotifyEvent& OnExecute() const { return FOnExecute; }
    void SetOnExecute(classes::TNotifyEvent value) { FOnExecute = value; }

  private:
    classes::TNotifyEvent FOnExecute;
};

// Limits on a control's size; 0 means none.
class TSizeConstraints : public classes::TPersistent {
  public:
    int MaxHeight() const { return FMaxHeight; }
    void SetMaxHeight(int value) { FMaxHeight = value; }
    int MaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int value) { FMaxWidth = value; }
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int value) { FMinHeight = value; }
    int MinWidth() const { return FMinWidth; }
    void SetMinWidth(int value) { FMinWidth = value; }
    void Assign(const classes::TPersistent* Source) override;

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    int FMaxHeight = 0;
    int FMaxWidth = 0;
    int FMinHeight = 0;
    int FMinWidth = 0;
};

enum TControlStyleFlag : std::uint32_t {
    csAcceptsControls = 0x01,
    csCaptureMouse = 0x02,  // a left press captures the mouse until the left release
    csClickEvents = 0x08,   // the platform raises Click on a left press and release inside
    csSetCaption = 0x20,
    csOpaque = 0x40,        // paints all its pixels: nothing behind it needs painting first
    csDoubleClicks = 0x80,  // a second press in time arrives as a double click
};
using TControlStyle = std::uint32_t;

enum TControlStateFlag : std::uint32_t { csClicked = 0x01 };

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;
enum TBiDiMode : std::uint8_t {
    bdLeftToRight,
    bdRightToLeft,
    bdRightToLeftNoAlign,
    bdRightToLeftReadingOnly
};
enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;

// Published: Left, Top, Width, Height, Cursor, Hint (besides Name and Tag). Descendants publish
// more of the properties kept here through ControlProperties.h.
class TControl : public classes::TComponent {
  public:
    explicit TControl(classes::TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* value);
    classes::TComponent* GetParentComponent() const override;
    void SetParentComponent(classes::TComponent* parent) override;

    int Left() const { return FLeft; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    int Top() const { return FTop; }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    int Width() const { return FWidth; }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    int Height() const { return FHeight; }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    // Moves and sizes the control (within its Constraints), repainting where it was and is.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    virtual TRect GetClientRect() const { return {0, 0, FWidth, FHeight}; }
    TRect ClientRect() const { return GetClientRect(); }
    int ClientWidth() const { return GetClientRect().Width(); }
    int ClientHeight() const { return GetClientRect().Height(); }
    TPoint ScreenToClient(TPoint screen) const;
    TPoint ClientToScreen(TPoint client) const;

    // The caption (UTF-8); a change sends CM_TEXTCHANGED.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string value);
    const std::string& GetText() const { return FCaption; }
    virtual bool GetEnabled() const { return FEnabled; }
    bool Enabled() const { return GetEnabled(); }
    // A change sends CM_ENABLEDCHANGED.
    virtual void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // The control's inherited font; a change sends CM_FONTCHANGED.
    graphics::TFont* Font() const { return FFont.get(); }
    void SetFont(const graphics::TFont* value) { FFont->Assign(value); }

    TAlign Align() const { return FAlign; }
    // A change has the parent align its controls again.
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value) { FAnchors = value; }
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    const std::string& Hint() const { return FHint; }
    void SetHint(std::string value) { FHint = std::move(value); }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(const TSizeConstraints* value) { FConstraints->Assign(value); }
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* value) { FAction = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    std::uint32_t ControlState() const { return FControlState; }

    // Holds the mouse: every mouse message of the parent window goes to this control.
    bool MouseCapture() const;
    void SetMouseCapture(bool value);

    // Delivers a message synchronously through WndProc.
    std::intptr_t Perform(std::uint32_t msg, std::intptr_t wparam, std::intptr_t lparam);
    virtual void WndProc(TMessage& message);
    // The message handlers; an override handles its own messages and passes the rest on.
    virtual void Dispatch(TMessage& message);

    // Asks for a repaint at the parent's next paint.
    virtual void Invalidate();
    // Repaints now (when the parent window is showing).
    virtual void Repaint();

    const classes::TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(classes::TNotifyEvent value) { FOnClick = value; }
    const classes::TNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(classes::TNotifyEvent value) { FOnDblClick = value; }
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent value) { FOnMouseDown = value; }
    const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent value) { FOnMouseMove = value; }
    const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TMouseEvent value) { FOnMouseUp = value; }

    // Raises OnClick, or runs the Action when no OnClick is set.
    virtual void Click();
    // Raises OnDblClick.
    virtual void DblClick();
    // Raise OnMouseDown, OnMouseMove, OnMouseUp.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    // Paints the control on its parent's surface; graphic controls override.
    virtual void PaintControl(const TRect& /*clip*/) {}

  private:
    friend class TWinControl;
    void FontChanged(classes::TObject*);
    void MouseDownMessage(TMessage& message, TMouseButton button, bool dbl);
    void MouseUpMessage(TMessage& message, TMouseButton button);

    TWinControl* FParent = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    std::string FCaption;
    bool FEnabled = true;
    bool FVisible = true;
    std::unique_ptr<graphics::TFont> FFont;
    TAlign FAlign = alNone;
    TAnchors FAnchors = akLeft | akTop;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::string FHint;
    TCursor FCursor = crDefault;
    std::unique_ptr<TSizeConstraints> FConstraints;
    TBasicAction* FAction = nullptr;
    TDragMode FDragMode = dmManual;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
    std::uint32_t FControlState = 0;
    classes::TNotifyEvent FOnClick;
    classes::TNotifyEvent FOnDblClick;
    TMouseEvent FOnMouseDown;
    TMouseMoveEvent FOnMouseMove;
    TMouseEvent FOnMouseUp;
};

// A control without a window of its own: it paints on `Canvas`, which draws into its parent's
// window at the control's place, clipped to it.
class TGraphicControl : public TControl {
  public:
    explicit TGraphicControl(classes::TComponent* AOwner);
    ~TGraphicControl() override;

    graphics::TCanvas* Canvas() const { return FCanvas.get(); }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  protected:
    virtual void Paint() {}
    void PaintControl(const TRect& clip) override;

  private:
    class TControlCanvas;
    std::unique_ptr<graphics::TCanvas> FCanvas;
};

// The control holding the mouse capture, if any.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// The control the pointer was last seen over, for the enter and leave notices.
TControl* GetMouseControl();
void SetMouseControl(TControl* control);

}  // namespace controls

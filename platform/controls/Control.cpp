/*
 * Implements the base behaviour of visual controls: bounds, parent links, settings taken from the
 * parent, mouse handling and published properties. A message enters through Perform, passes
 * WndProc, which may rewrite double clicks, and reaches Dispatch, which turns it into calls such
 * as MouseDown and Click that fire the assigned events. Changes to the picture go to the parent
 * window as invalidated rectangles. A graphic control draws through a canvas that writes into the
 * parent's buffer, clipped to the control's bounds.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/WinControl.h"

#include <QWidget>

#include <algorithm>

namespace controls {

namespace {

using classes::TPropInfo;
using classes::TPropKind;
using classes::TPropValue;

// Neither pointer owns its control; ~TControl resets the one that names the dying control, so the
// getters do not hand it out afterwards.
TControl* gCaptureControl = nullptr;
TControl* gMouseControl = nullptr;

const TPropInfo kConstraintsProperties[] = {
    {"MaxHeight", TPropValue(std::int64_t{0}),
     classes::ReadProperty<TSizeConstraints, &TSizeConstraints::MaxHeight>,
     classes::WriteProperty<TSizeConstraints, &TSizeConstraints::SetMaxHeight>},
    {"MaxWidth", TPropValue(std::int64_t{0}),
     classes::ReadProperty<TSizeConstraints, &TSizeConstraints::MaxWidth>,
     classes::WriteProperty<TSizeConstraints, &TSizeConstraints::SetMaxWidth>},
    {"MinHeight", TPropValue(std::int64_t{0}),
     classes::ReadProperty<TSizeConstraints, &TSizeConstraints::MinHeight>,
     classes::WriteProperty<TSizeConstraints, &TSizeConstraints::SetMinHeight>},
    {"MinWidth", TPropValue(std::int64_t{0}),
     classes::ReadProperty<TSizeConstraints, &TSizeConstraints::MinWidth>,
     classes::WriteProperty<TSizeConstraints, &TSizeConstraints::SetMinWidth>},
};

// The bounds have no default, so they are stored even at zero. Cursor and Hint are left out at the
// defaults given here, which must match what a new control starts with, or a reloaded form would
// differ.
const TPropInfo kControlProperties[] = {
    {"Left", std::nullopt, classes::ReadProperty<TControl, &TControl::Left>,
     classes::WriteProperty<TControl, &TControl::SetLeft>},
    {"Top", std::nullopt, classes::ReadProperty<TControl, &TControl::Top>,
     classes::WriteProperty<TControl, &TControl::SetTop>},
    {"Width", std::nullopt, classes::ReadProperty<TControl, &TControl::Width>,
     classes::WriteProperty<TControl, &TControl::SetWidth>},
    {"Height", std::nullopt, classes::ReadProperty<TControl, &TControl::Height>,
     classes::WriteProperty<TControl, &TControl::SetHeight>},
    {"Cursor", TPropValue(std::int64_t{crDefault}),
     classes::ReadProperty<TControl, &TControl::Cursor>,
     classes::WriteProperty<TControl, &TControl::SetCursor>},
    {"Hint", TPropValue(std::string()), classes::ReadProperty<TControl, &TControl::Hint>,
     classes::WriteProperty<TControl, &TControl::SetHint>},
};

constexpr classes::TIdent kAligns[] = {{alNone, "alNone"},     {alTop, "alTop"},
                                       {alBottom, "alBottom"}, {alLeft, "alLeft"},
                                       {alRight, "alRight"},   {alClient, "alClient"}};
constexpr classes::TIdent kAnchors[] = {
    {akLeft, "akLeft"}, {akTop, "akTop"}, {akRight, "akRight"}, {akBottom, "akBottom"}};
constexpr classes::TIdent kBiDiModes[] = {{bdLeftToRight, "bdLeftToRight"},
                                          {bdRightToLeft, "bdRightToLeft"},
                                          {bdRightToLeftNoAlign, "bdRightToLeftNoAlign"},
                                          {bdRightToLeftReadingOnly, "bdRightToLeftReadingOnly"}};

TSizeConstraints* ConstraintsOf(TControl& control) {
    return control.Constraints();
}

}  // namespace

// ---- republished properties ----

namespace published {

// The functions here build entries that kControlProperties lacks, so TControl alone does not
// publish them; a class does so by putting the result in its own table.
TPropInfo Align() {
    return {"Align",
            TPropValue(std::int64_t{alNone}),
            classes::ReadProperty<TControl, &TControl::Align>,
            classes::WriteProperty<TControl, &TControl::SetAlign>,
            TPropKind::pkValue,
            kAligns};
}
TPropInfo Anchors() {
    return {"Anchors",
            TPropValue(std::int64_t{akLeft | akTop}),
            classes::ReadProperty<TControl, &TControl::Anchors>,
            classes::WriteProperty<TControl, &TControl::SetAnchors>,
            TPropKind::pkSet,
            kAnchors};
}
TPropInfo BiDiMode() {
    return {"BiDiMode",
            TPropValue(std::int64_t{bdLeftToRight}),
            classes::ReadProperty<TControl, &TControl::BiDiMode>,
            classes::WriteProperty<TControl, &TControl::SetBiDiMode>,
            TPropKind::pkValue,
            kBiDiModes};
}
TPropInfo Caption() {
    return {"Caption", TPropValue(std::string()),
            classes::ReadProperty<TControl, &TControl::Caption>,
            classes::WriteProperty<TControl, &TControl::SetCaption>};
}
// Get and Set are null because a sub-object is reached through Object, and its own properties are
// read and written instead.
TPropInfo Constraints() {
    return {"Constraints",
            std::nullopt,
            nullptr,
            nullptr,
            TPropKind::pkObject,
            {},
            classes::SubObject<TControl, &ConstraintsOf>};
}
TPropInfo Enabled() {
    return {"Enabled", TPropValue(true), classes::ReadProperty<TControl, &TControl::Enabled>,
            classes::WriteProperty<TControl, &TControl::SetEnabled>};
}
TPropInfo ParentBiDiMode() {
    return {"ParentBiDiMode", TPropValue(true),
            classes::ReadProperty<TControl, &TControl::ParentBiDiMode>,
            classes::WriteProperty<TControl, &TControl::SetParentBiDiMode>};
}
TPropInfo ParentShowHint() {
    return {"ParentShowHint", TPropValue(true),
            classes::ReadProperty<TControl, &TControl::ParentShowHint>,
            classes::WriteProperty<TControl, &TControl::SetParentShowHint>};
}
TPropInfo ShowHint() {
    return {"ShowHint", TPropValue(false), classes::ReadProperty<TControl, &TControl::ShowHint>,
            classes::WriteProperty<TControl, &TControl::SetShowHint>};
}
TPropInfo Visible() {
    return {"Visible", TPropValue(true), classes::ReadProperty<TControl, &TControl::Visible>,
            classes::WriteProperty<TControl, &TControl::SetVisible>};
}

}  // namespace published

// ---- TBasicAction, TSizeConstraints ----

bool TBasicAction::Execute() {
    if (!FOnExecute.Assigned()) {
        return false;
    }
    FOnExecute(this);
    return true;
}

const classes::TPersistentClass TSizeConstraints::ClassInfo{
    "TSizeConstraints", &classes::TPersistent::ClassInfo, kConstraintsProperties, nullptr};

// Copies the fields without calling setters, so a control's present bounds stay as they are until
// SetBounds next applies the limits.
void TSizeConstraints::Assign(const classes::TPersistent* Source) {
    if (const auto* c = dynamic_cast<const TSizeConstraints*>(Source)) {
        FMaxHeight = c->FMaxHeight;
        FMaxWidth = c->FMaxWidth;
        FMinHeight = c->FMinHeight;
        FMinWidth = c->FMinWidth;
        return;
    }
    TPersistent::Assign(Source);
}

// ---- TControl ----

const classes::TPersistentClass TControl::ClassInfo{"TControl", &classes::TComponent::ClassInfo,
                                                    kControlProperties, nullptr};

TControl::TControl(classes::TComponent* AOwner)
    : TComponent(AOwner),
      FFont(std::make_unique<graphics::TFont>()),
      FConstraints(std::make_unique<TSizeConstraints>()) {
    // Changing the font in place thus reaches the control as CM_FONTCHANGED. The handler holds a
    // bare pointer to this control, which owns the font.
    FFont->SetOnChange(classes::TNotifyEvent::Bind<&TControl::FontChanged>(this));
}

TControl::~TControl() {
    if (gCaptureControl == this) {
        gCaptureControl = nullptr;
    }
    if (gMouseControl == this) {
        gMouseControl = nullptr;
    }
    // Derived parts are already destroyed here, so virtual calls made on this control while
    // detaching reach TControl's versions, not the overrides.
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* value) {
    if (value == FParent) {
        return;
    }
    // The old parent lets go before the new one takes the control, so that it is not listed in
    // both. FParent is not written here; RemoveControl and InsertControl are relied on to update
    // it.
    if (FParent) {
        FParent->RemoveControl(this);
    }
    if (value) {
        value->InsertControl(this);
    }
}

classes::TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(classes::TComponent* parent) {
    // A null parent or one that is no TWinControl fails the cast and leaves the present parent in
    // place, so this cannot detach a control.
    if (auto* window = dynamic_cast<TWinControl*>(parent)) {
        SetParent(window);
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TSizeConstraints& c = *FConstraints;
    // A maximum of 0 means no limit. Minimums are applied last and win a conflict: with MaxWidth
    // 100 and MinWidth 120, a width of 200 becomes 100 and then 120.
    if (c.MaxWidth() > 0) {
        width = std::min(width, c.MaxWidth());
    }
    if (c.MaxHeight() > 0) {
        height = std::min(height, c.MaxHeight());
    }
    width = std::max(width, c.MinWidth());
    height = std::max(height, c.MinHeight());
    // Compared after clamping, so a request that the limits turn back into the present bounds does
    // nothing. This also stops the recursion when AlignControls sets bounds that a control already
    // has.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) {
        return;
    }
    // Called with the old bounds and again with the new, so the area left behind is redrawn too:
    // moving Left from 10 to 50 at width 20 marks 10 to 30, then 50 to 70.
    Invalidate();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();
    if (FAlign != alNone && FParent) {
        FParent->AlignControls();
    }
}

void TControl::SetAlign(TAlign value) {
    if (value != FAlign) {
        FAlign = value;
        // Unlike in SetBounds, alNone also realigns, since the space this control gives up may go
        // to its siblings.
        if (FParent) {
            FParent->AlignControls();
        }
    }
}

// With the parent's client origin at screen (100, 50) and the control at (10, 5), screen (115, 60)
// maps to (15, 10) and gives (5, 5). Without a parent handle the point comes back unchanged, still
// in screen coordinates.
TPoint TControl::ScreenToClient(TPoint screen) const {
    if (!FParent || !FParent->Handle()) {
        return screen;
    }
    const QPoint p = FParent->Handle()->mapFromGlobal(QPoint(screen.X, screen.Y));
    return {p.x() - FLeft, p.y() - FTop};
}

TPoint TControl::ClientToScreen(TPoint client) const {
    if (!FParent || !FParent->Handle()) {
        return client;
    }
    // The control's offset is added before mapping, the reverse of ScreenToClient: (5, 5) becomes
    // (15, 10), then (115, 60).
    const QPoint p = FParent->Handle()->mapToGlobal(QPoint(client.X + FLeft, client.Y + FTop));
    return {p.x(), p.y()};
}

void TControl::SetCaption(std::string value) {
    if (value != FCaption) {
        FCaption = std::move(value);
        Perform(CM_TEXTCHANGED, 0, 0);
    }
}

void TControl::SetEnabled(bool value) {
    if (value != FEnabled) {
        FEnabled = value;
        Perform(CM_ENABLEDCHANGED, 0, 0);
    }
}

void TControl::SetVisible(bool value) {
    if (value != FVisible) {
        // Invalidate does nothing once FVisible is false, so the area must be marked before
        // hiding. When showing, the call after the flag is set marks it.
        if (!value) {
            Invalidate();
        }
        FVisible = value;
        Perform(CM_VISIBLECHANGED, value, 0);
        Invalidate();
    }
}

// An explicit mode ends following the parent, even if the mode is the same. Order matters: a later
// SetParentBiDiMode(true) replaces it with the parent's mode.
void TControl::SetBiDiMode(TBiDiMode value) {
    FBiDiMode = value;
    FParentBiDiMode = false;
}

// With no parent only the flag changes. Turning it off keeps the mode last taken.
void TControl::SetParentBiDiMode(bool value) {
    FParentBiDiMode = value;
    if (value && FParent) {
        FBiDiMode = FParent->BiDiMode();
    }
}

void TControl::SetShowHint(bool value) {
    FShowHint = value;
    FParentShowHint = false;
}

void TControl::SetParentShowHint(bool value) {
    FParentShowHint = value;
    if (value && FParent) {
        // Written directly, because SetShowHint would clear the flag just set.
        FShowHint = FParent->ShowHint();
    }
}

void TControl::FontChanged(classes::TObject*) {
    Perform(CM_FONTCHANGED, 0, 0);
}

bool TControl::MouseCapture() const {
    return gCaptureControl == this;
}

// Taking capture replaces another holder without telling it. Release works only for the holder, so
// a late release cannot end a capture that another control has since taken.
void TControl::SetMouseCapture(bool value) {
    if (value) {
        gCaptureControl = this;
    } else if (gCaptureControl == this) {
        gCaptureControl = nullptr;
    }
}

// The message is handled before this returns, and Result is 0 unless a handler sets it.
std::intptr_t TControl::Perform(std::uint32_t msg, std::intptr_t wparam, std::intptr_t lparam) {
    TMessage message{msg, wparam, lparam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    if (!(FControlStyle & csDoubleClicks)) {
        switch (message.Msg) {
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONDBLCLK:
            case WM_MBUTTONDBLCLK:
                // Without csDoubleClicks the second press counts as an ordinary one. For each
                // button the double-click code lies 2 above the down code in Windows numbering, so
                // one subtraction serves all three: 0x206 becomes 0x204 for the right button.
                message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
                break;
        }
    }
    Dispatch(message);
}

// Capture and click state are set before MouseDown runs, so its handler sees both.
void TControl::MouseDownMessage(TMessage& message, TMouseButton button, bool dbl) {
    if (button == mbLeft && (FControlStyle & csCaptureMouse)) {
        SetMouseCapture(true);
    }
    if (button == mbLeft && (FControlStyle & csClickEvents)) {
        // A double click leaves csClicked unset, so its release does not click again: down, up,
        // double click, up gives one Click and one DblClick.
        if (dbl) {
            DblClick();
        } else {
            FControlState |= csClicked;
        }
    }
    TShiftState shift = KeysToShiftState(message.WParam);
    if (dbl) {
        shift |= ssDouble;
    }
    MouseDown(button, shift, MessageX(message), MessageY(message));
}

void TControl::MouseUpMessage(TMessage& message, TMouseButton button) {
    const int x = MessageX(message);
    const int y = MessageY(message);
    if (button == mbLeft) {
        // Released before MouseUp runs, so what MouseUp does sees no capture.
        if (FControlStyle & csCaptureMouse) {
            SetMouseCapture(false);
        }
        // The flag is cleared before Click, so messages handled inside Click do not find it set. A
        // release outside the client rectangle drops the click but still reaches MouseUp.
        if (FControlState & csClicked) {
            FControlState &= ~csClicked;
            if (GetClientRect().Contains(x, y)) {
                Click();
            }
        }
    }
    MouseUp(button, KeysToShiftState(message.WParam), x, y);
}

void TControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case WM_LBUTTONDOWN:
            MouseDownMessage(message, mbLeft, false);
            break;
        case WM_LBUTTONDBLCLK:
            MouseDownMessage(message, mbLeft, true);
            break;
        case WM_RBUTTONDOWN:
            MouseDownMessage(message, mbRight, false);
            break;
        case WM_RBUTTONDBLCLK:
            MouseDownMessage(message, mbRight, true);
            break;
        case WM_MBUTTONDOWN:
            MouseDownMessage(message, mbMiddle, false);
            break;
        case WM_MBUTTONDBLCLK:
            MouseDownMessage(message, mbMiddle, true);
            break;
        case WM_LBUTTONUP:
            MouseUpMessage(message, mbLeft);
            break;
        case WM_RBUTTONUP:
            MouseUpMessage(message, mbRight);
            break;
        case WM_MBUTTONUP:
            MouseUpMessage(message, mbMiddle);
            break;
        case WM_MOUSEMOVE:
            MouseMove(KeysToShiftState(message.WParam), MessageX(message), MessageY(message));
            break;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE:
            // The parent hears which of its controls the pointer entered or left.
            if (FParent) {
                // LParam is filled in only when zero, so a control already named there stays named
                // as the message moves up the parents.
                FParent->Perform(message.Msg, 0,
                                 message.LParam ? message.LParam : ObjectParam(this));
            }
            break;
        // CM_VISIBLECHANGED is not among these because SetVisible invalidates by itself.
        case CM_ENABLEDCHANGED:
        case CM_FONTCHANGED:
        case CM_TEXTCHANGED:
        case CM_SYSCOLORCHANGE:
            Invalidate();
            break;
        default:
            break;
    }
}

void TControl::Invalidate() {
    if (FParent && FVisible) {
        FParent->InvalidateRect(BoundsRect());
    }
}

void TControl::Repaint() {
    if (FParent && FVisible) {
        FParent->RepaintRect(BoundsRect());
    }
}

void TControl::Click() {
    // The action is a fallback: it does not run when OnClick is assigned.
    if (FOnClick.Assigned()) {
        FOnClick(this);
    } else if (FAction) {
        FAction->Execute();
    }
}

void TControl::DblClick() {
    if (FOnDblClick.Assigned()) {
        FOnDblClick(this);
    }
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FOnMouseDown.Assigned()) {
        FOnMouseDown(this, Button, Shift, X, Y);
    }
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
    if (FOnMouseMove.Assigned()) {
        FOnMouseMove(this, Shift, X, Y);
    }
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (FOnMouseUp.Assigned()) {
        FOnMouseUp(this, Button, Shift, X, Y);
    }
}

// ---- TGraphicControl ----

class TGraphicControl::TControlCanvas : public graphics::TCanvas {
  public:
    // Runs while the control is still under construction, so it only keeps the reference.
    explicit TControlCanvas(TGraphicControl& control) : FControl(control) {}

  protected:
    // Returns false when there is nothing to draw on: no parent, no buffer or an empty clip.
    bool GetSurface(graphics::TSurface& surface) override {
        TWinControl* parent = FControl.Parent();
        if (!parent || parent->FBuffer.isNull()) {
            return false;
        }
        QImage& buffer = parent->FBuffer;
        // Bits is the start of the whole buffer, and Origin carries the control's offset in it.
        // Stride counts 32-bit pixels, so 400 bytes a line give 100.
        surface.Bits = reinterpret_cast<std::uint32_t*>(buffer.bits());
        surface.Stride = buffer.bytesPerLine() / 4;
        surface.Origin = {FControl.Left(), FControl.Top()};
        // Both rectangles are in the control's coordinates. For Left 90, width 30 and a buffer 100
        // wide, x runs over 0 to 30 and -90 to 10, which leaves 0 to 10 and keeps drawing inside
        // the buffer.
        const TRect own{0, 0, FControl.Width(), FControl.Height()};
        const TRect inBuffer{-FControl.Left(), -FControl.Top(), buffer.width() - FControl.Left(),
                             buffer.height() - FControl.Top()};
        surface.Clip = graphics::Intersect(own, inBuffer);
        if (parent->FPainting) {
            // FPaintClip is in the parent's coordinates, so it is shifted first: a clip starting
            // at 60 starts at 10 for a control at Left 50.
            TRect clip = parent->FPaintClip;
            graphics::OffsetRect(clip, -FControl.Left(), -FControl.Top());
            surface.Clip = graphics::Intersect(surface.Clip, clip);
        }
        return !surface.Clip.IsEmpty();
    }

  private:
    TGraphicControl& FControl;
};

const classes::TPersistentClass TGraphicControl::ClassInfo{
    "TGraphicControl", &TControl::ClassInfo, {}, nullptr};

TGraphicControl::TGraphicControl(classes::TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(*this)) {}

// The canvas is destroyed here, before ~TControl detaches the control from its parent.
TGraphicControl::~TGraphicControl() = default;

// Paint is not told the rectangle; while the parent paints, GetSurface limits drawing through
// FPaintClip.
void TGraphicControl::PaintControl(const TRect&) {
    Paint();
}

TControl* GetCaptureControl() {
    return gCaptureControl;
}

// Null ends the capture whoever holds it, unlike SetMouseCapture(false).
void SetCaptureControl(TControl* control) {
    gCaptureControl = control;
}

TControl* GetMouseControl() {
    return gMouseControl;
}

// Only records the pointer; a caller that wants CM_MOUSEENTER or CM_MOUSELEAVE delivered must send
// it separately.
void SetMouseControl(TControl* control) {
    gMouseControl = control;
}

}  // namespace controls

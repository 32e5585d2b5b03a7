#pragma once
// A control with a window of its own, hosted in a QWidget: it holds other controls, paints its
// graphic controls into its window and routes the mouse and the keyboard's accelerators to them.

#include "platform/controls/Control.h"
#include "platform/graphics/Color.h"

#include <QImage>
#include <QPointer>

#include <string>
#include <vector>

class QWidget;

namespace controls {

class THostWidget;

// Painting: each paint of the window fills the part to be painted with `Color` and paints every
// visible graphic control that meets it, in the order of `Controls` (later ones on top), each
// clipped to that part; so whatever lies behind a control without csOpaque is painted again
// before it. Pixels are kept in a 32-bit buffer of the window's size and copied to the screen.
//
// Mouse: a press, release, double click or move goes to the control holding the capture, else to
// the enabled visible graphic control under the pointer (the topmost), else to this control,
// in that control's client coordinates. After each mouse event, and when the pointer leaves the
// window, the control under the pointer (disabled ones included) is compared with the last one:
// the last gets CM_MOUSELEAVE and the new one CM_MOUSEENTER, as long as no control holds the
// capture (or the capturing control is the one concerned).
//
// Size: when the window's size changes, the controls are aligned (AlignControls), and a control
// anchored to the right or bottom edge keeps its distance to it, growing when it is anchored to
// the opposite edge too.
//
// Errors: what a control or a handler throws inside one of the window's Qt events is handed to
// the exception handler (controls/Exceptions.h) and the event is over; a control whose paint
// fails leaves its part as it was and the others paint on.
//
// Keys: a key with a character is offered to the controls as CM_DIALOGCHAR (Broadcast) and goes
// to the widget only when none takes it.
class TWinControl : public TControl {
  public:
    explicit TWinControl(classes::TComponent* AOwner);
    ~TWinControl() override;

    // The window; a top-level one until the control gets a parent.
    QWidget* Handle() const;
    // The control whose window `widget` is; null for other widgets.
    static TWinControl* FromHandle(QWidget* widget);
    // Shows the window (and the control).
    void Show();
    // The control and every parent are visible, and so is the window on the screen.
    bool Showing() const;

    graphics::TColor Color() const { return FColor; }
    void SetColor(graphics::TColor value);

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(static_cast<std::size_t>(index)); }
    // Adds `control` on top of the others and makes this its parent.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Delivers `message` to every control in turn, synchronously, until one sets Result.
    void Broadcast(TMessage& message);
    // The topmost visible graphic control at a client point (disabled ones only when allowed).
    TControl* ControlAtPos(TPoint client, bool allowDisabled) const;

    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(TWinControl* value) override;
    void Dispatch(TMessage& message) override;
    void Invalidate() override;
    void Repaint() override;
    // Paints a part of the window now, in client coordinates (when it is showing).
    void RepaintRect(const TRect& rect);
    // Asks for a repaint of a part of the window, in client coordinates.
    void InvalidateRect(const TRect& rect);
    // Places the controls whose Align is set: the top ones first, along the top edge of what is
    // left of the client area, then the bottom, left and right ones, then the client ones over
    // the rest; each group in the order of Controls.
    void AlignControls();

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    friend class THostWidget;
    friend class TGraphicControl;
    void PaintWindow(const TRect& rect);
    void HostResized(int width, int height);
    void RouteMouse(std::uint32_t msg, TShiftState shift, TPoint client);
    void TrackMouseControl(TControl* now);
    void ResizeBuffer();

    QPointer<THostWidget> FHandle;
    QImage FBuffer;
    TRect FPaintClip;
    std::string FPaintFailure;  // the message of the last paint that failed, until one succeeds
    bool FPainting = false;
    bool FAligning = false;
    graphics::TColor FColor = graphics::clBtnFace;
    std::vector<TControl*> FControls;
};

}  // namespace controls

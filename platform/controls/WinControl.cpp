/*
 * Hosts a tree of controls in a QWidget and turns Qt's events into messages for them. THostWidget
 * receives the events and calls back into TWinControl inside Guarded: PaintWindow fills FBuffer,
 * which the widget then copies to the screen, RouteMouse picks the control a mouse message goes
 * to, and HostResized moves anchored and aligned controls. Changes made by code take the other
 * way, from SetBounds, SetParent or Invalidate to the widget. Handlers may add or remove controls,
 * so FControls is walked by index wherever handlers can run.
 */
#include "platform/controls/WinControl.h"

#include "platform/controls/Exceptions.h"
#include "platform/controls/Input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>

namespace controls {

namespace {

// The live windows, entered by the constructor and taken out by the destructor. The function-local
// static is built at first use, so a window created during static initialisation finds it ready.
std::vector<TWinControl*>& Windows() {
    static std::vector<TWinControl*> windows;
    return windows;
}

void SysColorsChanged() {
    for (TWinControl* window : Windows()) {
        // Only top windows are told, since Dispatch passes the message on to the controls inside;
        // a nested window would otherwise hear it twice.
        if (!window->Parent()) {
            window->Perform(CM_SYSCOLORCHANGE, 0, 0);
        }
    }
}

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    return ((modifiers & Qt::ShiftModifier) ? ssShift : 0) |
           ((modifiers & Qt::ControlModifier) ? ssCtrl : 0) |
           ((modifiers & Qt::AltModifier) ? ssAlt : 0) | ((buttons & Qt::LeftButton) ? ssLeft : 0) |
           ((buttons & Qt::RightButton) ? ssRight : 0) |
           ((buttons & Qt::MiddleButton) ? ssMiddle : 0);
}

// The down message of a button; up is one more, double click two more.
std::uint32_t DownMessage(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return WM_LBUTTONDOWN;
        case Qt::RightButton:
            return WM_RBUTTONDOWN;
        case Qt::MiddleButton:
            return WM_MBUTTONDOWN;
        default:
            return 0;
    }
}

// The message of the exception being handled, as HandleException gives it.
std::string CurrentMessage() {
    try {
        // Rethrows the active exception to learn its type, so this may only run inside a catch
        // block; outside one, throw ends the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

class THostWidget : public QWidget {
  public:
    explicit THostWidget(TWinControl& control) : FControl(control) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    // Every handler is the layer's event boundary: what a control or its user's handler throws
    // is handed to the exception handler there (controls/Exceptions.h).
    void paintEvent(QPaintEvent* event) override {
        const QRect r = event->rect();
        // QRect's right and bottom are the last pixels inside, while TRect's are one past them:
        // ten pixels from 0 have right 9 and become 0 to 10.
        Guarded([&] { FControl.PaintWindow({r.left(), r.top(), r.right() + 1, r.bottom() + 1}); });
        QPainter painter(this);
        painter.drawImage(r.topLeft(), FControl.FBuffer, r);
    }
    void resizeEvent(QResizeEvent*) override {
        Guarded([&] { FControl.HostResized(width(), height()); });
    }
    // A second press of the same button within Qt's double-click time and distance is a double
    // click, in place of the press. Qt's double-click event, which follows such a press, is then
    // left out; one that comes without that press (as test tools send it) stands for it.
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        const QStyleHints* hints = QGuiApplication::styleHints();
        // A press that completed a double click cannot start another, so three quick presses give
        // down, double click, down.
        const bool second =
            e->button() == FLastButton && !FLastWasDouble &&
            e->timestamp() - FLastTime <= std::uint64_t(hints->mouseDoubleClickInterval()) &&
            (p - FLastPos).manhattanLength() <= hints->mouseDoubleClickDistance();
        Pressed(e, second);
    }
    void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e, DownMessage(e->button()) + 1); }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (!(FLastWasDouble && FLastButton == e->button())) {
            Pressed(e, true);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override { Mouse(e, WM_MOUSEMOVE); }
    void leaveEvent(QEvent*) override {
        Guarded([&] { FControl.TrackMouseControl(nullptr); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        const QList<uint> codes = e->text().toUcs4();
        // Control characters such as Enter (0x0D) and Ctrl combinations are not offered as
        // accelerators and go straight to the widget; Alt combinations pass.
        if (!codes.isEmpty() && codes.front() >= 0x20 && !(e->modifiers() & Qt::ControlModifier)) {
            TMessage message{CM_DIALOGCHAR, static_cast<std::intptr_t>(codes.front()), 0, 0};
            // Starts as true so that a key whose handler throws counts as used and is not handed
            // to the widget as well.
            bool taken = true;
            Guarded([&] {
                FControl.Broadcast(message);
                taken = message.Result != 0;
            });
            if (taken) {
                return;
            }
        }
        QWidget::keyPressEvent(e);
    }

  private:
    friend class TWinControl;
    void Pressed(QMouseEvent* e, bool dbl) {
        FLastButton = e->button();
        FLastTime = e->timestamp();
        FLastPos = e->position().toPoint();
        FLastWasDouble = dbl;
        Mouse(e, DownMessage(e->button()) + (dbl ? 2 : 0));
    }
    void Mouse(QMouseEvent* e, std::uint32_t msg) {
        SetMouseButtonsSeen(e->buttons());
        // DownMessage gives 0 for an unknown button, and its callers add 1 for a release or 2 for
        // a double click.
        if (msg == 0 || msg == 1 || msg == 2) {
            return;  // a button the controls do not know
        }
        const QPoint p = e->position().toPoint();
        Guarded([&] {
            FControl.RouteMouse(msg, ShiftOf(e->modifiers(), e->buttons()), {p.x(), p.y()});
        });
    }

    TWinControl& FControl;
    Qt::MouseButton FLastButton = Qt::NoButton;
    std::uint64_t FLastTime = 0;
    QPoint FLastPos;
    bool FLastWasDouble = false;
};

const classes::TPersistentClass TWinControl::ClassInfo{
    "TWinControl", &TControl::ClassInfo, {}, [](classes::TComponent* owner) {
        return static_cast<classes::TComponent*>(new TWinControl(owner));
    }};

TWinControl::TWinControl(classes::TComponent* AOwner)
    : TControl(AOwner), FHandle(new THostWidget(*this)) {
    // A static initialiser runs once, so the listener is added for the first window only, and
    // SysColorsChanged serves all later ones.
    static const bool listening = (graphics::AddSysColorListener(SysColorsChanged), true);
    (void)listening;
    Windows().push_back(this);
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption |
                    csDoubleClicks);
}

TWinControl::~TWinControl() {
    // Controls die with their parent window, whoever owns them.
    while (!FControls.empty()) {
        // The loop ends only if each control removes itself from FControls while it is being
        // destroyed, so back() is a different one each time.
        delete FControls.back();
    }
    auto& windows = Windows();
    windows.erase(std::find(windows.begin(), windows.end(), this));
    SetParent(nullptr);
    // FHandle is a QPointer and turns null if Qt has already destroyed the widget, for instance
    // along with its parent widget; delete then does nothing.
    delete FHandle.data();
}

QWidget* TWinControl::Handle() const {
    return FHandle.data();
}

TWinControl* TWinControl::FromHandle(QWidget* widget) {
    auto* host = dynamic_cast<THostWidget*>(widget);
    return host ? &host->FControl : nullptr;
}

void TWinControl::Show() {
    SetVisible(true);
    if (FHandle) {
        FHandle->show();
    }
}

bool TWinControl::Showing() const {
    return Visible() && FHandle && FHandle->isVisible();
}

void TWinControl::SetColor(graphics::TColor value) {
    if (value != FColor) {
        FColor = value;
        Invalidate();
    }
}

void TWinControl::InsertControl(TControl* control) {
    // A control has one parent at a time. Inserting one that is already here takes it out first
    // and so moves it to the top.
    if (control->FParent) {
        control->FParent->RemoveControl(control);
    }
    FControls.push_back(control);
    control->FParent = this;
    if (auto* window = dynamic_cast<TWinControl*>(control); window && window->FHandle) {
        window->FHandle->setParent(FHandle);
        window->FHandle->setGeometry(window->Left(), window->Top(), window->Width(),
                                     window->Height());
        // setParent leaves a widget hidden, so its visibility has to be set again afterwards.
        window->FHandle->setVisible(window->Visible());
    }
    if (control->FParentBiDiMode) {
        control->FBiDiMode = BiDiMode();
    }
    if (control->FParentShowHint) {
        control->FShowHint = ShowHint();
    }
    control->Invalidate();
    if (control->Align() != alNone) {
        AlignControls();
    }
}

void TWinControl::RemoveControl(TControl* control) {
    const auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end()) {
        return;
    }
    // Asked for while FParent is still set, because a control without a window of its own can only
    // reach the screen through its parent.
    control->Invalidate();
    FControls.erase(it);
    control->FParent = nullptr;
    // The control may be on its way to being deleted, so neither the mouse nor the capture may go
    // on pointing at it.
    if (GetMouseControl() == control) {
        SetMouseControl(nullptr);
    }
    if (GetCaptureControl() == control) {
        SetCaptureControl(nullptr);
    }
    if (auto* window = dynamic_cast<TWinControl*>(control); window && window->FHandle) {
        window->FHandle->hide();
        window->FHandle->setParent(nullptr);
    }
    if (control->Align() != alNone) {
        AlignControls();
    }
}

void TWinControl::Broadcast(TMessage& message) {
    // By index: a control may be added or removed by what a handler does.
    for (std::size_t i = 0; i < FControls.size(); ++i) {
        FControls[i]->WndProc(message);
        if (message.Result != 0) {
            return;
        }
    }
}

TControl* TWinControl::ControlAtPos(TPoint client, bool allowDisabled) const {
    // Backwards, because later controls are painted on top. Controls with a window are passed
    // over, as Qt sends mouse events to their widgets directly.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TWinControl*>(c) || !c->Visible() || (!allowDisabled && !c->Enabled())) {
            continue;
        }
        if (c->BoundsRect().Contains(client.X, client.Y)) {
            return c;
        }
    }
    return nullptr;
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    // The new size is stored before the widget is resized, so the resize event that comes back
    // finds dx and dy 0 in HostResized and does not shift anchored controls.
    TControl::SetBounds(left, top, width, height);
    if (FHandle) {
        if (Parent()) {
            FHandle->setGeometry(Left(), Top(), Width(), Height());
        } else {
            // A top-level window takes only the size here; its place on the screen is left as it
            // is.
            FHandle->resize(Width(), Height());
        }
    }
    ResizeBuffer();
    AlignControls();
}

void TWinControl::SetParent(TWinControl* value) {
    TControl::SetParent(value);
    if (FHandle && !value && FHandle->parentWidget()) {
        FHandle->setParent(nullptr);
    }
}

void TWinControl::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_DIALOGCHAR:
            // A nested window hands the same message object on, so a Result set deep inside also
            // stops the Broadcast of the outer window.
            Broadcast(message);
            return;
        case CM_SYSCOLORCHANGE:
            for (std::size_t i = 0; i < FControls.size(); ++i) {
                FControls[i]->Perform(CM_SYSCOLORCHANGE, 0, 0);
            }
            Invalidate();
            return;
        case CM_VISIBLECHANGED:
            // A window without a parent does not follow Visible here; Show brings it up.
            if (FHandle && Parent()) {
                FHandle->setVisible(Visible());
            }
            return;
        default:
            TControl::Dispatch(message);
    }
}

void TWinControl::Invalidate() {
    if (FHandle) {
        FHandle->update();
    }
}

void TWinControl::Repaint() {
    if (FHandle) {
        FHandle->repaint();
    }
}

void TWinControl::RepaintRect(const TRect& rect) {
    if (FHandle && FHandle->isVisible() && !rect.IsEmpty()) {
        FHandle->repaint(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}

void TWinControl::InvalidateRect(const TRect& rect) {
    if (FHandle && !rect.IsEmpty()) {
        FHandle->update(rect.Left, rect.Top, rect.Width(), rect.Height());
    }
}

void TWinControl::ResizeBuffer() {
    const int w = std::max(0, Width());
    const int h = std::max(0, Height());
    if (FBuffer.width() == w && FBuffer.height() == h) {
        return;
    }
    QImage buffer(w, h, QImage::Format_RGB32);
    buffer.fill(0);
    if (!FBuffer.isNull() && w > 0 && h > 0) {
        QPainter(&buffer).drawImage(0, 0, FBuffer);
    }
    FBuffer = buffer;
}

void TWinControl::PaintWindow(const TRect& rect) {
    ResizeBuffer();
    const TRect area = graphics::Intersect(rect, {0, 0, FBuffer.width(), FBuffer.height()});
    if (area.IsEmpty()) {
        return;
    }
    const auto stride = FBuffer.bytesPerLine() / 4;
    auto* bits = reinterpret_cast<std::uint32_t*>(FBuffer.bits());
    const std::uint32_t back = graphics::PixelOf(graphics::ColorToRGB(FColor));
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::fill(bits + y * stride + area.Left, bits + y * stride + area.Right, back);
    }
    FPaintClip = area;
    FPainting = true;
    // Clears FPainting on every way out, including an exception thrown by HandleException.
    struct EndPaint {
        bool& painting;
        ~EndPaint() { painting = false; }
    } end{FPainting};
    // A control that cannot paint (a handler throws, its size is refused) leaves its part as it
    // got it and the others paint on. Its error is shown once, not again at every paint that
    // fails the same way (the message box's own expose would bring the next).
    std::string failure;
    for (std::size_t i = 0; i < FControls.size(); ++i) {
        TControl* c = FControls[i];
        if (dynamic_cast<TWinControl*>(c) || !c->Visible()) {
            continue;
        }
        // Each control paints only where it meets the exposed area: bounds from 10 to 50 against
        // an area from 40 to 100 leave 40 to 50.
        const TRect part = graphics::Intersect(c->BoundsRect(), area);
        if (part.IsEmpty()) {
            continue;
        }
        try {
            c->PaintControl(part);
        } catch (...) {
            if (failure.empty()) {
                // Only the first failure with a message is kept and compared with that of the
                // paint before; later ones in the same pass stay silent.
                failure = CurrentMessage();
                if (failure != FPaintFailure) {
                    HandleException();
                }
            }
        }
    }
    // A paint without failures stores an empty string here, so the same error is shown again if it
    // comes back later.
    FPaintFailure = failure;
    // The screen copy wants an opaque top byte; our pixels keep it 0.
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            bits[y * stride + x] |= 0xFF000000u;
        }
    }
}

void TWinControl::HostResized(int width, int height) {
    // The differences have to be taken before TControl::SetBounds overwrites the old size. The
    // base version is called because the widget already has this size and need not be resized
    // again.
    const int dx = width - Width();
    const int dy = height - Height();
    TControl::SetBounds(Left(), Top(), width, height);
    ResizeBuffer();
    if (dx == 0 && dy == 0) {
        return;
    }
    for (std::size_t i = 0; i < FControls.size(); ++i) {
        TControl* c = FControls[i];
        if (c->Align() != alNone) {
            continue;
        }
        const TAnchors a = c->Anchors();
        int left = c->Left();
        int top = c->Top();
        int w = c->Width();
        int h = c->Height();
        // With the window going from 200 to 230 wide, dx is 30: a control anchored right only
        // moves from left 150 to 180, one anchored on both sides grows from 40 to 70 wide, and one
        // anchored left only stays.
        if (a & akRight) {
            (a & akLeft) ? w += dx : left += dx;
        }
        if (a & akBottom) {
            (a & akTop) ? h += dy : top += dy;
        }
        c->SetBounds(left, top, w, h);
    }
    AlignControls();
}

void TWinControl::AlignControls() {
    // Should placing a control lead back here, the inner call returns and the outer run finishes
    // the layout.
    if (FAligning) {
        return;
    }
    FAligning = true;
    struct Done {
        bool& aligning;
        ~Done() { aligning = false; }
    } done{FAligning};
    // Each placed control cuts its strip off rest. In a client area of 200x100, a top control 20
    // high leaves 200x80, a left one 50 wide then leaves 150x80, and the client control gets that.
    TRect rest = GetClientRect();
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (std::size_t i = 0; i < FControls.size(); ++i) {
            TControl* c = FControls[i];
            if (c->Align() != align || !c->Visible()) {
                continue;
            }
            const int w = c->Width();
            const int h = c->Height();
            switch (align) {
                case alTop:
                    c->SetBounds(rest.Left, rest.Top, rest.Width(), h);
                    // Reads the height back, since a control may settle on another size than it
                    // was given.
                    rest.Top += c->Height();
                    break;
                case alBottom:
                    c->SetBounds(rest.Left, rest.Bottom - h, rest.Width(), h);
                    rest.Bottom -= c->Height();
                    break;
                case alLeft:
                    c->SetBounds(rest.Left, rest.Top, w, rest.Height());
                    rest.Left += c->Width();
                    break;
                case alRight:
                    c->SetBounds(rest.Right - w, rest.Top, w, rest.Height());
                    rest.Right -= c->Width();
                    break;
                default:
                    // rest is not reduced here, so several client controls lie over each other.
                    c->SetBounds(rest.Left, rest.Top, rest.Width(), rest.Height());
                    break;
            }
        }
    }
}

void TWinControl::RouteMouse(std::uint32_t msg, TShiftState shift, TPoint client) {
    TControl* target = GetCaptureControl();
    if (!target || target->Parent() != this) {
        target = ControlAtPos(client, false);
    }
    TPoint at = client;
    if (target && target != this) {
        at = {client.X - target->Left(), client.Y - target->Top()};
    } else {
        target = this;
    }
    const TMessage m = MouseMessage(msg, shift, at.X, at.Y);
    target->Perform(m.Msg, m.WParam, m.LParam);
    // Looked up afresh, because the handler may have moved, hidden or deleted target.
    TControl* under = ControlAtPos(client, true);
    TrackMouseControl(under ? under : this);
}

void TWinControl::TrackMouseControl(TControl* now) {
    TControl* last = GetMouseControl();
    if (now == last) {
        return;
    }
    TControl* capture = GetCaptureControl();
    SetMouseControl(now);
    if (last && (!capture || capture == last)) {
        last->Perform(CM_MOUSELEAVE, 0, 0);
    }
    // The leave handler may have removed now, which clears the mouse control, or moved the mouse
    // on to another; the check keeps the enter message from a control that is no longer current.
    if (now && GetMouseControl() == now && (!capture || capture == now)) {
        now->Perform(CM_MOUSEENTER, 0, 0);
    }
}

}  // namespace controls

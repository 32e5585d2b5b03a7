/*
 * Lets buttons with the same non-zero group index on one parent act as a radio group, and draws
 * them raised or sunken. No button holds a pointer to another: UpdateExclusive broadcasts
 * CM_BUTTONPRESSED through the parent, and Dispatch in each sibling compares the sender's group
 * and state with its own. A left press starts in MouseDown and ends in MouseUp, which toggles a
 * grouped button through SetDown before it reports the click. Paint reads the resulting FDown and
 * FPressed.
 */
#include "platform/controls/SpeedButton.h"

#include "platform/controls/WinControl.h"

namespace controls {

namespace {

using classes::TPropInfo;
using classes::TPropValue;

const TPropInfo kSpeedButtonProperties[] = {
    {"AllowAllUp", TPropValue(false),
     classes::ReadProperty<TSpeedButton, &TSpeedButton::AllowAllUp>,
     classes::WriteProperty<TSpeedButton, &TSpeedButton::SetAllowAllUp>},
    {"GroupIndex", TPropValue(std::int64_t{0}),
     classes::ReadProperty<TSpeedButton, &TSpeedButton::GroupIndex>,
     classes::WriteProperty<TSpeedButton, &TSpeedButton::SetGroupIndex>},
    {"Down", TPropValue(false), classes::ReadProperty<TSpeedButton, &TSpeedButton::Down>,
     classes::WriteProperty<TSpeedButton, &TSpeedButton::SetDown>},
};

}  // namespace

const classes::TPersistentClass TSpeedButton::ClassInfo{
    "TSpeedButton", &TGraphicControl::ClassInfo, kSpeedButtonProperties,
    [](classes::TComponent* owner) -> classes::TComponent* { return new TSpeedButton(owner); }};

TSpeedButton::TSpeedButton(classes::TComponent* AOwner) : TGraphicControl(AOwner) {
    SetControlStyle(csCaptureMouse | csDoubleClicks);
    SetBounds(0, 0, 23, 22);
}

void TSpeedButton::UpdateExclusive() {
    // Group 0 stands for no group, and a button without a parent has no siblings to tell.
    if (FGroupIndex != 0 && Parent()) {
        TMessage message{CM_BUTTONPRESSED, FGroupIndex, ObjectParam(this), 0};
        Parent()->Broadcast(message);
    }
}

void TSpeedButton::SetGroupIndex(int value) {
    FGroupIndex = value;
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool value) {
    FAllowAllUp = value;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool value) {
    if (FGroupIndex == 0) {
        value = false;
    }
    // With FAllowAllUp false, a down button ignores a request to go up, so a second click on it
    // changes nothing; it then goes up only through Dispatch, when a sibling goes down.
    if (value == FDown || (FDown && !FAllowAllUp)) {
        return;
    }
    // FDown has to be set before the notice goes out, because siblings read it back through Down()
    // to decide whether to go up. Going up sends no notice, as it releases nobody.
    FDown = value;
    Invalidate();
    if (value) {
        UpdateExclusive();
    }
}

void TSpeedButton::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_BUTTONPRESSED:
            if (message.WParam == FGroupIndex) {
                auto* button = dynamic_cast<TSpeedButton*>(ParamObject(message.LParam));
                if (button && button != this) {
                    if (button->Down() && FDown) {
                        FDown = false;
                        Invalidate();
                    }
                    FAllowAllUp = button->AllowAllUp();
                }
            }
            // Result stays untouched, so Broadcast carries on to the remaining siblings.
            return;
        case WM_LBUTTONDBLCLK:
            TGraphicControl::Dispatch(message);
            if (FDown) {
                DblClick();
            }
            return;
        default:
            TGraphicControl::Dispatch(message);
    }
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft && Enabled()) {
        FPressed = true;
        FDragging = true;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging) {
        return;
    }
    FDragging = false;
    FPressed = false;
    const bool inside = ClientRect().Contains(X, Y);
    if (inside && FGroupIndex != 0) {
        // The state changes before Click, so a click handler reads the new Down().
        SetDown(!FDown);
    }
    Invalidate();
    if (inside) {
        Click();
    }
}

void TSpeedButton::Paint() {
    graphics::TCanvas* c = Canvas();
    const int w = Width();
    const int h = Height();
    const bool sunken = FDown || FPressed;
    c->Brush()->SetColor(sunken ? graphics::cl3DLight : graphics::clBtnFace);
    c->FillRect({0, 0, w, h});
    // Swapping the two edge colours makes the look raised or sunken: this pen draws the left and
    // top edges, the next one the right and bottom.
    c->Pen()->SetColor(sunken ? graphics::clBtnShadow : graphics::clBtnHighlight);
    c->MoveTo(0, h - 1);
    c->LineTo(0, 0);
    c->LineTo(w - 1, 0);
    c->Pen()->SetColor(sunken ? graphics::clBtnHighlight : graphics::clBtnShadow);
    c->LineTo(w - 1, h - 1);
    c->LineTo(0, h - 1);
    if (!Caption().empty()) {
        c->Font()->Assign(Font());
        if (!Enabled()) {
            c->Font()->SetColor(graphics::clGrayText);
        }
        c->Brush()->SetStyle(graphics::bsClear);
        TRect r{0, 0, w, h};
        graphics::DrawTextA(c->Handle(), Caption().data(), static_cast<int>(Caption().size()), &r,
                            graphics::DT_CENTER | graphics::DT_VCENTER | graphics::DT_SINGLELINE);
    }
}

}  // namespace controls

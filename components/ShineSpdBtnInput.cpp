// The shine button's behaviour: mouse, hover tracking and its watchdog, the caption's
// accelerator, enabling, and the groups it forms with other shine and platform speed buttons.
#include "components/ShineSpdBtn.h"

#include "platform/controls/Input.h"
#include "platform/controls/WinControl.h"

namespace components {

namespace {

// The right and bottom limits are exclusive: with a client width of 25, X from 0 to 24 is inside.
bool Inside(const controls::TControl& control, int X, int Y) {
    return X >= 0 && X < control.ClientWidth() && Y >= 0 && Y < control.ClientHeight();
}

}  // namespace

void TShineSpeedButton::SetGroupIndex(int Value) {
    if (Value == FGroupIndex) {
        return;
    }
    // This also stores the value, so FGroupIndex is already the new one below. For a nonzero group
    // the notice carries FDown, so a latched button that joins brings up a shine button latched
    // there.
    GroupUpdateStatus(Value);
    // Outside a group a button cannot be down, and Down could no longer be set back: a latched
    // button leaving its group comes up.
    if (Value == 0 && FDown) {
        FDown = false;
        // Keeps the hover half of the state: lit stays lit and unlit stays unlit. A disabled state
        // is left as it is.
        FState = FState == sbsDownActive ? sbsUpActive : FState == sbsDown ? sbsUp : FState;
        Invalidate();
    }
}

void TShineSpeedButton::SetDown(bool Value) {
    // A button outside a group cannot latch, so the call has no effect there.
    if (Value == FDown || FGroupIndex == 0) {
        return;
    }
    if (FAllowAllUp) {
        // FDown changes before the notice because GroupUpdateStatus copies it into the proxy that
        // the other buttons read.
        FDown = Value;
        GroupUpdateStatus(FGroupIndex);
        FState = FDown ? sbsDown : sbsUp;
        // Without AllowAllUp only the change from up to down is accepted. Asking a latched button
        // to come up falls through with no effect; it is released when another button of the group
        // goes down, through CMButtonPressed.
        Repaint();
    } else if (!FDown) {
        FDown = true;
        GroupUpdateStatus(FGroupIndex);
        FState = sbsDown;
        Repaint();
    }
}

void TShineSpeedButton::GroupUpdateStatus(int Group) {
    FGroupIndex = Group;
    controls::TWinControl* parent = Parent();
    if (Group == 0 || !parent) {
        return;
    }
    // The proxy is kept in a local: a control that answers a notice by changing this button
    // (its AllowAllUp, say) runs a nested group update, which makes and frees a proxy of its own
    // and gives FProxyButton back as it found it. Freed on every way out, a handler's exception
    // included.
    auto* proxy = new controls::TSpeedButton(parent);
    // Built while FProxyButton still holds the outer value, so outer saves that value and field
    // refers to the member to restore. The proxy leaves its parent before it is deleted.
    struct Release {
        controls::TSpeedButton* proxy;
        controls::TSpeedButton*& field;
        controls::TSpeedButton* outer;
        ~Release() {
            if (controls::TWinControl* holder = proxy->Parent()) {
                holder->RemoveControl(proxy);
            }
            delete proxy;
            field = outer;
        }
    } release{proxy, FProxyButton, FProxyButton};
    // Set before the proxy is inserted and configured, so that CMButtonPressed recognises any
    // notice sent in the proxy's name as this button's own and ignores it.
    FProxyButton = proxy;
    parent->InsertControl(proxy);
    proxy->SetGroupIndex(FGroupIndex);
    proxy->SetAllowAllUp(FAllowAllUp);
    proxy->SetDown(FDown);
    controls::TMessage message{controls::CM_BUTTONPRESSED, FGroupIndex,
                               controls::ObjectParam(proxy), 0};
    // The broadcast reaches this button as well; the sender check in CMButtonPressed keeps it from
    // releasing itself.
    parent->Broadcast(message);
}

void TShineSpeedButton::Dispatch(controls::TMessage& Message) {
    using namespace controls;
    switch (Message.Msg) {
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClick(Message);
            return;
        case CM_DIALOGCHAR:
            CMDialogChar(Message);
            return;
        case CM_ENABLEDCHANGED:
            CMEnabledChanged();
            return;
        case CM_FONTCHANGED:
        case CM_TEXTCHANGED:
        case CM_SYSCOLORCHANGE:
            Invalidate();
            return;
        case CM_MOUSEENTER:
        case CM_MOUSELEAVE: {
            // Not passed on: the parent is not told.
            const TPoint at = ScreenToClient(GetCursorPos());
            // Position and shift state are read afresh instead of from the message, because
            // UpdateTracking sends these notices with both parameters zero.
            if (Message.Msg == CM_MOUSEENTER) {
                MouseEnter(GetCurrentShiftState(), at.X, at.Y);
            } else {
                MouseLeave(GetCurrentShiftState(), at.X, at.Y);
            }
            return;
        }
        case CM_BUTTONPRESSED:
            CMButtonPressed(Message);
            return;
        default:
            TGraphicControl::Dispatch(Message);
    }
}

// The receiving side of GroupUpdateStatus: releases this button if another one of its group is now
// down.
void TShineSpeedButton::CMButtonPressed(controls::TMessage& Message) {
    if (Message.WParam != FGroupIndex) {
        return;
    }
    auto* sender = dynamic_cast<controls::TSpeedButton*>(controls::ParamObject(Message.LParam));
    if (!sender || sender == FProxyButton) {
        return;
    }
    if (sender->Down() && FDown) {
        FDown = false;
        FState = sbsUp;
        Invalidate();
    }
    // Taken over even when the sender is up, which keeps AllowAllUp the same across the group.
    FAllowAllUp = sender->AllowAllUp();
}

void TShineSpeedButton::MouseDown(controls::TMouseButton Button, controls::TShiftState Shift, int X,
                                  int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != controls::mbLeft || !GetEnabled()) {
        return;
    }
    FState = sbsDownActive;
    if (!FDown) {
        Invalidate();
    }
    // From here until MouseUp, MouseMove picks the state, and MouseLeave and the timer leave it
    // alone.
    FDragging = true;
}

void TShineSpeedButton::MouseMove(controls::TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (FDragging) {
        // Dragging off the button shows what releasing there would leave: the latched look if it
        // was down, otherwise up. Dragging back presses it again.
        const TShineButtonState target = Inside(*this, X, Y) ? sbsDownActive
                                         : FDown             ? sbsDown
                                                             : sbsUp;
        if (target != FState) {
            FState = target;
            Invalidate();
        }
    } else if (!FMouseInControl) {
        UpdateTracking();
    }
}

void TShineSpeedButton::MouseUp(controls::TMouseButton Button, controls::TShiftState Shift, int X,
                                int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging) {
        return;
    }
    const bool inside = Inside(*this, X, Y);
    if (FGroupIndex == 0) {
        // Resets to the plain up look; UpdateTracking at the end lights the button again if the
        // pointer is still over it.
        FState = sbsUp;
        FMouseInControl = false;
        FDown = false;
        if (inside) {
            Repaint();
        }
    } else if (inside) {
        // Latches before Click, so an OnClick handler already sees the new Down. When the button
        // is down and AllowAllUp is off, this call changes nothing, and the repaint below replaces
        // the pressed look.
        SetDown(!FDown);
        if (FDown) {
            Repaint();
        }
    } else {
        // The leave handling of UpdateTracking below turns these into sbsDown and sbsUp.
        FState = FDown ? sbsDownActive : sbsUpActive;
        Repaint();
    }
    // Must be cleared before UpdateTracking, since MouseLeave does nothing during a drag.
    FDragging = false;
    if (inside) {
        Click();
    }
    // Runs after Click, because a handler may have moved, covered or disabled the button.
    UpdateTracking();
}

void TShineSpeedButton::UpdateTracking() {
    if (!GetEnabled()) {
        return;
    }
    const bool over = controls::FindDragTarget(controls::GetCursorPos(), true) == this;
    // The opposite of the truth, so that the notice's handler makes the whole change.
    FMouseInControl = !over;
    // With the pointer over the button the flag is false here, so MouseEnter passes its own check,
    // sets it to true and lights the state; otherwise it is true and MouseLeave does the reverse.
    Perform(FMouseInControl ? controls::CM_MOUSELEAVE : controls::CM_MOUSEENTER, 0, 0);
}

void TShineSpeedButton::MouseEnter(controls::TShiftState Shift, int X, int Y) {
    if (FOnMouseEnter.Assigned()) {
        FOnMouseEnter(this, Shift, X, Y);
    }
    // No hover look while a control holds the mouse capture, when the button starts drags
    // automatically, or when it is already lit.
    if (FMouseInControl || !GetEnabled() || DragMode() == controls::dmAutomatic ||
        controls::GetCapture() != 0) {
        return;
    }
    FMouseInControl = true;
    if (FState == sbsUp) {
        FState = sbsUpActive;
    } else if (FState == sbsDown) {
        FState = sbsDownActive;
    }
    Repaint();
    // The timer runs only while the button is lit; MouseLeave stops it again.
    FActiveButtonTimer->SetEnabled(true);
}

void TShineSpeedButton::MouseLeave(controls::TShiftState Shift, int X, int Y) {
    if (FOnMouseLeave.Assigned()) {
        FOnMouseLeave(this, Shift, X, Y);
    }
    if (!FMouseInControl || !GetEnabled() || FDragging) {
        return;
    }
    FActiveButtonTimer->SetEnabled(false);
    FMouseInControl = false;
    if (FState == sbsUpActive) {
        FState = sbsUp;
    } else if (FState == sbsDownActive) {
        FState = sbsDown;
    }
    Repaint();
}

// Catches a pointer that left without a leave notice (straight out of the window, say).
void TShineSpeedButton::ActiveButtonTimerOnTimer(classes::TObject*) {
    // Nothing left to watch, so the timer switches itself off. This is also how it stops after the
    // button is disabled while lit, as UpdateTracking then returns early.
    if (!FMouseInControl || !GetEnabled() || FDragging) {
        FActiveButtonTimer->SetEnabled(false);
        return;
    }
    const graphics::TPoint at = ScreenToClient(controls::GetCursorPos());
    if (ClientRect().Contains(at.X, at.Y)) {
        return;
    }
    MouseLeave(controls::GetCurrentShiftState(), at.X, at.Y);
}

void TShineSpeedButton::Click() {
    const TShineButtonState before = FState;
    if (FClickDownHook) {
        FState = sbsDownActive;
        // Repaint draws at once; with Invalidate the pressed look might not appear until the
        // handler had finished.
        Repaint();
    }
    TGraphicControl::Click();
    if (FClickDownHook) {
        FState = before;
        Repaint();
    }
}

void TShineSpeedButton::WMLButtonDblClick(controls::TMessage& Message) {
    // The base class handles the message first, so FDown below is read after any press handling it
    // does. The extra DblClick is for a latched button only.
    TGraphicControl::Dispatch(Message);
    if (FDown) {
        TGraphicControl::DblClick();
    }
}

void TShineSpeedButton::CMEnabledChanged() {
    // Both enabling and disabling unlatch the button, without a notice to its group.
    FDown = false;
    FState = GetEnabled() ? sbsUp : sbsDisabled;
    // Has an effect only after enabling: it replaces an FMouseInControl left over from before and
    // lights the button if the pointer is already on it.
    UpdateTracking();
    Invalidate();
}

void TShineSpeedButton::CMDialogChar(controls::TMessage& Message) {
    const controls::TWinControl* parent = Parent();
    if (controls::IsAccel(static_cast<char32_t>(Message.WParam), GetText()) && GetEnabled() &&
        Visible() && parent && parent->Showing()) {
        if (FAccelCharDown) {
            // Toggles before Click, as MouseUp does; SetDown still refuses it outside a group or
            // when the group must keep one button down.
            SetDown(!FDown);
        }
        Click();
        // Reports the key as handled. A character that does not match goes on to the base class.
        Message.Result = 1;
        return;
    }
    TGraphicControl::Dispatch(Message);
}

}  // namespace components

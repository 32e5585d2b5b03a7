/*
 * Answers questions about the pointer, keys and capture by polling Qt's global state, plus one
 * shared value: the buttons last passed to SetMouseButtonsSeen. GetKeyState merges that value with
 * Qt's own, and GetCurrentShiftState is built on GetKeyState, so both depend on the setter being
 * called as buttons change. Screen points become controls by climbing Qt's widget tree to the
 * nearest hosted window.
 */
#include "platform/controls/Input.h"

#include "platform/controls/WinControl.h"
#include "platform/graphics/Text.h"

#include <QApplication>
#include <QChar>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace controls {

namespace {

Qt::MouseButtons gButtonsSeen;

}  // namespace

void SetMouseButtonsSeen(Qt::MouseButtons buttons) {
    gButtonsSeen = buttons;
}

TPoint GetCursorPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetCursorPos(int x, int y) {
    QCursor::setPos(x, y);
}

TControl* FindDragTarget(TPoint screen, bool allowDisabled) {
    // The widget hit may be a plain Qt child, so the climb continues until FromHandle recognises
    // one.
    for (QWidget* w = QApplication::widgetAt(screen.X, screen.Y); w; w = w->parentWidget()) {
        if (TWinControl* window = TWinControl::FromHandle(w)) {
            const QPoint local = w->mapFromGlobal(QPoint(screen.X, screen.Y));
            TControl* c = window->ControlAtPos({local.x(), local.y()}, allowDisabled);
            return c ? c : window;
        }
    }
    return nullptr;
}

std::intptr_t GetCapture() {
    // A capturing control is reported by its parent's handle; without one, Qt's grabber decides,
    // and null gives 0.
    if (TControl* c = GetCaptureControl(); c && c->Parent() && c->Parent()->Handle()) {
        return reinterpret_cast<std::intptr_t>(c->Parent()->Handle());
    }
    return reinterpret_cast<std::intptr_t>(QWidget::mouseGrabber());
}

std::int16_t GetKeyState(int virtualKey) {
    // Either source can hold a button down, so a release must also overwrite gButtonsSeen.
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons() | gButtonsSeen;
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    bool down = false;
    switch (virtualKey) {
        case VK_LBUTTON:
            down = buttons & Qt::LeftButton;
            break;
        case VK_RBUTTON:
            down = buttons & Qt::RightButton;
            break;
        case VK_MBUTTON:
            down = buttons & Qt::MiddleButton;
            break;
        case VK_SHIFT:
            down = keys & Qt::ShiftModifier;
            break;
        case VK_CONTROL:
            down = keys & Qt::ControlModifier;
            break;
        case VK_MENU:
            down = keys & Qt::AltModifier;
            break;
        default:
            break;
    }
    // -128 is 0xFF80 in 16 bits: the high bit is set, so callers can test for < 0.
    return down ? std::int16_t(-128) : std::int16_t(0);
}

TShiftState GetCurrentShiftState() {
    TShiftState shift = 0;
    const struct {
        int key;
        TShiftStateFlag flag;
    } map[] = {{VK_LBUTTON, ssLeft}, {VK_RBUTTON, ssRight}, {VK_MBUTTON, ssMiddle},
               {VK_SHIFT, ssShift},  {VK_CONTROL, ssCtrl},  {VK_MENU, ssAlt}};
    for (const auto& m : map) {
        if (GetKeyState(m.key) < 0) {
            shift |= m.flag;
        }
    }
    return shift;
}

bool IsAccel(char32_t code, std::string_view caption) {
    const char32_t accel = graphics::AccelChar(caption);
    // Without the zero check, a code of 0 would match a caption that has no accelerator.
    return accel != 0 && QChar::toCaseFolded(accel) == QChar::toCaseFolded(code);
}

}  // namespace controls

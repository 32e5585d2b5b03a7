#pragma once
// The pointer, the capture and the keyboard as the controls ask about them.
//
// The pointer position is Qt's (QCursor::pos): on a screen that is the real pointer. Qt's
// offscreen platform moves it only through SetCursorPos, so tests that send mouse events to a
// window move the pointer with them.

#include "platform/controls/Control.h"

#include <Qt>

#include <cstdint>
#include <string_view>

namespace controls {

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;

// The mouse buttons the last mouse event of a hosted window reported down; GetKeyState takes
// them together with Qt's own idea, which events sent straight to a widget do not change.
void SetMouseButtonsSeen(Qt::MouseButtons buttons);

TPoint GetCursorPos();
void SetCursorPos(int x, int y);
// The control under a screen point: the topmost visible graphic control there (disabled ones
// only when allowed), else the window's own control; null outside every hosted window.
TControl* FindDragTarget(TPoint screen, bool allowDisabled);
// Non-zero while a control (or any widget) holds the mouse capture.
std::intptr_t GetCapture();
// The high bit set (a negative result) while the key or mouse button is down.
std::int16_t GetKeyState(int virtualKey);
// The shift state made from GetKeyState of the buttons, Shift, Ctrl and Alt.
TShiftState GetCurrentShiftState();
// Whether the character `code` is the caption's accelerator (the character after a single
// ampersand), whole code points compared with simple case folding.
bool IsAccel(char32_t code, std::string_view caption);

}  // namespace controls

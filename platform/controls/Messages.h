#pragma once
// Messages and notices between the platform and its controls, and the mouse and keyboard types
// of their events.

#include "platform/classes/Event.h"
#include "platform/classes/Persistent.h"

#include <cstdint>

namespace controls {

// A message as a control's dispatch sees it. The parameters are as wide as a pointer:
// CM_BUTTONPRESSED carries the sending control in LParam.
struct TMessage {
    std::uint32_t Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// An object in a message parameter travels as its TObject: whoever sends one may be any object,
// so a receiver asks the base what it is (dynamic_cast) before taking it for a control.
inline std::intptr_t ObjectParam(classes::TObject* object) {
    return reinterpret_cast<std::intptr_t>(object);
}
inline classes::TObject* ParamObject(std::intptr_t param) {
    return reinterpret_cast<classes::TObject*>(param);
}

constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;

constexpr std::uint32_t CM_BASE = 0xB000;
constexpr std::uint32_t CM_DIALOGCHAR = CM_BASE + 6;  // WParam: the key's character
constexpr std::uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
constexpr std::uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
constexpr std::uint32_t CM_FONTCHANGED = CM_BASE + 14;
constexpr std::uint32_t CM_TEXTCHANGED = CM_BASE + 18;
constexpr std::uint32_t CM_MOUSEENTER = CM_BASE + 19;  // LParam: the control, when forwarded
constexpr std::uint32_t CM_MOUSELEAVE = CM_BASE + 20;
constexpr std::uint32_t CM_BUTTONPRESSED = CM_BASE + 24;  // WParam group, LParam the sender
constexpr std::uint32_t CM_SYSCOLORCHANGE = CM_BASE + 36;

// Key and button flags of mouse messages' WParam.
constexpr std::intptr_t MK_LBUTTON = 0x01;
constexpr std::intptr_t MK_RBUTTON = 0x02;
constexpr std::intptr_t MK_SHIFT = 0x04;
constexpr std::intptr_t MK_CONTROL = 0x08;
constexpr std::intptr_t MK_MBUTTON = 0x10;
constexpr std::intptr_t MK_ALT = 0x20;  // ours: the Alt key, which mouse messages do not carry

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag : std::uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = std::uint8_t;  // a set of TShiftStateFlag bits

// A mouse message's parameters: the key flags, and the client position packed as two signed
// 16-bit halves.
TMessage MouseMessage(std::uint32_t msg, TShiftState shift, int x, int y);
int MessageX(const TMessage& message);
int MessageY(const TMessage& message);
TShiftState KeysToShiftState(std::intptr_t keys);

using TMouseEvent = classes::TEvent<void(classes::TObject* Sender, TMouseButton Button,
                                         TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent =
    classes::TEvent<void(classes::TObject* Sender, TShiftState Shift, int X, int Y)>;

}  // namespace controls

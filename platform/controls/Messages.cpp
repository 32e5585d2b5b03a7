/*
 * Packs mouse state into a message's integer parameters and unpacks it again.
 */
#include "platform/controls/Messages.h"

namespace controls {

TMessage MouseMessage(std::uint32_t msg, TShiftState shift, int x, int y) {
    TMessage m;
    m.Msg = msg;
    m.WParam = ((shift & ssLeft) ? MK_LBUTTON : 0) | ((shift & ssRight) ? MK_RBUTTON : 0) |
               ((shift & ssMiddle) ? MK_MBUTTON : 0) | ((shift & ssShift) ? MK_SHIFT : 0) |
               ((shift & ssCtrl) ? MK_CONTROL : 0) | ((shift & ssAlt) ? MK_ALT : 0);
    // Each coordinate is cut to 16 unsigned bits first, or a negative x would sign-extend over y.
    // For x = -5, y = 10 the result is 0x000AFFFB, and MessageX turns 0xFFFB back into -5.
    m.LParam = static_cast<std::intptr_t>(static_cast<std::uint16_t>(x)) |
               (static_cast<std::intptr_t>(static_cast<std::uint16_t>(y)) << 16);
    return m;
}

int MessageX(const TMessage& message) {
    return static_cast<std::int16_t>(message.LParam & 0xFFFF);
}

int MessageY(const TMessage& message) {
    return static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
}

// ssDouble has no key flag, so it is lost in a round trip through WParam.
TShiftState KeysToShiftState(std::intptr_t keys) {
    return ((keys & MK_LBUTTON) ? ssLeft : 0) | ((keys & MK_RBUTTON) ? ssRight : 0) |
           ((keys & MK_MBUTTON) ? ssMiddle : 0) | ((keys & MK_SHIFT) ? ssShift : 0) |
           ((keys & MK_CONTROL) ? ssCtrl : 0) | ((keys & MK_ALT) ? ssAlt : 0);
}

}  // namespace controls

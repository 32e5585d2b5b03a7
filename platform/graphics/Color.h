#pragma once
// Colour values. A TColor is 0x00BBGGRR (red in the low byte) for an explicit colour, or
// 0x80000000 + n for the system colour n, resolved by ColorToRGB when it is drawn. Pixels of
// bitmaps are the other way round: 0x00RRGGBB words (see PixelOf and ColorOfPixel).

#include "platform/classes/Published.h"

#include <cstdint>
#include <span>

namespace graphics {

using TColor = std::int32_t;

constexpr TColor SysColor(int index) {
    return static_cast<TColor>(0x80000000u | unsigned(index));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SysColor(0);
constexpr TColor clBackground = SysColor(1);
constexpr TColor clActiveCaption = SysColor(2);
constexpr TColor clInactiveCaption = SysColor(3);
constexpr TColor clMenu = SysColor(4);
constexpr TColor clWindow = SysColor(5);
constexpr TColor clWindowFrame = SysColor(6);
constexpr TColor clMenuText = SysColor(7);
constexpr TColor clWindowText = SysColor(8);
constexpr TColor clCaptionText = SysColor(9);
constexpr TColor clActiveBorder = SysColor(10);
constexpr TColor clInactiveBorder = SysColor(11);
constexpr TColor clAppWorkSpace = SysColor(12);
constexpr TColor clHighlight = SysColor(13);
constexpr TColor clHighlightText = SysColor(14);
constexpr TColor clBtnFace = SysColor(15);
constexpr TColor clBtnShadow = SysColor(16);
constexpr TColor clGrayText = SysColor(17);
constexpr TColor clBtnText = SysColor(18);
constexpr TColor clInactiveCaptionText = SysColor(19);
constexpr TColor clBtnHighlight = SysColor(20);
constexpr TColor cl3DDkShadow = SysColor(21);
constexpr TColor cl3DLight = SysColor(22);
constexpr TColor clInfoText = SysColor(23);
constexpr TColor clInfoBk = SysColor(24);
constexpr TColor clHotLight = SysColor(26);
constexpr TColor clGradientActiveCaption = SysColor(27);
constexpr TColor clGradientInactiveCaption = SysColor(28);

// The colour of red, green and blue parts.
constexpr TColor RGB(int r, int g, int b) {
    return TColor(r | (g << 8) | (b << 16));
}

// A system colour resolved to its current value (0x00BBGGRR); any other value as it is.
//
// The system colours start as the classic Windows scheme (clBtnFace 212,208,200, clBtnShadow
// 128,128,128, clBtnHighlight white, clWindowFrame and clBtnText black, clHighlight 10,36,106,
// see Color.cpp), the same on every machine; SetSysColor changes one. An index without a colour
// resolves to black.
TColor ColorToRGB(TColor color);

// Changes the system colour `index` and tells every listener (the hosted windows send their
// controls CM_SYSCOLORCHANGE).
void SetSysColor(int index, TColor rgb);
// Puts the classic scheme back, telling the listeners.
void ResetSysColors();
void AddSysColorListener(void (*listener)());

// The pixel word 0x00RRGGBB of a resolved colour, and back.
constexpr std::uint32_t PixelOf(TColor rgb) {
    const auto c = static_cast<std::uint32_t>(rgb);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor ColorOfPixel(std::uint32_t pixel) {
    return static_cast<TColor>(((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF));
}

// The names of the colours a form file writes by name (clBlack ... clWhite, clNone, clDefault,
// the system colours).
std::span<const classes::TIdent> ColorIdents();

}  // namespace graphics

#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/GraphicsObject.h"

#include <cstdint>
#include <string>
#include <utility>

namespace graphics {

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

// A text font: face, size in points (at 96 pixels an inch), colour and styles. A new font is
// the fixed default "IPAPGothic", 9 points, clWindowText, no styles, on every machine. Every
// change of a value calls `OnChange`.
//
// Published (a form file writes what differs from those defaults): Color, Name, Size, Style.
class TFont : public TGraphicsObject {
  public:
    static constexpr const char* kDefaultName = "IPAPGothic";
    static constexpr int kDefaultSize = 9;

    void Assign(const classes::TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { SetValue(FColor, value); }
    const std::string& Name() const { return FName; }
    void SetName(std::string value) { SetValue(FName, std::move(value)); }
    int Size() const { return FSize; }
    void SetSize(int value) { SetValue(FSize, value); }
    // The character height in pixels for the size.
    int PixelSize() const;
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value) { SetValue(FStyle, value); }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    TColor FColor = clWindowText;
    std::string FName = kDefaultName;
    int FSize = kDefaultSize;
    TFontStyles FStyle = 0;
};

enum TPenStyle : std::uint8_t { psSolid, psClear };
enum TPenMode : std::uint8_t { pmCopy, pmNot, pmXor };

// The canvas's line colour and mode. Lines are one pixel wide whatever `Width` holds.
class TPen : public TGraphicsObject {
  public:
    void Assign(const classes::TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { SetValue(FColor, value); }
    int Width() const { return FWidth; }
    void SetWidth(int value) { SetValue(FWidth, value); }
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle value) { SetValue(FStyle, value); }
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode value) { SetValue(FMode, value); }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
    TPenMode FMode = pmCopy;
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

// The canvas's fill colour. Setting a colour makes a clear brush solid.
class TBrush : public TGraphicsObject {
  public:
    void Assign(const classes::TPersistent* Source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { SetValue(FStyle, value); }

    const classes::TPersistentClass& ClassType() const override { return ClassInfo; }
    static const classes::TPersistentClass ClassInfo;

  private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

}  // namespace graphics

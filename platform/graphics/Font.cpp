#include "graphics/Font.h"

namespace graphics {

namespace {

using classes::TPropInfo;
using classes::TPropKind;
using classes::TPropValue;

constexpr classes::TIdent kStyleIdents[] = {{fsBold, "fsBold"},
                                            {fsItalic, "fsItalic"},
                                            {fsUnderline, "fsUnderline"},
                                            {fsStrikeOut, "fsStrikeOut"}};

const TPropInfo kFontProperties[] = {
    {"Color", TPropValue(std::int64_t{clWindowText}), classes::ReadProperty<TFont, &TFont::Color>,
     classes::WriteProperty<TFont, &TFont::SetColor>, TPropKind::pkValue, ColorIdents()},
    {"Name", TPropValue(std::string(TFont::kDefaultName)),
     classes::ReadProperty<TFont, &TFont::Name>, classes::WriteProperty<TFont, &TFont::SetName>},
    {"Size", TPropValue(std::int64_t{TFont::kDefaultSize}),
     classes::ReadProperty<TFont, &TFont::Size>, classes::WriteProperty<TFont, &TFont::SetSize>},
    {"Style", TPropValue(std::int64_t{0}), classes::ReadProperty<TFont, &TFont::Style>,
     classes::WriteProperty<TFont, &TFont::SetStyle>, TPropKind::pkSet, kStyleIdents},
};

}  // namespace

const classes::TPersistentClass TFont::ClassInfo{"TFont", &classes::TPersistent::ClassInfo,
                                                 kFontProperties, nullptr};
const classes::TPersistentClass TPen::ClassInfo{
    "TPen", &classes::TPersistent::ClassInfo, {}, nullptr};
const classes::TPersistentClass TBrush::ClassInfo{
    "TBrush", &classes::TPersistent::ClassInfo, {}, nullptr};

// ---- TFont ----

void TFont::Assign(const classes::TPersistent* Source) {
    if (const auto* font = dynamic_cast<const TFont*>(Source)) {
        FColor = font->FColor;
        FName = font->FName;
        FSize = font->FSize;
        FStyle = font->FStyle;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::SetColor(TColor value) {
    if (value != FColor) {
        FColor = value;
        Changed();
    }
}

void TFont::SetName(std::string value) {
    if (value != FName) {
        FName = std::move(value);
        Changed();
    }
}

void TFont::SetSize(int value) {
    if (value != FSize) {
        FSize = value;
        Changed();
    }
}

int TFont::PixelSize() const {
    return (FSize * 96 + 36) / 72;
}

void TFont::SetStyle(TFontStyles value) {
    if (value != FStyle) {
        FStyle = value;
        Changed();
    }
}

void TFont::Changed() {
    if (FOnChange.Assigned()) {
        FOnChange(this);
    }
}

// ---- TPen ----

void TPen::Assign(const classes::TPersistent* Source) {
    if (const auto* pen = dynamic_cast<const TPen*>(Source)) {
        FColor = pen->FColor;
        FWidth = pen->FWidth;
        FStyle = pen->FStyle;
        FMode = pen->FMode;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TPen::SetColor(TColor value) {
    if (value != FColor) {
        FColor = value;
        Changed();
    }
}

void TPen::SetWidth(int value) {
    if (value != FWidth) {
        FWidth = value;
        Changed();
    }
}

void TPen::SetStyle(TPenStyle value) {
    if (value != FStyle) {
        FStyle = value;
        Changed();
    }
}

void TPen::SetMode(TPenMode value) {
    if (value != FMode) {
        FMode = value;
        Changed();
    }
}

void TPen::Changed() {
    if (FOnChange.Assigned()) {
        FOnChange(this);
    }
}

// ---- TBrush ----

void TBrush::Assign(const classes::TPersistent* Source) {
    if (const auto* brush = dynamic_cast<const TBrush*>(Source)) {
        FColor = brush->FColor;
        FStyle = brush->FStyle;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TBrush::SetColor(TColor value) {
    if (value != FColor || FStyle == bsClear) {
        FColor = value;
        FStyle = bsSolid;
        Changed();
    }
}

void TBrush::SetStyle(TBrushStyle value) {
    if (value != FStyle) {
        FStyle = value;
        Changed();
    }
}

void TBrush::Changed() {
    if (FOnChange.Assigned()) {
        FOnChange(this);
    }
}

}  // namespace graphics

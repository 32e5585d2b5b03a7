/*
 * Gives fonts, pens and brushes their class records and their copying. Only the font has a
 * property table, which pairs each name with a default, a reader and a writer; the records of pen
 * and brush list no properties. Each Assign hands AssignSame a function that copies the fields.
 */
#include "platform/graphics/Font.h"

namespace graphics {

namespace {

using classes::TPropInfo;
using classes::TPropKind;
using classes::TPropValue;

constexpr classes::TIdent kStyleIdents[] = {{fsBold, "fsBold"},
                                            {fsItalic, "fsItalic"},
                                            {fsUnderline, "fsUnderline"},
                                            {fsStrikeOut, "fsStrikeOut"}};

// Calling ColorIdents while statics are being initialised works because the table behind it is
// constexpr.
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

const classes::TPersistentClass TFont::ClassInfo{"TFont", &TGraphicsObject::ClassInfo,
                                                 kFontProperties, nullptr};
const classes::TPersistentClass TPen::ClassInfo{"TPen", &TGraphicsObject::ClassInfo, {}, nullptr};
const classes::TPersistentClass TBrush::ClassInfo{
    "TBrush", &TGraphicsObject::ClassInfo, {}, nullptr};

// ---- TFont ----

void TFont::Assign(const classes::TPersistent* Source) {
    AssignSame<TFont>(Source, [this](const TFont& font) {
        FColor = font.FColor;
        FName = font.FName;
        FSize = font.FSize;
        FStyle = font.FStyle;
    });
}

int TFont::PixelSize() const {
    // Points to pixels at 96 per inch, where adding 36 rounds to nearest: size 8 gives 804 / 72 =
    // 11, size 10 gives 996 / 72 = 13.
    return (FSize * 96 + 36) / 72;
}

// ---- TPen ----

void TPen::Assign(const classes::TPersistent* Source) {
    AssignSame<TPen>(Source, [this](const TPen& pen) {
        FColor = pen.FColor;
        FWidth = pen.FWidth;
        FStyle = pen.FStyle;
        FMode = pen.FMode;
    });
}

// ---- TBrush ----

void TBrush::Assign(const classes::TPersistent* Source) {
    // Copies the fields directly, because SetColor would turn a clear brush solid.
    AssignSame<TBrush>(Source, [this](const TBrush& brush) {
        FColor = brush.FColor;
        FStyle = brush.FStyle;
    });
}

void TBrush::SetColor(TColor value) {
    // Choosing a colour makes the brush solid, so a clear brush changes even when given the colour
    // it already has. For a canvas's brush, Changed leads to BrushChanged, and the next Handle
    // call picks up the new colour.
    if (value != FColor || FStyle == bsClear) {
        FColor = value;
        FStyle = bsSolid;
        Changed();
    }
}

}  // namespace graphics

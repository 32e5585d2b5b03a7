#pragma once
// The text form format: a component with the components it owns, each with the published values
// that differ from their defaults.
//
//     object Panel1: TWinControl
//       Width = 200
//       object ShineSpeedButton1: TShineSpeedButton
//         Caption = 'OK'#10'Next'
//         Colors.Color = clBtnFace
//         Layout = blGlyphTop
//         Glyph.Data = {
//           0200000002000000...}
//       end
//     end
//
// Values: True/False, decimal integers (a leading $ for hexadecimal), idents for enumerations and
// named colours, sets as [a, b], strings in single quotes ('' for a quote, #n for a control byte;
// other bytes as they are, so UTF-8 stays UTF-8) and binary data as hexadecimal in braces.
// Sub-objects are written as Name.Sub = value, with what differs from their own defaults.

#include "platform/classes/Component.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace classes {

// A form text that cannot be read: a syntax error, an unknown class or property, a bad value.
class EReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `root` and, nested in it, the components it owns; a component is nested in its parent
// component (GetParentComponent) when root owns that too.
std::string WriteComponentText(const TComponent& root);

// Reads a form text written for `root`'s class into `root`: sets root's name and properties,
// creates each nested object by its class name from the palette (RegisterComponents) with root
// as owner, gives it the enclosing object as parent component (SetParentComponent) before any of
// its properties, and sets them in the order of the text. Then `Loaded` runs for root and every
// component made, in the order they were made. On an error the components made so far are freed
// and EReadError is raised; root keeps the values already set.
void ReadComponentText(std::string_view text, TComponent& root);

}  // namespace classes

#pragma once
// Text measurement and the caption conventions of text output.

#include "platform/graphics/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace graphics {

// How wide a line of text is in a font and how high a line is. Text is laid out only through
// this, so a test can fix the numbers; Qt's font metrics serve otherwise.
class TTextMeasure {
  public:
    virtual ~TTextMeasure() = default;
    // `line` is UTF-8 without line breaks and without the ampersands of accelerators.
    virtual int LineWidth(const TFont& font, const std::string& line) = 0;
    virtual int LineHeight(const TFont& font) = 0;
};

// Puts `measure` in place of Qt's metrics (null puts them back); returns the one it replaces.
TTextMeasure* SetTextMeasure(TTextMeasure* measure);
TTextMeasure& CurrentTextMeasure();

// One line of a caption as it is shown: the text without the accelerator's ampersands, and the
// byte range of the underlined character (none: Accel.first == npos).
struct TCaptionLine {
    std::string Text;
    std::size_t AccelStart = std::string::npos;
    std::size_t AccelLength = 0;
};

// Splits `text` at its line breaks (CR LF, LF, CR; none when `singleLine`), and with `prefix`
// turns "&x" into an underlined x and "&&" into "&". The characters compared and underlined are
// whole UTF-8 code points.
std::vector<TCaptionLine> SplitCaption(std::string_view text, bool prefix, bool singleLine);

// The accelerator character of a caption (the code point after the first single ampersand), or
// 0 when it has none.
char32_t AccelChar(std::string_view caption);

}  // namespace graphics

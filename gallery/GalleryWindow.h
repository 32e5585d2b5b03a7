#pragma once

class QWidget;

namespace gallery {

// The gallery's window: shine buttons of every frame type, effect and layout, a group shared with
// a platform speed button, a transparent one over a pattern and disabled ones, to try by hand; a
// line at the bottom tells the events they raise.
QWidget* MakeWindow();

}  // namespace gallery

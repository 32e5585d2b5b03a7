#include "ui/FontsAhead.h"

#include <fontconfig/fontconfig.h>

namespace verzano::ui {

// Qt's font database starts from fontconfig's default configuration: once it is loaded, Qt finds
// it ready; should Qt ask while it is still being read, fontconfig keeps one of the two.
FontsAhead::FontsAhead() : reader_([] { FcInit(); }) {}

}  // namespace verzano::ui

#pragma once
// What the gallery shows: its glyph, the rows of its rendered picture (one look of the button
// each), and bringing a button into a visual state the way its users do.
#include "components/ShineSpdBtn.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gallery {

using components::TShineButtonState;
using components::TShineSpeedButton;

// A 16 x 16 folder on a magenta background (its bottom-left pixel).
std::unique_ptr<graphics::TBitmap> FolderGlyph();

// The five states in the order of the picture's columns, and their names.
extern const TShineButtonState kStates[5];
const char* StateName(TShineButtonState state);

// Puts a button whose pointer is elsewhere into `state`: hot by its enter handling, latched down
// as the one member of its own group, pressed and hot as both, disabled by Enabled.
void BringInto(TShineSpeedButton& button, TShineButtonState state);

// One row of the picture: its label and how its buttons are dressed.
struct Row {
    std::string label;
    std::function<void(TShineSpeedButton&)> dress;
};
std::vector<Row> Rows();

}  // namespace gallery

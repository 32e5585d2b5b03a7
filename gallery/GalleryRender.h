#pragma once

#include <string>

namespace gallery {

// Paints every row of the gallery in every state into one labelled picture at `pngPath`, and
// writes beside it (the same name, ".json" for ".png") the grid: each cell's rectangle in the
// picture, its state, and its button as a form text. Returns an error message, empty on success.
std::string Render(const std::string& pngPath);

}  // namespace gallery

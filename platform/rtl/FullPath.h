#pragma once

#include <string>
#include <string_view>

namespace rtl {

// The absolute, normalised form of `fileName`: a relative name is taken from the current folder,
// empty and "." levels drop out, ".." removes the level before it (never climbing above "/"), and
// links are not resolved. A trailing separator stays; "/" stays "/". Empty for an empty name, and
// when the current folder cannot be read.
std::string ExpandFileName(std::string_view fileName);

}  // namespace rtl

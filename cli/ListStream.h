#pragma once

#include "cli/ListFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace verzano::cli {

using LineSink = std::function<void(std::string_view)>;

// Writes the lines `produce` hands to its sink, one at a time, as WriteList writes a list (to
// `path` or standard output, as lines in `format` or as NUL records), without holding them: for
// results larger than their input. The caller makes sure first that `format` can hold every
// line, since a pipe or device has had the lines before the first it cannot hold.
// Throws ListFileError.
void StreamList(const std::function<void(const LineSink&)>& produce, bool finalBreak,
                ListFormat format, const std::string& path, Records records);

}  // namespace verzano::cli

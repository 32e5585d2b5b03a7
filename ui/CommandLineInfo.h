#pragma once

#include <optional>

namespace verzano::ui {

// `verzano --help` and `verzano --version` answer on standard output, in the locale's language,
// without a display and without opening the window (the manual page is made from them). Returns
// the exit status when the command line asked for either, nothing when the window should open.
std::optional<int> AnswerInfoOptions(int argc, char** argv);

}  // namespace verzano::ui

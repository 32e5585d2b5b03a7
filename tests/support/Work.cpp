/*
 * Keeps one program-wide worker setting, filled from the command line, and removes that option
 * from the arguments.
 */
#include "tests/support/Work.h"

#include <algorithm>
#include <string_view>

namespace verzano::test {

namespace {

os::WorkOptions work;

}  // namespace

os::WorkOptions Work() {
    return work;
}

void TakeWorkOption(int& argc, char** argv) {
    static constexpr std::string_view kOption = "--workers=";
    const auto end = std::remove_if(argv + 1, argv + argc, [](const char* arg) {
        if (!std::string_view(arg).starts_with(kOption)) {
            return false;
        }
        work = os::WorkOptionsFrom(arg + kOption.size());
        return true;
    });
    // Kept arguments have moved forward in order, so the shorter count cuts off the leftovers.
    argc = static_cast<int>(end - argv);
}

}  // namespace verzano::test

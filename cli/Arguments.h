#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace verzano::cli {

// Bad command-line words; the message says what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One command's words after its name: flags, "-o OUT", and the positional arguments.
struct Arguments {
    std::vector<std::string> positional;
    std::set<std::string> flags;
    std::string output;

    // Accepts only the flags in `allowed` (and "-o" when `takesOutput`), and exactly `count`
    // positional arguments; "--" ends the options.
    static Arguments Parse(const std::vector<std::string>& words,
                           const std::set<std::string>& allowed, bool takesOutput,
                           std::size_t count);
    bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
};

}  // namespace verzano::cli

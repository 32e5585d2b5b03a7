#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace verzano::cli {

// Bad command-line words; the message says what is wrong, in the user's language.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a command accepts after its name.
struct Syntax {
    std::set<std::string> flags{};                 // options without a value: "--dry-run"
    std::set<std::string> valued{};                // options followed by a value: "-o"
    std::map<std::string, std::string> aliases{};  // other spellings: "-p" for "--parents"
    std::vector<std::string> operands{};           // the operands' names, in order: "LIST", "DEST"
    std::set<std::string> texts{};  // operands and values that are texts and may be empty
    // The operand that is standard input ("-") when it is left out and standard input is no
    // terminal, as sort and cat take it: "LIST".
    std::string fromInput{};
};

// One command's words after its name: its options and its operands.
struct Arguments {
    std::vector<std::string> positional;
    std::set<std::string> flags;
    std::map<std::string, std::vector<std::string>> values;  // every value, in order

    // Takes options anywhere before "--"; a lone "-" is an operand (standard input or output).
    // A valued option takes the next word, or the rest of its own ("-oOUT", "--name=VALUE").
    // Exactly as many operands as `syntax` names. An empty value or operand is refused rather
    // than taken as "not given": `-o ''` would write to standard output.
    static Arguments Parse(const std::vector<std::string>& words, const Syntax& syntax);

    bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
    // The (last) value of a valued option, empty when it was not given.
    std::string Value(const std::string& option) const;
    // Every value a repeatable option was given, in order.
    std::vector<std::string> Values(const std::string& option) const;
};

// Whether `words`, before any "--", ask for help or for the version.
bool AsksFor(const std::vector<std::string>& words, const std::string& option);

}  // namespace verzano::cli

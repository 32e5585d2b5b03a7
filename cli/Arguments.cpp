/*
 * Sorts a command's words into flags, option values and operands in one pass, then holds the
 * operands against the syntax: a left-out one may become standard input, the count must match, and
 * empty ones are refused unless declared as texts. The first breach throws a UsageError, so a
 * caller gets either a complete result or none. Options are stored under the spelling their alias
 * leads to, which is the one to look them up by. AsksFor needs no syntax and works on the raw
 * words.
 */
#include "cli/Arguments.h"

#include "cli/Quote.h"
#include "i18n/Messages.h"

#include <unistd.h>

#include <algorithm>

namespace verzano::cli {

namespace {

// Follows one alias only: a target that is itself an alias is not resolved further.
std::string Canonical(const Syntax& syntax, const std::string& option) {
    const auto alias = syntax.aliases.find(option);
    return alias == syntax.aliases.end() ? option : alias->second;
}

UsageError Usage(const char* text, std::string_view arg) {
    return UsageError(i18n::Format(i18n::Tr("cli", text), {arg}));
}

}  // namespace

Arguments Arguments::Parse(const std::vector<std::string>& words, const Syntax& syntax) {
    Arguments args;
    bool options = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // An empty word and a lone "-" are shorter than two characters, so both count as operands.
        if (!options || w.size() < 2 || w[0] != '-') {
            args.positional.push_back(w);
            continue;
        }
        if (w == "--") {
            options = false;
            continue;
        }
        // "--name=value" and "-oVALUE" carry their value inside the word.
        const bool isLong = w.starts_with("--");
        // "-oOUT" splits at 2 into "-o" and "OUT"; "--name=VALUE" splits at 6, and the "=" is
        // skipped. Without "=" the split is npos, so the whole word is the name.
        const std::size_t split = isLong ? w.find('=') : 2;
        const std::string name = Canonical(syntax, w.substr(0, split));
        if (syntax.valued.count(name)) {
            if (split < w.size()) {
                args.values[name].push_back(w.substr(split + (isLong ? 1 : 0)));
            } else if (i + 1 < words.size()) {
                // The next word is the value whatever it looks like, even "--"; advancing i keeps
                // it from being read again as an option.
                args.values[name].push_back(words[++i]);
            } else {
                throw Usage(QT_TRANSLATE_NOOP("cli", "option %1 requires an argument"), Quote(w));
            }
            if (args.values[name].back().empty() && !syntax.texts.count(name)) {
                throw Usage(QT_TRANSLATE_NOOP("cli", "option %1 requires a non-empty argument"),
                            Quote(w.substr(0, split)));
            }
        } else if (syntax.flags.count(Canonical(syntax, w))) {
            // The whole word had to match, so joined short flags or a flag with "=value" end up
            // refused below.
            args.flags.insert(Canonical(syntax, w));
        } else {
            throw Usage(QT_TRANSLATE_NOOP("cli", "unrecognized option %1"), Quote(w));
        }
    }
    if (!syntax.fromInput.empty() && args.positional.size() + 1 == syntax.operands.size() &&
        !::isatty(STDIN_FILENO)) {
        const auto at = std::find(syntax.operands.begin(), syntax.operands.end(), syntax.fromInput);
        // With operands LIST and DEST, fromInput LIST and the single word "out", "-" goes in at 0
        // and "out" moves on to be DEST. fromInput must be one of the operand names, or the
        // position would lie past the end.
        args.positional.insert(args.positional.begin() + (at - syntax.operands.begin()), "-");
    }
    if (args.positional.size() < syntax.operands.size()) {
        throw Usage(QT_TRANSLATE_NOOP("cli", "missing %1"),
                    syntax.operands[args.positional.size()]);
    }
    if (args.positional.size() > syntax.operands.size()) {
        throw Usage(QT_TRANSLATE_NOOP("cli", "extra operand %1"),
                    Quote(args.positional[syntax.operands.size()]));
    }
    // The counts are equal by now, so word k belongs to operand name k.
    for (std::size_t k = 0; k < syntax.operands.size(); ++k) {
        if (args.positional[k].empty() && !syntax.texts.count(syntax.operands[k])) {
            throw Usage(QT_TRANSLATE_NOOP("cli", "empty %1"), syntax.operands[k]);
        }
    }
    return args;
}

std::string Arguments::Value(const std::string& option) const {
    const auto value = values.find(option);
    // Parse creates an entry only along with a value, so back() has something to return.
    return value == values.end() ? std::string() : value->second.back();
}

std::vector<std::string> Arguments::Values(const std::string& option) const {
    const auto value = values.find(option);
    return value == values.end() ? std::vector<std::string>() : value->second;
}

bool AsksFor(const std::vector<std::string>& words, const std::string& option) {
    for (const std::string& w : words) {
        if (w == "--") {
            return false;
        }
        if (w == option) {
            return true;
        }
    }
    return false;
}

}  // namespace verzano::cli

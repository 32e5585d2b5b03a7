#include "Arguments.h"

namespace verzano::cli {

Arguments Arguments::Parse(const std::vector<std::string>& words,
                           const std::set<std::string>& allowed, bool takesOutput,
                           std::size_t count) {
    Arguments args;
    bool options = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (options && w == "--") {
            options = false;
        } else if (options && takesOutput && w == "-o") {
            if (i + 1 == words.size()) {
                throw UsageError("-o needs a file name");
            }
            args.output = words[++i];
        } else if (options && w.size() > 1 && w[0] == '-') {
            if (!allowed.count(w)) {
                throw UsageError("unknown option " + w);
            }
            args.flags.insert(w);
        } else {
            args.positional.push_back(w);
        }
    }
    if (args.positional.size() != count) {
        throw UsageError("expected " + std::to_string(count) + " argument(s), got " +
                         std::to_string(args.positional.size()));
    }
    return args;
}

}  // namespace verzano::cli

#include "Arguments.h"
#include "Commands.h"
#include "ListCodec.h"

#include <cstdio>
#include <exception>
#include <string_view>

namespace verzano::cli {

namespace {

constexpr const char* kUsage =
    "Usage: verzano-cli COMMAND ...\n"
    "\n"
    "  create [--dry-run] LIST DEST      create one folder per non-empty line of LIST beneath\n"
    "                                    DEST; --dry-run prints new / exists / refused per line\n"
    "  sort LIST [-o OUT]                the non-empty lines in ascending order\n"
    "  number (--before|--after) LIST [-o OUT]\n"
    "                                    join each line's number (0001, 0002, ...) to it\n"
    "  join (--before|--after) TEXT LIST [-o OUT]\n"
    "                                    join TEXT to each non-empty line\n"
    "  collect DIR [-o OUT]              the folders beneath DIR, relative to it, sorted\n"
    "\n"
    "  --encoding utf-8|utf-8-bom|shift-jis|utf-16le, --eol lf|crlf\n"
    "                                    the encoding and line breaks of the result\n"
    "\n"
    "Lists are read as UTF-8, UTF-16 with a byte-order mark, or Shift-JIS (CP932); results\n"
    "keep the list's encoding and line breaks. Results go to standard output, or to OUT,\n"
    "which is replaced whole or not at all.\n"
    "Exit status: 0 done, 1 some lines failed or cannot be written in the encoding,\n"
    "2 bad arguments or a file that cannot be read or written.\n";

struct Entry {
    std::string_view name;
    int (*run)(const std::vector<std::string>&);
};

// One command a line, which clang-format would pack into columns.
// clang-format off
constexpr Entry kCommands[] = {
    {"create", CreateCommand},
    {"sort", SortCommand},
    {"number", NumberCommand},
    {"join", JoinCommand},
    {"collect", CollectCommand},
};
// clang-format on

}  // namespace

int Run(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    for (const Entry& command : kCommands) {
        if (command.name != name) {
            continue;
        }
        try {
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const UsageError& e) {
            std::fprintf(stderr, "verzano-cli %s: %s\n\n%s", argv[1], e.what(), kUsage);
        } catch (const ListFileError& e) {
            std::fprintf(stderr, "verzano-cli %s: %s\n", argv[1], e.what());
            // A line the output's encoding cannot hold is a failed line, not a bad argument.
            return e.kind == ListFileError::Kind::Unencodable ? kExitFailures : kExitUsage;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "verzano-cli %s: %s\n", argv[1], e.what());
        }
        return kExitUsage;
    }
    std::fprintf(stderr, "verzano-cli: unknown command %s\n\n%s", argv[1], kUsage);
    return kExitUsage;
}

}  // namespace verzano::cli

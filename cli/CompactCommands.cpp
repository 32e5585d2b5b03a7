// The list commands that expand compact forms: ranges and alternatives, and outlines.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "cli/ListStream.h"
#include "cli/Quote.h"
#include "engine/ExpandGroups.h"
#include "engine/ListProblemText.h"
#include "engine/OutlinePaths.h"
#include "i18n/Messages.h"

#include "platform/rtl/Cp932.h"

#include <charconv>
#include <cstdio>

namespace verzano::cli {

namespace {

// The limit when --max is absent. The user can raise this one, whereas no option lifts kMaxBytes.
constexpr std::uint64_t kDefaultMax = 100'000;
// The expansion is made in memory before it is written; beyond this it would not fit.
constexpr std::uint64_t kMaxBytes = std::uint64_t{1} << 30;

// Problems go to standard error, so a list written to standard output stays free of them.
void PrintProblems(const std::vector<ListProblem>& problems) {
    for (const ListProblem& problem : problems) {
        std::fprintf(stderr, "verzano-cli: %s\n", ProblemLine(problem).c_str());
    }
}

// The whole word must be a number: from_chars stops at the k of "100k", and end then falls short
// of the word's end. A value too large for 64 bits comes back as an error. An empty value gives
// kDefaultMax.
std::uint64_t MaxLines(const Arguments& args) {
    const std::string given = args.Value("--max");
    if (given.empty()) {
        return kDefaultMax;
    }
    std::uint64_t max = 0;
    const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), max);
    if (error != std::errc() || end != given.data() + given.size()) {
        throw UsageError(
            i18n::Format(i18n::Tr("cli", "--max takes a number of lines, not %1"), {Quote(given)}));
    }
    return max;
}

}  // namespace

// Asks the expansion for its count and size first and calls Lines() only once both are within the
// limits. Problems in the list do not hold back the output: the result is written, the problems
// follow on standard error, and the exit status is kExitFailures.
int ExpandCommand(const std::vector<std::string>& words, const Settings&) {
    Syntax syntax{.valued = kOutputOptions, .operands = {"LIST"}, .fromInput = "LIST"};
    syntax.valued.insert("--max");
    const Arguments args = Arguments::Parse(words, WithNullOption(syntax));
    const std::uint64_t max = MaxLines(args);
    const Records records = RecordsOf(args);
    const DecodedList list = ReadTextList(args.positional[0], records);
    const Expansion expansion(list.lines);
    // Nothing is written: a typo such as {1-100000} should not fill a disk unasked.
    std::string refusal;
    // Tested before the --max comparison, since a saturated count is not an exact number to print
    // or to suggest for --max. However large, --max does not get past this.
    if (expansion.Count() == Expansion::kSaturated) {
        refusal = i18n::Format(
            i18n::Tr("cli", "the expansion gives more than %1 lines, too many to make"),
            {std::to_string(Expansion::kSaturated - 1)});
    } else if (expansion.Count() > max) {
        refusal = i18n::Format(i18n::Tr("cli",
                                        "the expansion gives %1 lines, more than %2; "
                                        "give --max %1 to allow it"),
                               {std::to_string(expansion.Count()), std::to_string(max)});
    } else if (expansion.Bytes() > kMaxBytes) {
        // kMaxBytes is 1 << 30, so the message gives 1073741824 bytes and, shifted right by 20,
        // 1024 MiB.
        refusal = i18n::Format(
            i18n::Tr("cli", "the expansion takes more than %1 bytes (%2 MiB), too many to make"),
            {std::to_string(kMaxBytes), std::to_string(kMaxBytes >> 20)});
    }
    if (!refusal.empty()) {
        std::fprintf(stderr, "verzano-cli: %s\n", refusal.c_str());
        return kExitFailures;
    }
    WriteList(expansion.Lines(), list.lines.EndsWithBreak(),
              OutputOptions::From(args).Apply(list.format), args.Value("-o"), records);
    PrintProblems(expansion.Problems());
    return expansion.Problems().empty() ? kExitOk : kExitFailures;
}

int OutlineCommand(const std::vector<std::string>& words, const Settings&) {
    const Arguments args = Arguments::Parse(
        words,
        WithNullOption({.valued = kOutputOptions, .operands = {"LIST"}, .fromInput = "LIST"}));
    const Records records = RecordsOf(args);
    const DecodedList list = ReadTextList(args.positional[0], records);
    const ListFormat format = OutputOptions::From(args).Apply(list.format);
    // The paths are made twice rather than held beside the outline (they take more room than
    // it): once to find the problems and a path the output cannot hold, once to write them.
    int paths = 0;
    // The 1-based number of the first path that Shift-JIS cannot hold; 0 means there is none.
    int unencodable = 0;
    const bool shiftJis = records == Records::Lines && format.encoding == ListEncoding::ShiftJis;
    const std::vector<ListProblem> problems = WalkOutline(list.lines, [&](std::string_view path) {
        ++paths;
        // The counter has already been raised for this path, so the first path is number 1. Once a
        // number is stored, the test for 0 skips the costlier scan of later paths and keeps the
        // first hit.
        if (shiftJis && unencodable == 0 &&
            rtl::cp932::FirstUnencodable(path) != std::string_view::npos) {
            unencodable = paths;
        }
    });
    // Unlike ExpandCommand, a problem here ends the command before any output is written.
    if (!problems.empty()) {
        PrintProblems(problems);
        return kExitFailures;
    }
    const std::string out = args.Value("-o");
    if (unencodable > 0) {
        // Thrown before StreamList is called, so the output file is not even opened.
        throw ListFileError(ListFileError::Kind::Unencodable, out.empty() ? "-" : out, {},
                            unencodable, format.encoding);
    }
    // The problems this second walk returns can be dropped: the list is const, and the first walk
    // over it found none.
    StreamList([&list](const LineSink& add) { WalkOutline(list.lines, add); },
               list.lines.EndsWithBreak(), format, out, records);
    return kExitOk;
}

}  // namespace verzano::cli

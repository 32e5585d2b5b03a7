// The list transformations on a list file.
#include "Arguments.h"
#include "CliHost.h"
#include "Commands.h"
#include "ListFile.h"
#include "ListTransforms.h"

namespace verzano::cli {

namespace {

JoinPosition PositionOf(const Arguments& args) {
    if (args.Has("--before") == args.Has("--after")) {
        throw UsageError("give one of --before and --after");
    }
    return args.Has("--before") ? JoinPosition::Before : JoinPosition::After;
}

}  // namespace

// Each command writes its result in the list's own encoding and line breaks, unless the output
// options say otherwise.
int SortCommand(const std::vector<std::string>& words) {
    std::vector<std::string> rest = words;
    const OutputOptions output = OutputOptions::Take(rest);
    const Arguments args = Arguments::Parse(rest, {}, true, 1);
    DecodedList list = ReadListFile(args.positional[0]);
    const bool finalBreak = list.lines.EndsWithBreak();
    SortedList listBox;
    SortLines(list.lines, listBox);
    WriteList(list.lines, finalBreak, output.Apply(list.format), args.output);
    return kExitOk;
}

int NumberCommand(const std::vector<std::string>& words) {
    std::vector<std::string> rest = words;
    const OutputOptions output = OutputOptions::Take(rest);
    const Arguments args = Arguments::Parse(rest, {"--before", "--after"}, true, 1);
    const JoinPosition position = PositionOf(args);
    const DecodedList list = ReadListFile(args.positional[0]);
    WriteList(JoinSerialNumbers(list.lines, position), list.lines.EndsWithBreak(),
              output.Apply(list.format), args.output);
    return kExitOk;
}

int JoinCommand(const std::vector<std::string>& words) {
    std::vector<std::string> rest = words;
    const OutputOptions output = OutputOptions::Take(rest);
    const Arguments args = Arguments::Parse(rest, {"--before", "--after"}, true, 2);
    const JoinPosition position = PositionOf(args);
    const DecodedList list = ReadListFile(args.positional[1]);
    CliHost host({}, args.positional[0], false);
    const std::optional<FolderList> joined = JoinText(list.lines, position, host);
    WriteList(joined ? *joined : list.lines, list.lines.EndsWithBreak(), output.Apply(list.format),
              args.output);
    return kExitOk;
}

}  // namespace verzano::cli

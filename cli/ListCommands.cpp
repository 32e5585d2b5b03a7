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

int SortCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {}, true, 1);
    ListFile list = ReadListFile(args.positional[0]);
    SortedList listBox;
    SortLines(list.lines, listBox);
    WriteList(list.lines, list.eol, list.finalBreak, args.output);
    return kExitOk;
}

int NumberCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {"--before", "--after"}, true, 1);
    const JoinPosition position = PositionOf(args);
    ListFile list = ReadListFile(args.positional[0]);
    WriteList(JoinSerialNumbers(list.lines, position), list.eol, list.finalBreak, args.output);
    return kExitOk;
}

int JoinCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {"--before", "--after"}, true, 2);
    const JoinPosition position = PositionOf(args);
    ListFile list = ReadListFile(args.positional[1]);
    CliHost host({}, args.positional[0], false);
    const std::optional<FolderList> joined = JoinText(list.lines, position, host);
    WriteList(joined ? *joined : list.lines, list.eol, list.finalBreak, args.output);
    return kExitOk;
}

}  // namespace verzano::cli

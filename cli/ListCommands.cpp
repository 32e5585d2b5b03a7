// The list transformations on a list file.
#include "Arguments.h"
#include "CliHost.h"
#include "Commands.h"
#include "ListFile.h"
#include "ListTransforms.h"
#include "Messages.h"

#include <QByteArrayView>

namespace verzano::cli {

namespace {

const Syntax kSortSyntax{.flags = {"--natural"}, .valued = kOutputOptions, .operands = {"LIST"}};
const Syntax kNumberSyntax{
    .flags = {"--before", "--after"}, .valued = kOutputOptions, .operands = {"LIST"}};
const Syntax kJoinSyntax{.flags = {"--before", "--after"},
                         .valued = kOutputOptions,
                         .operands = {"TEXT", "LIST"},
                         .texts = {"TEXT"}};

JoinPosition PositionOf(const Arguments& args) {
    if (args.Has("--before") == args.Has("--after")) {
        throw UsageError(i18n::Tr("cli", "give one of --before and --after"));
    }
    return args.Has("--before") ? JoinPosition::Before : JoinPosition::After;
}

// A text joined to every line must leave one line one line, and the list UTF-8 text.
void CheckJoinedText(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw UsageError(i18n::Tr("cli", "TEXT holds a line break"));
    }
    if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
        throw UsageError(i18n::Tr("cli", "TEXT is not UTF-8 text"));
    }
}

}  // namespace

// Each command writes its result in the list's own encoding and line breaks, unless the output
// options say otherwise.
int SortCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, kSortSyntax);
    DecodedList list = ReadListFile(args.positional[0]);
    const bool finalBreak = list.lines.EndsWithBreak();
    SortedList listBox;
    SortLines(list.lines, listBox, args.Has("--natural"));
    WriteList(list.lines, finalBreak, OutputOptions::From(args).Apply(list.format),
              args.Value("-o"));
    return kExitOk;
}

int NumberCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, kNumberSyntax);
    const JoinPosition position = PositionOf(args);
    const DecodedList list = ReadListFile(args.positional[0]);
    WriteList(JoinSerialNumbers(list.lines, position), list.lines.EndsWithBreak(),
              OutputOptions::From(args).Apply(list.format), args.Value("-o"));
    return kExitOk;
}

int JoinCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, kJoinSyntax);
    const JoinPosition position = PositionOf(args);
    CheckJoinedText(args.positional[0]);
    const DecodedList list = ReadListFile(args.positional[1]);
    CliHost host({}, args.positional[0], false);
    const std::optional<FolderList> joined = JoinText(list.lines, position, host);
    WriteList(joined ? *joined : list.lines, list.lines.EndsWithBreak(),
              OutputOptions::From(args).Apply(list.format), args.Value("-o"));
    return kExitOk;
}

}  // namespace verzano::cli

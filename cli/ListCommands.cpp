// The list transformations on a list file.
#include "cli/Arguments.h"
#include "cli/CliHost.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "engine/ListTransforms.h"
#include "i18n/Messages.h"

#include <QByteArrayView>

#include <algorithm>

namespace verzano::cli {

namespace {

const Syntax kSortSyntax = WithNullOption(
    {.flags = {"--natural"}, .valued = kOutputOptions, .operands = {"LIST"}, .fromInput = "LIST"});
const Syntax kNumberSyntax = WithNullOption({.flags = {"--before", "--after"},
                                             .valued = kOutputOptions,
                                             .operands = {"LIST"},
                                             .fromInput = "LIST"});

Syntax JoinSyntax() {
    Syntax syntax{.valued = kOutputOptions,
                  .operands = {"LIST"},
                  .texts = {"--before", "--after"},
                  .fromInput = "LIST"};
    syntax.valued.insert({"--before", "--after"});
    return WithNullOption(syntax);
}

// The text comes after --before or --after; the older order "TEXT LIST" with the option before
// them reads the same, and with the option last ("TEXT LIST --after") it is put first.
std::vector<std::string> JoinWords(std::vector<std::string> words) {
    if (!words.empty() && (words.back() == "--before" || words.back() == "--after")) {
        std::rotate(words.begin(), words.end() - 1, words.end());
    }
    return words;
}

JoinPosition PositionOf(const Arguments& args) {
    const auto given = [&](const char* option) {
        return args.Has(option) || args.values.count(option) > 0;
    };
    if (given("--before") == given("--after")) {
        throw UsageError(i18n::Tr("cli", "give one of --before and --after"));
    }
    return given("--before") ? JoinPosition::Before : JoinPosition::After;
}

// A text joined to every line must leave one line one line, and the list UTF-8 text. NUL records
// are ended by NUL alone, which no argument can hold.
void CheckJoinedText(const std::string& text, Records records) {
    if (records == Records::Lines && text.find_first_of("\r\n") != std::string::npos) {
        throw UsageError(i18n::Tr("cli", "TEXT holds a line break"));
    }
    if (!QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8()) {
        throw UsageError(i18n::Tr("cli", "TEXT is not UTF-8 text"));
    }
}

}  // namespace

// Each command writes its result in the list's own encoding and line breaks, unless the output
// options say otherwise.
int SortCommand(const std::vector<std::string>& words, const Settings&) {
    const Arguments args = Arguments::Parse(words, kSortSyntax);
    const Records records = RecordsOf(args);
    DecodedList list = ReadTextList(args.positional[0], records);
    const bool finalBreak = list.lines.EndsWithBreak();
    SortedList listBox;
    SortLines(list.lines, listBox, args.Has("--natural"));
    WriteList(list.lines, finalBreak, OutputOptions::From(args).Apply(list.format),
              args.Value("-o"), records);
    return kExitOk;
}

int NumberCommand(const std::vector<std::string>& words, const Settings&) {
    const Arguments args = Arguments::Parse(words, kNumberSyntax);
    const JoinPosition position = PositionOf(args);
    const Records records = RecordsOf(args);
    const DecodedList list = ReadTextList(args.positional[0], records);
    WriteList(JoinSerialNumbers(list.lines, position), list.lines.EndsWithBreak(),
              OutputOptions::From(args).Apply(list.format), args.Value("-o"), records);
    return kExitOk;
}

int JoinCommand(const std::vector<std::string>& words, const Settings&) {
    const Arguments args = Arguments::Parse(JoinWords(words), JoinSyntax());
    const JoinPosition position = PositionOf(args);
    const std::string text = args.Value(position == JoinPosition::Before ? "--before" : "--after");
    const Records records = RecordsOf(args);
    CheckJoinedText(text, records);
    const DecodedList list = ReadTextList(args.positional[0], records);
    CliHost host({}, text, false);
    const std::optional<FolderList> joined = JoinText(list.lines, position, host);
    WriteList(joined ? *joined : list.lines, list.lines.EndsWithBreak(),
              OutputOptions::From(args).Apply(list.format), args.Value("-o"), records);
    return kExitOk;
}

}  // namespace verzano::cli

// Taking a creation run back, and the list of the runs that can be.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Quote.h"
#include "engine/RunJournal.h"
#include "engine/UndoRun.h"
#include "i18n/Messages.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace verzano::cli {

namespace {

// The words are not translated, and the undo help text lists them. Cut leaves the switch and takes
// the final return.
const char* EndWord(RunEnd end) {
    switch (end) {
        case RunEnd::Done:
            return "done";
        case RunEnd::Stopped:
            return "stopped";
        case RunEnd::Cut:
            break;
    }
    return "cut";
}

int ListRunsCommand(const std::string& folder) {
    for (const RunRecord& run : ListRuns(folder)) {
        // The destination is escaped so that a tab or line break in it cannot upset the
        // tab-separated fields.
        std::printf("%d\t%s\t%zu\t%s%s\t%s\n", run.number, run.started.c_str(), run.folders.size(),
                    EndWord(run.end), run.undone ? ",undone" : "",
                    EscapeJournalText(run.destination).c_str());
    }
    return kExitOk;
}

}  // namespace

int UndoCommand(const std::vector<std::string>& words, const Settings& settings) {
    // RUN is optional: one operand when a word other than an option is given.
    const bool named = std::any_of(words.begin(), words.end(), [](const std::string& w) {
        // A lone - counts as an operand here, and is then refused below as a run number.
        return !w.starts_with('-') || w == "-";
    });
    const Arguments args = Arguments::Parse(
        words, {.flags = {"--list"},
                .operands = named ? std::vector<std::string>{"RUN"} : std::vector<std::string>{}});
    const std::string folder = JournalFolder();
    if (args.Has("--list")) {
        // Parse has accepted RUN by now, so 'undo --list 3' has to be refused here.
        if (named) {
            throw UsageError(
                i18n::Format(i18n::Tr("cli", "extra operand %1"), {Quote(args.positional[0])}));
        }
        return ListRunsCommand(folder);
    }
    std::optional<RunRecord> run;
    if (named) {
        const std::string& word = args.positional[0];
        int number = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be a positive number that fits an int: 12x stops before the x, 0
        // fails the last test and 99999999999 sets ec.
        if (ec != std::errc() || end != word.data() + word.size() || number <= 0) {
            throw UsageError(i18n::Format(i18n::Tr("cli", "invalid run number %1"), {Quote(word)}));
        }
        run = ReadRun(folder, number);
        if (!run) {
            throw std::runtime_error(
                i18n::Format(i18n::Tr("cli", "no run %1 in %2"), {word, Quote(folder)}));
        }
    } else {
        run = LastRunToUndo(folder);
        if (!run) {
            // Reported here and not thrown, because Run would turn an exception into kExitUsage.
            std::fprintf(stderr, "verzano-cli: %s\n",
                         i18n::Tr("cli", "no run to take back").c_str());
            return kExitFailures;
        }
    }
    const UndoResult result = UndoRun(folder, *run, settings.work);
    std::printf("%s\n", UndoReport(*run, result).c_str());
    // Complete() alone is not enough for success: a result with keptReplaced above 0 still ends
    // with kExitFailures.
    return result.Complete() && result.keptReplaced == 0 ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli

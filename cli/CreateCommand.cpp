// The creation run on a list file; its dry run is the check.
#include "cli/Arguments.h"
#include "cli/CliHost.h"
#include "cli/Commands.h"
#include "cli/ListFile.h"
#include "cli/Quote.h"
#include "engine/CreateFolders.h"
#include "i18n/Messages.h"

#include "engine/RunJournal.h"

#include "platform/os/Interrupt.h"
#include "platform/os/Terminal.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/Paths.h"

#include <cerrno>

namespace verzano::cli {

namespace {

// Builds the exception without throwing it, so that the check before the run and the result after
// it report a bad destination in the same words.
std::runtime_error DestinationError(const std::string& destination, int error) {
    return std::runtime_error(i18n::Format(i18n::Tr("cli", "cannot create folders in %1: %2"),
                                           {Quote(destination), i18n::ErrorText(error)}));
}

// The destination must be a folder; with `parents` it may be missing too, to be made by the run.
void CheckDestination(const std::string& destination, bool parents) {
    std::error_code error;
    const std::optional<bool> directory = rtl::IsDirectoryAt(destination, error);
    if (!directory) {
        // Only a missing destination is excused, and only with `parents`. An empty path stays an
        // error even then, as it names no folder that could be made.
        if (!(error.value() == ENOENT && parents && !destination.empty())) {
            throw DestinationError(destination, error.value());
        }
    } else if (!*directory) {
        throw DestinationError(destination, ENOTDIR);
    }
}

}  // namespace

// Checks the destination before the dry run branches off, so both modes refuse the same ones. The
// list is read with ReadListFile, not ReadTextList, so NUL records are not required to be UTF-8.
int CreateCommand(const std::vector<std::string>& words, const Settings& settings) {
    const Arguments args = Arguments::Parse(
        words, WithNullOption({.flags = {"--dry-run", "--parents", "--verbose"},
                               .aliases = {{"-p", "--parents"}, {"-v", "--verbose"}},
                               .operands = {"LIST", "DEST"}}));
    const std::string& destination = args.positional[1];
    const Records records = RecordsOf(args);
    const DecodedList list = ReadListFile(args.positional[0], records);
    CheckDestination(destination, args.Has("--parents"));
    if (args.Has("--dry-run")) {
        return PrintCheck(list, destination, records, settings.work, args.Has("--parents"));
    }
    // Progress is redrawn with carriage returns, which suits a terminal but would clutter a log
    // file.
    CliHost host(destination, {}, os::StandardErrorIsTerminal());
    host.SetVerbose(args.Has("--verbose"));
    // Must come before CreateFolders, whose host answers StopRequested from the interrupt state.
    os::CatchInterrupt();
    const CreationResult result =
        CreateFolders(list.lines, host, JournalFolder(), args.Has("--parents"),
                      SeparatorsOf(records), settings.work);
    // Still possible after CheckDestination, because the folder can change between the check and
    // the run.
    if (result.destinationError) {
        throw DestinationError(destination, result.destinationError.value());
    }
    // Tested before the failures, so an interrupted run that also had failures ends as
    // interrupted.
    if (result.stopped) {
        return os::InterruptedExit();
    }
    return result.failures.empty() ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli

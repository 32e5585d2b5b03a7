// The creation run on a list file, and its dry run.
#include "Arguments.h"
#include "CliHost.h"
#include "Commands.h"
#include "CreateFolders.h"
#include "ListFile.h"
#include "Messages.h"
#include "Quote.h"

#include "rtl/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <unordered_set>

namespace verzano::cli {

namespace {

const char* PlanWord(LinePlan plan) {
    switch (plan) {
        case LinePlan::New:
            return "new";
        case LinePlan::Exists:
            return "exists";
        case LinePlan::Refused:
            break;
    }
    return "refused";
}

// Prints what the run would do with each non-empty line; a line that repeats an earlier one
// would find its folder made by then.
int DryRun(const FolderList& lines, const std::string& destination) {
    std::unordered_set<std::string> planned;
    int refused = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.Line(i);
        if (line.empty()) {
            continue;
        }
        PlannedLine plan = PlanLine(destination, line);
        if (plan.plan == LinePlan::New && !planned.insert(*ResolveLine(line)).second) {
            plan.plan = LinePlan::Exists;
        }
        // The line as it is, NUL characters included.
        std::printf("%d\t%s\t", i + 1, PlanWord(plan.plan));
        std::fwrite(line.data(), 1, line.size(), stdout);
        if (plan.plan == LinePlan::Refused) {
            ++refused;
            const LineFailure failure{i + 1, std::string(line), plan.reason, {}};
            std::printf("\t%s", ReasonText(failure).c_str());
        }
        std::printf("\n");
    }
    return refused > 0 ? kExitFailures : kExitOk;
}

std::runtime_error DestinationError(const std::string& destination, int error) {
    return std::runtime_error(i18n::Format(i18n::Tr("cli", "cannot create folders in %1: %2"),
                                           {Quote(destination), i18n::ErrorText(error)}));
}

// The destination must be a folder; with `parents` a missing one is made first (in a dry run
// it only counts as there, empty).
void CheckDestination(const std::string& destination, bool parents, bool dryRun) {
    if (parents && !dryRun && !destination.empty()) {
        std::error_code error;
        if (!rtl::ForceDirectories(destination, &error)) {
            throw DestinationError(destination, error.value());
        }
    }
    struct stat st {};
    if (::stat(destination.c_str(), &st) != 0) {
        if (!(errno == ENOENT && parents && dryRun && !destination.empty())) {
            throw DestinationError(destination, errno);
        }
    } else if (!S_ISDIR(st.st_mode)) {
        throw DestinationError(destination, ENOTDIR);
    }
}

}  // namespace

int CreateCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {.flags = {"--dry-run", "--parents"},
                                                    .aliases = {{"-p", "--parents"}},
                                                    .operands = {"LIST", "DEST"}});
    const std::string& destination = args.positional[1];
    const DecodedList list = ReadListFile(args.positional[0]);
    CheckDestination(destination, args.Has("--parents"), args.Has("--dry-run"));
    if (args.Has("--dry-run")) {
        return DryRun(list.lines, destination);
    }
    CliHost host(destination, {}, ::isatty(STDERR_FILENO) == 1);
    const CreationResult result = CreateFolders(list.lines, host);
    return result.failures.empty() ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli

// The creation run on a list file, and its dry run.
#include "Arguments.h"
#include "CliHost.h"
#include "Commands.h"
#include "CreateFolders.h"
#include "ListFile.h"

#include <sys/stat.h>
#include <unistd.h>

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
        std::printf("%d\t%s\t%.*s", i + 1, PlanWord(plan.plan), static_cast<int>(line.size()),
                    line.data());
        if (plan.plan == LinePlan::Refused) {
            ++refused;
            const LineFailure failure{i + 1, std::string(line), plan.reason, {}};
            std::printf("\t%s", ReasonText(failure).c_str());
        }
        std::printf("\n");
    }
    return refused > 0 ? kExitFailures : kExitOk;
}

}  // namespace

int CreateCommand(const std::vector<std::string>& words) {
    const Arguments args = Arguments::Parse(words, {"--dry-run"}, false, 2);
    const std::string& destination = args.positional[1];
    struct stat st {};
    if (::stat(destination.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        throw UsageError("destination is not a folder: " + destination);
    }
    const DecodedList list = ReadListFile(args.positional[0]);
    if (args.Has("--dry-run")) {
        return DryRun(list.lines, destination);
    }
    CliHost host(destination, {}, ::isatty(STDERR_FILENO) == 1);
    const CreationResult result = CreateFolders(list.lines, host);
    return result.failures.empty() ? kExitOk : kExitFailures;
}

}  // namespace verzano::cli

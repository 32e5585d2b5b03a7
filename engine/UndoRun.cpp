#include "engine/UndoRun.h"

#include "i18n/Messages.h"
#include "platform/os/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

namespace verzano {

namespace {

bool DestinationLost(const RunRecord& run) {
    // A destination the run made itself is taken back as one of its folders.
    for (const MadeFolder& made : run.folders) {
        if (made.path == run.destination) {
            return false;
        }
    }
    const std::optional<os::FolderId> now = os::FolderIdOf(run.destination, nullptr, true);
    return !now ||
           (run.destinationId && os::Compare(*run.destinationId, *now) == os::Sameness::Other);
}

// Removes the folders, each after those made beneath it, and tells what became of each; the
// errors of those the system refused go to `result`. While removals are fast they go one by one
// from the journal's end (it lists every folder before the folders made beneath it); once the
// first ones measured show the file system slow, the rest go a level at a time, the deepest
// first, by a pool. A path's depth is not always its folder's (a line through a link to a deeper
// folder), so a folder kept as not empty is tried once more when all the others are done.
std::vector<os::RemoveOutcome> RemoveDeepestFirst(const std::vector<MadeFolder>& folders,
                                                  UndoResult& result) {
    std::vector<os::RemoveOutcome> outcomes(folders.size(), os::RemoveOutcome::Removed);
    std::vector<std::error_code> errors(folders.size());
    const auto remove = [&](std::size_t i) {
        outcomes[i] = os::RemoveFolderIfSame(folders[i].path, folders[i].id, &errors[i]);
    };
    const os::WorkerChoice choice = os::ConfiguredWorkers();
    int workers = choice.measure ? 1 : choice.workers;
    std::size_t left = folders.size();  // those before it are still to go
    os::CallTimer timer;
    while (left > 0 && workers == 1) {
        const bool timed = choice.measure && !timer.Complete();
        if (timed) {
            timer.Begin();
        }
        remove(--left);
        if (timed) {
            timer.End();
            workers = timer.Slow() ? os::kShareWorkers : 1;
        }
    }
    if (left > 0) {
        std::map<std::size_t, std::vector<std::size_t>, std::greater<>> levels;
        for (std::size_t i = 0; i < left; ++i) {
            levels[static_cast<std::size_t>(
                       std::count(folders[i].path.begin(), folders[i].path.end(), '/'))]
                .push_back(i);
        }
        os::WorkerPool pool(workers);
        for (const auto& entry : levels) {
            const std::vector<std::size_t>& level = entry.second;
            pool.ForEach(level.size(), [&](std::size_t k) { remove(level[k]); });
        }
        for (std::size_t i = left; i-- > 0;) {
            if (outcomes[i] == os::RemoveOutcome::NotEmpty) {
                remove(i);
            }
        }
    }
    for (std::size_t i = folders.size(); i-- > 0;) {
        if (outcomes[i] == os::RemoveOutcome::Failed) {
            result.failed.emplace_back(folders[i].path, errors[i]);
        }
    }
    return outcomes;
}

}  // namespace

UndoResult UndoRun(const std::string& folder, const RunRecord& run) {
    UndoResult result;
    if (DestinationLost(run)) {
        result.destinationLost = true;
        return result;
    }
    const std::vector<os::RemoveOutcome> outcomes = RemoveDeepestFirst(run.folders, result);
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        switch (outcomes[i]) {
            case os::RemoveOutcome::Removed:
                ++result.removed;
                break;
            case os::RemoveOutcome::Gone:
                ++result.gone;
                break;
            case os::RemoveOutcome::Replaced:
                ++result.keptReplaced;
                break;
            case os::RemoveOutcome::NotEmpty:
                ++result.keptNotEmpty;
                break;
            case os::RemoveOutcome::Unsure:
                ++result.keptUnsure;
                break;
            case os::RemoveOutcome::Failed:
                break;
        }
    }
    if (result.Complete()) {
        os::SyncedFile mark;
        mark.Create(UndoneMarkPath(folder, run.number));
    }
    return result;
}

std::optional<RunRecord> LastRunToUndo(const std::string& folder) {
    // Newest first, reading no more journals than needed: they may be long.
    const std::vector<int> numbers = JournalNumbers(folder);
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
        std::error_code error;
        if (std::filesystem::exists(UndoneMarkPath(folder, *it), error)) {
            continue;
        }
        std::optional<RunRecord> run = ReadRun(folder, *it);
        if (run && !run->undone && !run->folders.empty()) {
            return run;
        }
    }
    return std::nullopt;
}

std::string UndoReport(const RunRecord& run, const UndoResult& result) {
    std::string text = i18n::Format(i18n::Tr("engine", "Run %1 (%2) in %3:"),
                                    {std::to_string(run.number), run.started, run.destination});
    const auto add = [&text](const char* format, std::size_t count) {
        if (count > 0) {
            text.append("\n").append(
                i18n::Format(i18n::Tr("engine", format), {std::to_string(count)}));
        }
    };
    if (result.destinationLost) {
        text.append("\n").append(
            i18n::Tr("engine", "The destination is gone or was moved: nothing was removed."));
        return text;
    }
    if (result.removed == 0) {
        text.append("\n").append(i18n::Tr("engine", "Nothing was removed."));
    }
    add(QT_TRANSLATE_NOOP("engine", "%1 folders removed"), result.removed);
    add(QT_TRANSLATE_NOOP("engine", "%1 folders kept: not empty"), result.keptNotEmpty);
    add(QT_TRANSLATE_NOOP("engine", "%1 folders kept: replaced since the run"),
        result.keptReplaced);
    add(QT_TRANSLATE_NOOP("engine",
                          "%1 folders kept: the file system cannot tell them from folders made "
                          "since"),
        result.keptUnsure);
    add(QT_TRANSLATE_NOOP("engine", "%1 folders were gone already"), result.gone);
    add(QT_TRANSLATE_NOOP("engine", "%1 folders could not be removed"), result.failed.size());
    for (std::size_t k = 0; k < result.failed.size() && k < 10; ++k) {
        text.append("\n  ")
            .append(result.failed[k].first)
            .append(": ")
            .append(i18n::ErrorText(result.failed[k].second.value()));
    }
    return text;
}

}  // namespace verzano

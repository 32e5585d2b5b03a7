#include "engine/UndoRun.h"

#include "i18n/Messages.h"
#include "platform/os/Folders.h"
#include "platform/os/TreeWalk.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <filesystem>

#include <string_view>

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
// errors of those the system refused go to `result`. The journal lists every folder before the
// folders made beneath it, so one at a time they go from its end; a wide walk takes a folder as
// soon as the folders beneath its path are done. A path's folder is not always beneath its
// parent's path (a line through a link to a deeper folder), so after a wide walk a folder kept
// as not empty is tried once more when all the others are done.
std::vector<os::RemoveOutcome> RemoveDeepestFirst(const std::vector<MadeFolder>& folders,
                                                  os::WorkOptions work, UndoResult& result) {
    std::vector<os::RemoveOutcome> outcomes(folders.size(), os::RemoveOutcome::Removed);
    std::vector<std::error_code> errors(folders.size());
    const auto remove = [&](int i) {
        outcomes[i] = os::RemoveFolderIfSame(folders[i].path, folders[i].id, &errors[i]);
    };
    // Each folder's parent: the latest folder before it in the journal at its path's folder.
    std::vector<int> parents(folders.size(), -1);
    std::vector<int> all(folders.size());
    QHash<QByteArrayView, int> latest;
    latest.reserve(static_cast<qsizetype>(folders.size()));
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::string_view above = os::SplitPath(folders[i].path).folder;
        parents[i] =
            latest.value(QByteArrayView(above.data(), static_cast<qsizetype>(above.size())), -1);
        latest.insert(
            QByteArrayView(folders[i].path.data(), static_cast<qsizetype>(folders[i].path.size())),
            static_cast<int>(i));
        all[i] = static_cast<int>(i);
    }
    os::TreeWalk walk(work);
    walk.Walk(all, parents, os::TreeWalk::Order::DeepestFirst, remove);
    if (walk.Workers() > 1) {
        for (std::size_t i = folders.size(); i-- > 0;) {
            if (outcomes[i] == os::RemoveOutcome::NotEmpty) {
                remove(static_cast<int>(i));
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

UndoResult UndoRun(const std::string& folder, const RunRecord& run, os::WorkOptions work) {
    UndoResult result;
    if (DestinationLost(run)) {
        result.destinationLost = true;
        return result;
    }
    const std::vector<os::RemoveOutcome> outcomes = RemoveDeepestFirst(run.folders, work, result);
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

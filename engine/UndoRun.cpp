#include "UndoRun.h"

#include "Messages.h"

#include <filesystem>

namespace verzano {

namespace {

bool DestinationLost(const RunRecord& run) {
    // A destination the run made itself is taken back as one of its folders.
    for (const MadeFolder& made : run.folders) {
        if (made.path == run.destination) {
            return false;
        }
    }
    const std::optional<rtl::FolderId> now = rtl::FolderIdOf(run.destination, nullptr, true);
    return !now ||
           (run.destinationId && rtl::Compare(*run.destinationId, *now) == rtl::Sameness::Other);
}

}  // namespace

UndoResult UndoRun(const std::string& folder, const RunRecord& run) {
    UndoResult result;
    if (DestinationLost(run)) {
        result.destinationLost = true;
        return result;
    }
    // The journal lists every folder before the folders made beneath it.
    for (auto it = run.folders.rbegin(); it != run.folders.rend(); ++it) {
        std::error_code error;
        switch (rtl::RemoveFolderIfSame(it->path, it->id, &error)) {
            case rtl::RemoveOutcome::Removed:
                ++result.removed;
                break;
            case rtl::RemoveOutcome::Gone:
                ++result.gone;
                break;
            case rtl::RemoveOutcome::Replaced:
                ++result.keptReplaced;
                break;
            case rtl::RemoveOutcome::NotEmpty:
                ++result.keptNotEmpty;
                break;
            case rtl::RemoveOutcome::Unsure:
                ++result.keptUnsure;
                break;
            case rtl::RemoveOutcome::Failed:
                result.failed.emplace_back(it->path, error);
                break;
        }
    }
    if (result.Complete()) {
        rtl::TSyncedFile mark;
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

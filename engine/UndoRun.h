#pragma once

#include "engine/RunJournal.h"

#include "platform/os/Width.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace verzano {

struct UndoResult {
    // The destination is not there, or another folder stands in its place: the run's folders
    // may live on elsewhere, and nothing was touched.
    bool destinationLost = false;
    int removed = 0;
    int keptNotEmpty = 0;
    int keptReplaced = 0;  // another folder or a file stands there now
    int keptUnsure = 0;    // no identity tells it from a folder made since
    int gone = 0;          // removed or moved away by someone else
    std::vector<std::pair<std::string, std::error_code>> failed;

    // Nothing the run made is left where it made it.
    bool Complete() const {
        return !destinationLost && keptNotEmpty == 0 && keptUnsure == 0 && failed.empty();
    }
};

// Takes run `run` of the journals in `folder` back: removes, deepest first, each folder the run
// made that is surely still that same folder and empty, and leaves everything else. The run is
// marked as taken back only when nothing of it is left, so that a plain undo offers it again
// after the user emptied what was kept.
// `work` says how wide the removals may go (os::TreeWalk).
UndoResult UndoRun(const std::string& folder, const RunRecord& run, os::WorkOptions work = {});

// The run to take back when none is named: the newest one not taken back yet that made folders.
std::optional<RunRecord> LastRunToUndo(const std::string& folder);

// What an undo did, in the language in use: one line per kind of outcome.
std::string UndoReport(const RunRecord& run, const UndoResult& result);

}  // namespace verzano

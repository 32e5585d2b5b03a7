#pragma once

#include "RunJournal.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace verzano {

struct UndoResult {
    int removed = 0;
    int keptNotEmpty = 0;
    int keptReplaced = 0;  // another folder or a file stands there now
    int gone = 0;          // removed or moved away by someone else
    std::vector<std::pair<std::string, std::error_code>> failed;
};

// Takes run `run` of the journals in `folder` back: removes, deepest first, each folder the run
// made that is still that same folder and empty, leaves everything else, and marks the run as
// taken back.
UndoResult UndoRun(const std::string& folder, const RunRecord& run);

// The run to take back when none is named: the newest one not taken back yet.
std::optional<RunRecord> LastRunToUndo(const std::string& folder);

// What an undo did, in the language in use: one line per kind of outcome.
std::string UndoReport(const RunRecord& run, const UndoResult& result);

}  // namespace verzano

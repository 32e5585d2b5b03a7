#pragma once

#include "engine/CreationFailures.h"
#include "engine/FolderList.h"
#include "engine/Host.h"
#include "engine/LineLevels.h"

#include "platform/os/Width.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verzano {

inline constexpr std::string_view kCreateBrowseTitle = "作成先フォルダの選択";
inline constexpr std::string_view kCreateDoneQuestion =
    "処理が終了しました。\n作成したフォルダを今すぐ参照しますか？";

struct CreationResult {
    bool ran = false;  // false when the folder browser was cancelled
    std::string destination;
    std::vector<LineFailure> failures;
    bool stopped = false;  // the host asked to stop before the last line
    int unprocessed = 0;   // non-empty lines left after a stop
    int journal = 0;       // the number of the run's journal; 0 when none was written
    std::error_code journalError;
    // With `makeDestination`: why the destination could not be made; the run made nothing else.
    std::error_code destinationError;
};

// The creation run: asks for a destination and forces one folder per non-empty line into
// existence beneath it, moving the progress bar after each, reports the lines that failed, then
// offers to open the destination. With `journalFolder`, the folders the run makes are recorded
// there (RunJournal) so that the run can be taken back. The host may stop the run between lines;
// a stopped run says how many lines it left and asks no closing question.
// With `makeDestination`, the destination and its missing parents are made first, as part of the
// run (and of its journal); when that fails, nothing is reported to the host. `work` says how
// wide the run may go (os::TreeWalk).
CreationResult CreateFolders(const FolderList& lines, Host& host,
                             const std::string& journalFolder = {}, bool makeDestination = false,
                             Separators separators = Separators::SlashAndBackslash,
                             os::WorkOptions work = {});

}  // namespace verzano
